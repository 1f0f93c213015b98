/*
 * Searches the scene by name path and works out which objects a tap could reach now. Select visits
 * each root and keeps what a predicate accepts; Find and Targets differ only in that predicate,
 * while FindOnScreen and Require pick one object from Find's list. Points follow two conventions:
 * MiddleOf answers from the top left, Ui and Camera count from the bottom, so FlipY stands
 * wherever a point crosses over.
 */
#include "playtest/Probe.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "framework/input/PlayerInputMgr.h"

#include <algorithm>

namespace tide::playtest {
namespace {

bool NameMatches(std::string_view name, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == pattern.npos)
        return name == pattern;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    // The star may take any length, from nothing to the whole remainder. rest may equal the size,
    // so that "Shop*" also matches "Shop", with an empty tail.
    for (size_t rest = star; rest <= name.size(); ++rest)
        if (NameMatches(name.substr(rest), pattern.substr(star + 1)))
            return true;
    return false;
}

bool PathMatches(const SceneObject* object, std::string_view pattern)
{
    // Without a slash, npos + 1 wraps to 0 and the whole pattern is one name. Otherwise the last
    // name is matched first and the rest against the parents, so a null parent means that the path
    // was too long.
    const size_t slash = pattern.rfind('/');
    return object && NameMatches(object->Name(), pattern.substr(slash + 1)) &&
           (slash == pattern.npos || PathMatches(object->Parent(), pattern.substr(0, slash)));
}

std::vector<SceneObject*> Select(auto wanted)
{
    std::vector<SceneObject*> selected;
    for (const SceneObject* root : Scene::Instance().Roots()) {
        root->Visit([&](SceneObject& object) {
            if (wanted(object))
                selected.push_back(&object);
        });
    }
    return selected;
}

bool IsOnScreen(const SceneObject& object)
{
    if (!object.IsShown())
        return false;
    // Clamping leaves a point within the screen unchanged, edges included. The (-1, -1) that
    // MiddleOf gives without a camera fails here.
    const Vec2 middle = MiddleOf(object);
    return middle == glm::clamp(middle, Vec2(0), Screen::Size());
}

bool IsReachableControl(const SceneObject& object)
{
    const Button* button = object.Get<Button>();
    // With a Button its flag alone decides; PointerTrigger counts only where there is no Button.
    if (button ? !button->interactable : !object.Get<PointerTrigger>())
        return false;
    return IsOnScreen(object) && Ui::ControlAt(FlipY(MiddleOf(object))) == &object;
}

bool IsReachableCollider(const SceneObject& object)
{
    if (!object.Get<Collider>() || !IsOnScreen(object))
        return false;
    const Vec2 point = FlipY(MiddleOf(object));
    // Whatever the UI has at this point comes before the scene, so it is asked before the physics
    // ray is cast.
    if (Ui::RayCast(point) || PlayerInputMgr::Instance().IsBlocked())
        return false;
    const std::optional<RayHit> hit = Physics::Raycast(Camera::Main()->ScreenRay(point));
    return hit && hit->object == &object;
}

} // namespace

std::vector<SceneObject*> Find(std::string_view path)
{
    return Select([&](const SceneObject& object) { return PathMatches(&object, path); });
}

SceneObject* FindOnScreen(std::string_view path)
{
    for (SceneObject* match : Find(path))
        if (IsOnScreen(*match))
            return match;
    return nullptr;
}

SceneObject& Require(std::string_view path)
{
    const std::vector<SceneObject*> matches = Find(path);
    if (matches.empty())
        Fail("nothing matches {}", path);
    const auto shown = std::ranges::find_if(matches, &SceneObject::IsShown);
    return shown != matches.end() ? **shown : *matches.front();
}

std::vector<SceneObject*> Targets()
{
    return Select([](const SceneObject& object) {
        return object.IsShown() && (IsReachableControl(object) || IsReachableCollider(object));
    });
}

Vec2 MiddleOf(const SceneObject& object)
{
    if (const std::optional<Vec2> point = Ui::ScreenPoint(object))
        return FlipY(*point);
    const Camera* camera = Camera::Main();
    if (!camera)
        return Vec2(-1);
    const Collider* collider = object.Get<Collider>();
    return FlipY(camera->WorldToScreen(collider ? collider->WorldCentre() : object.Position()));
}

Vec2 FlipY(Vec2 point)
{
    // The flip is its own inverse: at a height of 1334, y = 100 becomes 1234, and 1234 becomes
    // 100.
    return {point.x, Screen::Height() - point.y};
}

} // namespace tide::playtest
