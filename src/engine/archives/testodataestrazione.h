// A draw's date as the archive's messages and tables write it: day, month and four-digit year,
// with the hour for a game whose dates carry it (the WinForLife's hourly draws, which the day
// alone does not tell apart).
#pragma once

#include <QString>

class cl_archivio;

namespace Archivi {

[[nodiscard]] QString testoDataEstrazione(const cl_archivio &a, double data);

} // namespace Archivi
