-- A 600 x 600 array (a table of rows) filled and summed, 30 rounds.
local a = {}
for i = 0, 599 do a[i] = {} end
local s = 0
for r = 1, 30 do
  for i = 0, 599 do
    local row = a[i]
    for j = 0, 599 do
      row[j] = i + j + r
    end
  end
  for i = 0, 599 do
    local row = a[i]
    for j = 0, 599 do
      s = s + row[j]
    end
  end
end
print(s)
