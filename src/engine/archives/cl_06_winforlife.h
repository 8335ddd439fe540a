// The WinForLife archive: ten numbers of 1..20 and the Numerone per draw, several draws a
// day, each with its hour; column 0 of a draw is its ordinal within its day. At most
// 32000 draws are kept: reading keeps the latest 32000 and an insertion beyond drops the
// oldest, so a restart never loses what an insertion kept.
#pragma once

#include "archiviobase.h"

class cl_06_winforlife final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_06_winforlife();

    // Most draws kept in memory and in the file.
    static constexpr int kMassimoEstrazioni = 32000;
};
