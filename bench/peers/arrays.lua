-- Array reads and writes.
local t0 = os.clock()
local n = 100000
local a = {}
for i = 0, n - 1 do a[i] = 0 end
for k = 1, 20 do
  for i = 0, n - 1 do
    a[i] = a[i] + i
  end
end
local s = 0
for i = 0, n - 1 do s = s + a[i] end
print(s, os.clock() - t0)
