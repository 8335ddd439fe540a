-- Sieve of Eratosthenes up to 2,000,000.
local t0 = os.clock()
local n = 2000000
local flags = {}
for i = 2, n do flags[i] = true end
local count = 0
for i = 2, n do
  if flags[i] then
    count = count + 1
    for k = i + i, n, i do flags[k] = false end
  end
end
print(count, os.clock() - t0)
