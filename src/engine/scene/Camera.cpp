/*
 * Builds the camera's matrices from its object's pose and converts points between the world and
 * the screen. Both conversions and the orthographic projection take their scale from HalfExtent,
 * which keeps them in agreement. A main camera registers itself when it is shown, and Main looks
 * it up through a handle.
 */
#include "engine/scene/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace tide {
namespace {

struct MainCamera : Singleton<MainCamera> {
    Handle<Camera> camera;
};

} // namespace

Camera* Camera::Main()
{
    Camera* camera = MainCamera::Instance().camera.Get();
    // Hiding a camera does not clear the handle, so being live is checked here.
    return camera && camera->IsLive() ? camera : nullptr;
}

Mat4 Camera::View() const
{
    const Quat back = Inverse(Object().Rotation());
    // The inverse of the object's pose: the position is negated and turned back too. The object's
    // scale is left out.
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const
{
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * DegToRad, Screen::Aspect(), nearPlane, farPlane);
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Vec3 seen = Inverse(Object().Rotation()) * (point - Object().Position());
    return {(Vec2(seen) / HalfExtent(seen.z) + 1.f) * Screen::Size() / 2.f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const
{
    const Vec2 across = (Vec2(screenPoint) / Screen::Size() * 2.f - 1.f) * HalfExtent(screenPoint.z);
    return Object().Position() + Object().Rotation() * Vec3(across, screenPoint.z);
}

Ray Camera::ScreenRay(Vec2 screenPoint) const
{
    const Vec3 origin = ScreenToWorld({screenPoint, nearPlane});
    // Orthographic rays are parallel; perspective ones fan out from the camera's position.
    return {origin, orthographic ? Object().Forward() : Normalised(origin - Object().Position())};
}

void Camera::Read(const Element& element)
{
    isMain = element.Bool("main", isMain);
    // The presence of fov alone picks the projection, whatever was set before.
    orthographic = !element.Has("fov");
    size = element.Float("size", size);
    fieldOfView = element.Float("fov", fieldOfView);
    nearPlane = element.Float("near", nearPlane);
    farPlane = element.Float("far", farPlane);
}

void Camera::OnShow()
{
    // The main camera shown last wins; hiding it does not bring back an earlier one.
    if (isMain)
        MainCamera::Instance().camera = this;
}

Vec2 Camera::HalfExtent(float distance) const
{
    // At 60 degrees and a distance of 10 this is 10 * tan(30°), about 5.77; an orthographic view
    // ignores the distance.
    const float halfHeight = orthographic ? size : distance * std::tan(fieldOfView * DegToRad / 2);
    return {halfHeight * Screen::Aspect(), halfHeight};
}

} // namespace tide
