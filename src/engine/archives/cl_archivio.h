// The game-archive interface: what every one of the eight archive objects answers.
#pragma once

#include <cstdint>

// Common base of the eight game archives.
class cl_archivio
{
public:
    virtual ~cl_archivio() = default;

    // Number of draws (numbered 1..NumeroEstrazioni, oldest first) and the active range.
    std::int32_t NumeroEstrazioni = 0;
    std::int32_t iniric = 0;
    std::int32_t finric = 0;
};
