// What the system monitor measures: the processor load between two samples of /proc/stat
// and the memory figures of /proc/meminfo. The texts are parsed here, apart from the files,
// so that any sample can be checked; the window only reads the files and shows the figures.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace modSystemMonitorSupport {

// Memory figures in bytes (64-bit: machines have well over 4 GiB) and their percentages in use.
// "Paging" is the swap space; "virtual" is physical memory and swap together.
struct InfoMemoria
{
    float caricoMemoria = 0;          // percent of physical memory in use
    std::int64_t totaleFisica = 0;
    std::int64_t liberaFisica = 0;    // memory available to programs without swapping
    float usoFisica = 0;              // (1 - free / total) x 100
    std::int64_t totalePaging = 0;
    std::int64_t liberaPaging = 0;
    float usoPaging = 0;
    std::int64_t totaleVirtuale = 0;
    std::int64_t liberaVirtuale = 0;
    float usoVirtuale = 0;
};

// Fills the figures from the text of /proc/meminfo ("Key:   value kB" lines). The free
// physical memory is "MemAvailable", or on kernels without it MemFree + Buffers + Cached.
// False (record untouched) when the text has no MemTotal.
bool LeggiMemoria(InfoMemoria &info, const QByteArray &meminfo);
// The same from /proc/meminfo itself.
bool LeggiMemoria(InfoMemoria &info);

// One sample of the processor counters of /proc/stat, in clock ticks since boot.
struct CampioneCpu
{
    // Idle time of all processors together (idle + iowait of the "cpu" line).
    std::int64_t inattivo = 0;
    // Time of all processors together (the sum of the "cpu" line's fields).
    std::int64_t totale = 0;
    // Number of processors ("cpuN" lines).
    int processori = 0;
};

// The sample of a /proc/stat text; nullopt when its "cpu" line is missing or damaged.
[[nodiscard]] std::optional<CampioneCpu> LeggiCampione(const QByteArray &stat);

// State kept for the whole run between two readings: the previous sample (0 before the first)
// and the last load given, repeated when no time has passed.
struct StatoCpu
{
    std::int64_t inattivoPrecedente = 0;
    std::int64_t totalePrecedente = 0; // time of all processors together, ticks
    float ultimoCarico = 0;
};

// The processor load in percent since the previous sample, a whole number; -1 when there is
// no sample (the state is then left as it was). The ratio r of idle time (all processors) to
// elapsed time (one processor) is rounded to four decimals, then
// load = 100 - 100 r / processors + 0.5, rounded to four decimals and to a whole number with
// halves to even, kept within 0..100. With no time elapsed the last load is given again.
// The first reading of a run compares with the zero sample, so it gives the load since boot.
float CaricoCpu(StatoCpu &stato, const std::optional<CampioneCpu> &campione);
// The same on /proc/stat with the program's own state.
float CaricoCpu();

// Label texts: megabytes without decimals with Italian digit grouping, "15.872 Mb"; a
// percentage with two decimals, "12,50 %".
[[nodiscard]] QString TestoMb(std::int64_t byte);
[[nodiscard]] QString TestoPercento(double valore);

} // namespace modSystemMonitorSupport
