-- String building in Lua's idiom: the pieces gathered in a table and joined (table.concat),
-- as Quillex appends to its text in place.
local t0 = os.clock()
local parts = {}
for i = 1, 20000 do
  parts[#parts + 1] = "ab" .. (i % 10)
end
local s = table.concat(parts)
print(#s, os.clock() - t0)
