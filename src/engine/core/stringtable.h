// The program's string table: fixed texts looked up by numeric id.
#pragma once

#include <QString>

#include <optional>

namespace StringTable {

// The text of an id; nullopt when the table has no such entry.
[[nodiscard]] std::optional<QString> testo(int id);

// The text of an id, or `predefinito` (UTF-8) when the table has no such entry.
[[nodiscard]] QString testo(int id, const char *predefinito);

} // namespace StringTable
