// What every executable of the project does first, before it writes any file.
#pragma once

namespace AvvioProcesso {

// A write past the file-size limit of the process (ulimit -f, a quota) would otherwise kill
// it with SIGXFSZ in the middle of the write; ignored, the write fails with EFBIG and the
// saves leave the old file as it was.
void prepara();

} // namespace AvvioProcesso
