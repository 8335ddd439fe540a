-- Nested loops with arithmetic (same program as the Quillex and Python versions).
local t0 = os.clock()
local s = 0
for i = 1, 3000 do
  for j = 1, 3000 do
    s = s + (i * j) % 7
  end
end
print(s, os.clock() - t0)
