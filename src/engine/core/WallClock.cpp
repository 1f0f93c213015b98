#include "engine/core/WallClock.h"

#include "engine/core/Numbers.h"

#include <chrono>
#include <ctime>

namespace tide::WallClock {
namespace {

// Belongs to the world outside the game, so it is no singleton: tearing the game down leaves it as it is.
std::optional<double> stoppedAt;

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
void Set(double unixSeconds)
{
    stoppedAt = unixSeconds;
}
void Advance(double seconds)
{
    stoppedAt = UnixSeconds() + seconds;
}
void Release()
{
    stoppedAt.reset();
}

} // namespace tide::WallClock
