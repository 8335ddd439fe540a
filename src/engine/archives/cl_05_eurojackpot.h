// The EuroJackpot archive: five numbers of 1..50 and two Euro numbers of 1..12 per draw.
#pragma once

#include "archiviobase.h"

class cl_05_eurojackpot final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_05_eurojackpot();
};
