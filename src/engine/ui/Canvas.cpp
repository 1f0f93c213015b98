/*
 * Sizes canvases and works out where they lie in screen pixels. A screen canvas is scaled evenly
 * about the middle of the screen, while one in the world is projected through a camera. Showing a
 * canvas enters it in one of the stage's two rosters, and hiding it takes it out.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiStage.h"

#include <algorithm>

namespace tide {
namespace {

/// The largest scale at which the reference canvas still fits the screen.
float PixelsPerUnit()
{
    const Vec2 room = Screen::Size() / ReferenceCanvas;
    return std::min(room.x, room.y);
}

Roster<Canvas>& RosterOf(const Canvas& canvas)
{
    return canvas.inWorld ? UiStage::Instance().worldCanvases : UiStage::Instance().screenCanvases;
}

} // namespace

void Canvas::FitScreen()
{
    if (inWorld)
        return;
    // Neither side is shorter than the reference. With room for 2 references across and 3 up, the
    // scale is 2 and the canvas is 1 reference wide and 1.5 high.
    const Vec2 size = Screen::Size() / PixelsPerUnit();
    Rect().SetSize(size);
    Object().SetLocalPosition({0, 0, Distance});
    // Makes the canvas 10 units high under its parent, whatever its size in canvas units.
    Object().SetLocalScale(2 * CameraSize / size.y);
}

std::optional<Placement> Canvas::OnScreen(const Camera* camera) const
{
    if (!inWorld) {
        const float scale = PixelsPerUnit();
        return Placement{{scale, 0}, {0, scale}, Screen::Size() / 2.f};
    }

    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const Mat4& world = Object().WorldMatrix();
    Vec3 right(world[0]), up(world[1]);
    if (facesCamera) {
        // The camera gives the direction and the length keeps the canvas's own world scale.
        right = camera->Object().Right() * glm::length(right);
        up = camera->Object().Up() * glm::length(up);
    }
    const Vec3 position(world[3]);
    const Vec3 origin = camera->WorldToScreen(position);
    if (origin.z < camera->nearPlane)
        return std::nullopt;

    // Measured over a length, as one canvas unit is too short a step for floats far from the origin.
    constexpr float Span = 100;
    const auto axis = [&](Vec3 unit) { return Vec2(camera->WorldToScreen(position + unit * Span) - origin) / Span; };
    return Placement{axis(right), axis(up), Vec2(origin)};
}

float Canvas::Depth() const
{
    const Camera* camera = Camera::Main();
    return inWorld && camera ? camera->WorldToScreen(Object().Position()).z : 0;
}

void Canvas::OnCreate()
{
    Rect().parts.canvas = this;
    FitScreen();
}

void Canvas::OnShow()
{
    RosterOf(*this).Add(*this, slot);
}

void Canvas::OnHide()
{
    // The roster is chosen by `inWorld` again here, so that flag must not change while the canvas
    // is shown.
    RosterOf(*this).Remove(slot);
}

} // namespace tide
