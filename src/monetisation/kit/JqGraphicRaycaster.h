// Finds what lies under a pointer on the canvas of its object, seen through a camera of choice.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace tide {

class JqGraphicRaycaster final : public Component {
public:
    void OnCreate() override { canvas = &Object().Require<Canvas>(); }

    /// The objects that catch taps at that screen point, the topmost first.
    std::vector<SceneObject*> Raycast(Vec2 screenPoint) const
    {
        return Ui::RayCastAll(*canvas, screenPoint, TargetCamera.Get());
    }

    /// Without one, the main camera.
    Handle<Camera> TargetCamera;

private:
    const Canvas* canvas = nullptr;
};

} // namespace tide
