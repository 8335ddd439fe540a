-- Word count of 2,000,000 words of two or three syllables in a table.
local s = {"ba", "ce", "di", "fo", "gu", "la", "me", "ni", "po", "ru",
           "sa", "te", "vi", "zo", "ca", "de", "li", "mo", "nu", "ta"}
local d, n = {}, 0
for i = 1, 2000000 do
  local k = (i * 37) % 8009
  local w = s[k % 20 + 1] .. s[(k // 20) % 20 + 1]
  if k % 2 == 0 then w = w .. s[(k // 400) % 20 + 1] end
  local c = d[w]
  if c == nil then n = n + 1 end
  d[w] = (c or 0) + 1
end
print(n .. ":" .. d["bababa"] .. ":" .. d["ceba"])
