// The part of `Tool` that tests what the pointer is on.
#include "framework/tools/Tool.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

namespace tide::Tool {

ClickMesWithUI isHasButton(Vec2 screenPoint, bool needInteractable)
{
    const SceneObject* topmost = Ui::RayCast(screenPoint);
    // With nothing under the point, the null goes on to HasButtonComponent, whose loop then ends
    // at once with false.
    return {topmost != nullptr, HasButtonComponent(topmost, needInteractable)};
}

bool HasButtonComponent(const SceneObject* object, bool needInteractable)
{
    // The object hit may be a text or icon inside a button, so the search climbs through the
    // parents. A button that is refused does not end it: a usable one higher up still counts.
    for (; object; object = object->Parent())
        if (isCanClickButton(object->Get<Button>(), needInteractable))
            return true;
    return false;
}

bool isCanClickButton(const Button* button, bool needInteractable)
{
    return button && (!needInteractable || button->interactable);
}

} // namespace tide::Tool
