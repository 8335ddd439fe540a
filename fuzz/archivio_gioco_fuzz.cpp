// Fuzz target: the archive file of one game (GIOCO, set by the build); the work is in
// archivio_fuzz.cpp, compiled once for every game.
#include "archivio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return ArchivioFuzz::prova(GIOCO, data, size);
}
