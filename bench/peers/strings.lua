-- String building by repeated concatenation.
local t0 = os.clock()
local s = ""
for i = 1, 20000 do
  s = s .. "ab" .. (i % 10)
end
print(#s, os.clock() - t0)
