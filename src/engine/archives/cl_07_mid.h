// The MillionDay archive: five numbers of 1..55 per draw.
#pragma once

#include "archiviobase.h"

class cl_07_mid final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_07_mid();
};
