// Moves the scene camera. It never turns or changes height: it slides after a target that drags and focus calls set,
// and zooms with a pinch.
#pragma once

#include "engine/core/Math.h"
#include "framework/scene/SingletonComponent.h"

#include <array>

namespace tide {

class Camera;
class Element;

class CameraCTR final : public SingletonComponent<CameraCTR> {
public:
    /// Follows drags and pinches for one frame. Only the input of normal play calls it.
    void CameraUpdate();
    /// Glides until the ground under `point` is at that share of the screen's width and height. Ignores the bounds.
    void FocusMove(Vec3 point, Vec2 rate = {0.5f, 0.5f});
    /// Stops a glide where it is.
    void StopFocus();
    /// Ends a glide at its target at once.
    void Settle();

    void Read(const Element& element);
    void OnCreate() override;
    void OnUpdate() override;

    /// The zoom that the camera eases towards: its size, or the field of view of a perspective one.
    float OrSize = 0;
    Vec3 targetPos;

    bool EnableViewBlockRange = false;
    /// The corners, in order, between which the camera's x and z come to rest.
    std::array<Vec2, 4> N{{{13.7f, -15}, {-8, -15}, {-8, 38}, {13.7f, 38}}};
    float EdgeRange = 10; ///< how far a drag may pull it beyond them
    float minGraphicSize = 25;
    float maxGraphicSize = 100;
    float RollerSensitivity = 20; ///< zoom per screen width that the fingers spread
    float Y = -7.31f;             ///< height of the plane on which drags are measured
    bool SelfControlInput = false;

private:
    static constexpr float smoothTime = 0.1f;           // seconds
    static constexpr float targetViewSmoothTime = 0.2f; // seconds

    void CameraDragUpdate();
    void CameraViewSizeChange();
    float& Zoom() const;
    Vec3 PlanePoint(Vec2 screenPoint, float height) const;
    /// The nearest place to `position` within the bounds, grown by `margin`.
    Vec3 Confined(Vec3 position, float margin) const;

    Camera* m_camera = nullptr;
    Vec3 velocity;
    float targetViewVelocity = 0;
    bool inDrag = false;
    Vec3 DragPos;           // the point of the drag plane that the finger holds
    float InitDistance = 0; // pixels between the fingers when they last moved
};

} // namespace tide
