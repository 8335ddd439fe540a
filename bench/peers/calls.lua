-- Function calls.
local function add1(x)
  return x + 1
end
local t0 = os.clock()
local s = 0
for i = 1, 3000000 do
  s = add1(s)
end
print(s, os.clock() - t0)
