// The permission to track that some platforms ask the player for. None that the game runs on does.
#pragma once

namespace tide::Tracking {

constexpr bool isTrackingAllow()
{
    return false;
}
/// Whether the player can be asked.
constexpr bool TryIsAdvertisingTracking()
{
    return false;
}
inline void TryRequestTracking() {}

} // namespace tide::Tracking
