/*
 * Walks up from an object to its first live control, and gives null if that one is not pressable.
 */
#include "engine/ui/Control.h"

#include "engine/scene/SceneObject.h"

namespace tide {

Control* Control::PressableAround(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        Control* control = object->Get<Control>();
        if (control && control->IsLive())
            return control->IsPressable() ? control : nullptr;
    }
    return nullptr;
}

} // namespace tide
