// The shown canvases, layouts and scroll views: all that the interface looks at in a frame. For engine/ui's own use.
#pragma once

#include "engine/core/Roster.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Canvas.h"

#include <span>
#include <vector>

namespace tide {

class ScrollView;

class UiStage : public Singleton<UiStage> {
public:
    struct Sheet {
        Canvas* canvas;
        Placement place; // to pixels
        float depth;     // from the camera
        std::size_t arrival;
    };

    Roster<Canvas> screenCanvases, worldCanvases;
    Roster<Layout> layouts;
    Roster<ScrollView> scrollViews;

    /// The canvases in drawing order. Good until the next call.
    std::span<const Sheet> BackToFront();

private:
    std::vector<Sheet> sheets;
};

/// Where an object lies in its parent's plane.
Placement InParent(const SceneObject& object);

/// False for what has been scaled to nothing.
inline bool HasArea(const Placement& place)
{
    constexpr float LeastArea = 1e-8f;
    return std::abs(place.Area()) > LeastArea;
}

} // namespace tide
