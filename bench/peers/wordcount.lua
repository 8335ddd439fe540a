-- Word count of 2,000,000 words (4999 distinct) in a table.
local d, n = {}, 0
for i = 1, 2000000 do
  local w = "w" .. ((i * 37) % 4999)
  local c = d[w]
  if c == nil then n = n + 1 end
  d[w] = (c or 0) + 1
end
print(n .. ":" .. d["w0"] .. ":" .. d["w4998"])
