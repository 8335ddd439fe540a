// The SiVinceTutto archive: six numbers of 1..90 per draw.
#pragma once

#include "archiviobase.h"

class cl_03svt final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_03svt();
};
