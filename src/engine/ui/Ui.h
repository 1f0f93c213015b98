// The interface as a whole: its two steps in a frame, and questions about what lies where on the screen.
// Screen points are pixels from the bottom left.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Box.h"

#include <optional>
#include <vector>

namespace tide {

class Camera;
class Canvas;
class SceneObject;

namespace Ui {

/// The start of a frame: turns the pointer and the wheel into events for the controls.
void HandleInput();
/// After everything has moved: layouts, then scroll views.
void LayOut();

/// The topmost object that catches taps at that point, or null.
SceneObject* RayCast(Vec2 screenPoint);
/// All such objects of one canvas, the topmost first. Without a camera it is seen through the main one.
std::vector<SceneObject*> RayCastAll(const Canvas& canvas, Vec2 screenPoint, const Camera* camera = nullptr);
/// The object whose button or pointer trigger a tap at that point would reach, or null.
SceneObject* ControlAt(Vec2 screenPoint);
/// Whether the wheel would scroll a list there.
bool IsOverScrollView(Vec2 screenPoint);

/// The middle of an object's rectangle on the screen. Nothing for an object that is under no canvas.
std::optional<Vec2> ScreenPoint(const SceneObject& object);
/// The upright rectangle that an object's rectangle covers on the screen. Nothing for an object that is under no
/// canvas or has no rectangle.
std::optional<Box> ScreenBox(const SceneObject& object);
/// A screen point in the space of an object under a canvas: the local position that puts a child there.
std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

void RegisterTags();

} // namespace Ui
} // namespace tide
