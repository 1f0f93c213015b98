// Preloaded into a program, moves each of its clocks that tell elapsed time on by the seconds that the file named by
// CLOCK_SHIFT_FILE holds, as a double: a test stops the program, writes a larger number, and lets it go on, and the
// program finds that much more time passed while it was stopped.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace {

const volatile double* MapShift()
{
    const char* path = std::getenv("CLOCK_SHIFT_FILE");
    const int file = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0)
        return nullptr;
    void* map = mmap(nullptr, sizeof(double), PROT_READ, MAP_SHARED, file, 0);
    close(file);
    return map == MAP_FAILED ? nullptr : static_cast<const volatile double*>(map);
}

bool Moves(clockid_t clock)
{
    switch (clock) {
    case CLOCK_REALTIME:
    case CLOCK_REALTIME_COARSE:
    case CLOCK_MONOTONIC:
    case CLOCK_MONOTONIC_COARSE:
    case CLOCK_MONOTONIC_RAW:
    case CLOCK_BOOTTIME:
        return true;
    default: // the time that the processor gave the program did not move while it was stopped
        return false;
    }
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time)
{
    using ClockGetTime = int (*)(clockid_t, timespec*);
    static const auto next = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    static const volatile double* const shift = MapShift();
    const int result = next(clock, time);
    if (result != 0 || !shift || !Moves(clock))
        return result;
    constexpr long Billion = 1'000'000'000;
    const double seconds = *shift;
    const double whole = std::floor(seconds);
    time->tv_sec += static_cast<time_t>(whole);
    time->tv_nsec += std::lround((seconds - whole) * Billion);
    if (time->tv_nsec >= Billion) {
        time->tv_nsec -= Billion;
        ++time->tv_sec;
    }
    return result;
}
