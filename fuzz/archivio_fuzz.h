// The archive fuzz targets (archivio_fuzz.cpp), one per game (archivio_gioco_fuzz.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace ArchivioFuzz {

// Writes the bytes as the archive file of gioco, reads it with the game's own reader and runs
// the archive window's statistics on what it holds.
int prova(int gioco, const std::uint8_t *data, std::size_t size);

} // namespace ArchivioFuzz
