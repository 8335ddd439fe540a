-- String building: 1,000,000 pieces gathered in a table and joined (table.concat).
local parts = {}
for i = 1, 1000000 do
  parts[#parts + 1] = "ab" .. (i % 10)
end
print(#table.concat(parts))
