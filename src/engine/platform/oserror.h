// The causes of failed file operations, in Italian words, from the system's error numbers.
#pragma once

#include <QString>

namespace OsError {

// The cause of error number err in words ("spazio esaurito sul disco"); the system's own
// text for a number without Italian words.
[[nodiscard]] QString describe(int err);

} // namespace OsError
