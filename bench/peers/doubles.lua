-- Nested loops of Double arithmetic, 6000 x 6000.
local s = 0.0
for i = 1, 6000 do
  local x = i / 3
  for j = 1, 6000 do
    s = s + x * j - j / 7
  end
end
print(math.tointeger(math.floor(s)))
