// The VinciCasa archive: five numbers of 1..40 per draw.
#pragma once

#include "archiviobase.h"

class cl_04_vca final : public Archivi::ArchivioBase
{
public:
    // Reads its archive file; the range runs from the stored start to the last draw.
    cl_04_vca();
};
