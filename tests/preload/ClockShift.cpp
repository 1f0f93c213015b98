// Preloaded into a program, moves its clocks on by the seconds that the file named by CLOCK_SHIFT_FILE holds, as up to
// three doubles: a test stops the program, writes larger numbers, and lets it go on, and the program finds that much
// more time passed while it was stopped. The first moves every clock that tells elapsed time, as a stop does; the
// second the wall clock alone, as a player who sets it; the third the wall clock and the boot clock but not the
// monotonic one, as a suspend of the machine does. A number that the file does not reach reads as 0.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace {

enum Shift { Stopped, WallClockSet, Suspended, Shifts };

// The whole page is mapped: past the end of the file it reads as zeros.
const volatile double* MapShift()
{
    const char* path = std::getenv("CLOCK_SHIFT_FILE");
    const int file = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0)
        return nullptr;
    void* map = mmap(nullptr, Shifts * sizeof(double), PROT_READ, MAP_SHARED, file, 0);
    close(file);
    return map == MAP_FAILED ? nullptr : static_cast<const volatile double*>(map);
}

/// The seconds that clock is moved by.
double ShiftOf(clockid_t clock, const volatile double* shift)
{
    switch (clock) {
    case CLOCK_REALTIME:
    case CLOCK_REALTIME_COARSE:
        return shift[Stopped] + shift[WallClockSet] + shift[Suspended];
    case CLOCK_BOOTTIME:
        return shift[Stopped] + shift[Suspended];
    case CLOCK_MONOTONIC:
    case CLOCK_MONOTONIC_COARSE:
    case CLOCK_MONOTONIC_RAW:
        return shift[Stopped];
    default: // the time that the processor gave the program did not move while it was stopped
        return 0;
    }
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time)
{
    using ClockGetTime = int (*)(clockid_t, timespec*);
    static const auto next = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    static const volatile double* const shift = MapShift();
    const int result = next(clock, time);
    if (result != 0 || !shift)
        return result;
    constexpr long Billion = 1'000'000'000;
    const double seconds = ShiftOf(clock, shift);
    const double whole = std::floor(seconds);
    time->tv_sec += static_cast<time_t>(whole);
    time->tv_nsec += std::lround((seconds - whole) * Billion);
    if (time->tv_nsec >= Billion) {
        time->tv_nsec -= Billion;
        ++time->tv_sec;
    }
    return result;
}
