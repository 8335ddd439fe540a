// Seconds of processor time of the calling thread: on a machine shared with other work the
// wall clock also counts the time the thread waited for a core, so the benchmarks that keep
// the best of a few runs time them with this.
#pragma once

#include <ctime>

inline double secondiThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
