#include "engine/core/WallClock.h"

#include "engine/core/Numbers.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace tide::WallClock {
namespace {

// Belong to the world outside the game, so they are no singleton: tearing the game down leaves them as they are.
std::optional<double> stoppedAt;
double realStoppedAt = 0;

double DeviceRealSeconds()
{
    timespec now{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &now); // counts a suspend of the machine, which the monotonic clock leaves out
#else
    clock_gettime(CLOCK_MONOTONIC, &now);
#endif
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

double UnixSeconds()
{
    if (stoppedAt)
        return *stoppedAt;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime UtcNow()
{
    return DateTime::FromUnixSeconds(UnixSeconds());
}

DateTime Now()
{
    const DateTime utc = UtcNow();
    const std::time_t instant = ToInt64(utc.UnixSeconds());
    std::tm local{};
    tzset(); // the player may have changed zones since the last reading
    localtime_r(&instant, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime Today()
{
    return Now().Date();
}

double RealSeconds()
{
    return stoppedAt ? realStoppedAt : DeviceRealSeconds();
}

void Set(double unixSeconds)
{
    realStoppedAt = RealSeconds() + (stoppedAt ? unixSeconds - *stoppedAt : 0);
    stoppedAt = unixSeconds;
}
void Advance(double seconds)
{
    realStoppedAt = RealSeconds() + seconds;
    stoppedAt = UnixSeconds() + seconds;
}
void Change(double seconds)
{
    realStoppedAt = RealSeconds();
    stoppedAt = UnixSeconds() + seconds;
}
void Release()
{
    stoppedAt.reset();
}

} // namespace tide::WallClock
