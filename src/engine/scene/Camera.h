// A view of the scene along its object's forward axis, and the conversions between world and screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tide {

class Element;

class Camera final : public Component {
public:
    /// The live camera through which the 3D scene is drawn; null when there is none.
    static Camera* Main();

    bool isMain = false;
    bool orthographic = true;
    float size = 5;         // half the height of an orthographic view, in world units
    float fieldOfView = 60; // degrees from top to bottom of a perspective view
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// World to camera space, in which the camera looks along +z.
    Mat4 View() const;
    /// Camera space to clip space, depth from -1 to 1.
    Mat4 Projection() const;

    /// Pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    /// The ray through a screen point, from the near plane.
    Ray ScreenRay(Vec2 screenPoint) const;

    void Read(const Element& element);
    void OnShow() override;

private:
    /// Half the width and height of the view at a distance in front of the camera.
    Vec2 HalfExtent(float distance) const;
};

} // namespace tide
