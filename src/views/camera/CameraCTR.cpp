/*
 * Glides the camera towards a target position and zoom, which dragging, pinching and the focus
 * methods change. OnUpdate first takes a smoothing step and then, if it reads its own input, moves
 * the targets for the next frame. Dragging compares points on a horizontal plane under the
 * pointer, and Confined keeps the dragged target within a four-cornered area when bounds are
 * given.
 */
#include "views/camera/CameraCTR.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Element.h"
#include "framework/input/PlayerInputMgr.h"
#include "framework/tools/Tool.h"

namespace tide {

void CameraCTR::Read(const Element& element)
{
    const std::vector<float> bounds = element.Floats("bounds");
    EnableViewBlockRange = !bounds.empty();
    if (EnableViewBlockRange && bounds.size() != 2 * N.size())
        element.Fail("bounds takes the x and z of four corners");
    for (std::size_t i = 0; i < bounds.size() / 2; ++i)
        N[i] = {bounds[2 * i], bounds[2 * i + 1]};

    EdgeRange = element.Float("edgeRange", EdgeRange);
    minGraphicSize = element.Float("minSize", minGraphicSize);
    maxGraphicSize = element.Float("maxSize", maxGraphicSize);
    RollerSensitivity = element.Float("pinchSensitivity", RollerSensitivity);
    Y = element.Float("dragPlane", Y);
    SelfControlInput = element.Bool("readsInput", SelfControlInput);
}

void CameraCTR::OnCreate()
{
    SingletonComponent::OnCreate();
    m_camera = Object().Get<Camera>();
    if (!m_camera) {
        Log::Error("{} has no camera to control", Object().Path());
        SetEnabled(false);
        return;
    }
    // The targets start at the present position and zoom, so the first updates don't move the
    // camera.
    targetPos = Object().Position();
    OrSize = Zoom();
}

void CameraCTR::OnUpdate()
{
    Object().SetPosition(SmoothDamp(Object().Position(), targetPos, velocity, smoothTime, Time::Delta()));
    Zoom() = SmoothDamp(Zoom(), OrSize, targetViewVelocity, targetViewSmoothTime, Time::Delta());
    if (SelfControlInput)
        CameraUpdate();
}

void CameraCTR::CameraUpdate()
{
    CameraDragUpdate();
    CameraViewSizeChange();
}

void CameraCTR::FocusMove(Vec3 point, Vec2 rate)
{
    const Vec3 shift = point - PlanePoint(rate * Screen::Size(), 0);
    // Added to the present position and not to the old target, because PlanePoint measures from
    // where the camera is now.
    targetPos = Object().Position() + Vec3(shift.x, 0, shift.z);
}

void CameraCTR::StopFocus()
{
    targetPos = Object().Position();
    velocity = Vec3(0);
}

void CameraCTR::Settle()
{
    Object().SetPosition(targetPos);
    velocity = Vec3(0);
}

void CameraCTR::CameraDragUpdate()
{
    const Vec3 underPointer = PlanePoint(Input::PointerPosition(), Y);
    if (Input::TouchCount() == 2) {
        DragPos = underPointer; // the finger that outlasts a pinch drags on from where it is then
    } else if (Input::PointerDown()) {
        inDrag = true;
        DragPos = underPointer;
        // Aims at the present position, so that a press ends the glide under way.
        targetPos = Object().Position();
    } else if (Input::PointerUp()) {
        inDrag = false;
        // A drag comes to rest within the bounds; a tap on the interface leaves where the game aims the camera.
        if (!PlayerInputMgr::Instance().ClickMesWithUI.isPointUI)
            targetPos = Confined(targetPos, 0);
    } else if (inDrag && Input::PointerHeld() && !PlayerInputMgr::Instance().ClickMesWithUI.isPointUI) {
        // The camera moves by as much as the grabbed point has slid from under the pointer:
        // grabbed at x 10, with 7 there now, it goes 3 along x.
        const Vec3 shift = DragPos - underPointer;
        targetPos = Confined(Object().Position() + Vec3(shift.x, 0, shift.z), EdgeRange);
    }
}

void CameraCTR::CameraViewSizeChange()
{
    if (Input::TouchCount() != 2)
        return;
    const Touch& second = Input::GetTouch(1);
    if (second.phase == TouchPhase::Stationary)
        return;

    const float distance = glm::distance(Input::GetTouch(0).position, second.position);
    if (second.phase == TouchPhase::Began) {
        // A new pinch only records its distance, as there is nothing yet to compare it with.
        targetViewVelocity = 0;
    } else {
        // Spreading the fingers lowers the size and so zooms in: 100 pixels wider on a screen of
        // 1000 takes off a tenth of the sensitivity.
        const float change = (distance - InitDistance) * RollerSensitivity / static_cast<float>(Screen::Width());
        OrSize = glm::clamp(OrSize - change, minGraphicSize, maxGraphicSize);
    }
    // Kept for the next reading, so that each change counts only the movement since the last.
    InitDistance = distance;
}

float& CameraCTR::Zoom() const
{
    return m_camera->orthographic ? m_camera->size : m_camera->fieldOfView;
}

Vec3 CameraCTR::PlanePoint(Vec2 screenPoint, float height) const
{
    const Vec3 start = m_camera->ScreenToWorld({screenPoint, m_camera->nearPlane});
    return Tool::TruncatedLines(start, Tool::GetCameraDir(*m_camera, screenPoint), height);
}

Vec3 CameraCTR::Confined(Vec3 position, float margin) const
{
    // With N in order around the area, i + 2 is the opposite corner: in a square of 10 by 10, a
    // margin of 1.41 moves (0, 0) to about (-1, -1).
    std::array<Vec2, 4> p;
    for (std::size_t i = 0; i < p.size(); ++i) // each corner moves outwards along its diagonal
        p[i] = N[i] + Normalised(N[i] - N[(i + 2) % N.size()]) * margin;

    const Vec2 flat(position.x, position.z);
    if (!EnableViewBlockRange || Tool::IsPointInsideQuad(flat, p[0], p[1], p[2], p[3]))
        return position;
    const Vec2 nearest = Tool::FindClosestPoint(flat, p[0], p[1], p[2], p[3]);
    // The flat y holds the world's z, and the height stays as it was.
    return {nearest.x, position.y, nearest.y};
}

} // namespace tide
