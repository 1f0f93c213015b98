// The root of a tree of interface objects: a sheet over the whole screen, or a sign standing in the 3D world.
#pragma once

#include "engine/ui/UiRect.h"

#include <optional>

namespace tide {

class Camera;

class Canvas final : public UiComponent {
public:
    /// Half the screen's height in the world units of screen canvases: the size of the camera that they stand before.
    static constexpr float CameraSize = 5;
    /// How far along z a screen canvas stands from its parent.
    static constexpr float Distance = 10;

    bool inWorld = false;
    bool facesCamera = true; // for a canvas in the world
    int order = 0;           // higher is drawn later; every screen canvas comes after those in the world

    /// Sizes and scales a screen canvas to the screen as it is now.
    void FitScreen();
    /// From canvas units to screen pixels. Nothing for a canvas in the world while no camera looks its way.
    /// Without a camera it is seen through the main one.
    std::optional<Placement> OnScreen(const Camera* camera = nullptr) const;
    /// World units in front of the main camera; zero for a screen canvas.
    float Depth() const;

    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    RosterSlot slot;
};

/// Fades its object and everything below it.
class GroupAlpha final : public UiComponent {
public:
    float alpha = 1;
    bool blocksTaps = true; // off: taps pass through the whole subtree

    void OnShow() override { Rect().parts.group = this; }
    void OnHide() override { Rect().parts.group = nullptr; }
};

} // namespace tide
