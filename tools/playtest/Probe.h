// Finds objects in the running scene, and tells where they are in the picture: in pixels from the top left.
#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace tide {
class SceneObject;
}

namespace tide::playtest {

/// Every object, shown or hidden and in scene order, whose path ends in those names. "*" stands for any run of
/// characters within one name.
std::vector<SceneObject*> Find(std::string_view path);
/// The first match that is shown with its middle on the screen; null when there is none.
SceneObject* FindOnScreen(std::string_view path);
/// The first shown match, else the first hidden one. No match is an Error.
SceneObject& Require(std::string_view path);

/// Every enabled button and tap collider that a tap on its middle would reach now.
std::vector<SceneObject*> Targets();

/// The middle of the object's rectangle or collider, else its position. Off the screen when there is no camera.
Vec2 MiddleOf(const SceneObject& object);

/// Between a picture's points and the engine's, which count from the bottom.
Vec2 FlipY(Vec2 point);

} // namespace tide::playtest
