// Where the camera holds what it shows of the factory on screen, so that the signs standing in the scene (the buy
// buttons and the order panel) come to rest clear of the main screen's bars. Screen boxes are in pixels from the bottom
// left.
#pragma once

#include "engine/ui/Box.h"
#include "framework/Enums.h"

#include <optional>
#include <span>
#include <vector>

namespace tide {

class FactoryUI;

/// The bars that no cover (a window) overlaps as they stand, each then reaching across and up or down to the edges of
/// the screen on its side of the middle: a sign in the strip between a bar and the edge would show there as a sliver.
std::vector<Box> BarsInView(std::vector<Box> bars, std::span<const Box> covered, const Box& screen);

/// Where to hold a station: the share of the screen from its bottom left, as the screen stands at the present zoom,
/// and the zoom to ease to.
struct ClearView {
    Vec2 rate;
    float zoom;
};

/// Where to hold the station so that it and the signs stand clear of the main screen's bars: as near the share of the
/// screen wanted as that allows, or else where the camera has it now, moved as little as that takes. Where no place at
/// the present zoom leaves every sign whole or off the screen, a wider zoom up to `widestZoom` may. The station also
/// keeps clear of what covers the screen (a window), which hides the bars and signs under it. Nothing without a
/// camera.
std::optional<ClearView> ClearRate(const FactoryUI& signs, Vec3 point, std::optional<LVProfitType> sign,
                                   std::optional<Vec2> wantedRate, std::span<const Box> covered = {},
                                   float widestZoom = 0);

/// Moves where the camera comes to rest, where it looks at the ground under `anchor`, only as far as it takes for the
/// signs to stand clear of the main screen's bars, each whole or off the screen where the present zoom or a wider one
/// allows, and into the bounds that a drag keeps, so that no touch moves it from there. False, and nothing done, until
/// the interface has been laid out once.
bool FrameClearOfBars(const FactoryUI& signs, Vec3 anchor);

} // namespace tide
