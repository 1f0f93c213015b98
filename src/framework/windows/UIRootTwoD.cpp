/*
 * Looks up the four canvases and the camera below the root object once, then hands out the canvas
 * that belongs to a window type.
 */
#include "framework/windows/UIRootTwoD.h"

#include "engine/scene/Camera.h"

namespace tide {

void UIRootTwoD::OnCreate()
{
    SceneObject& root = Object();
    if (&Instance() != this) {
        Log::Info(" UIRoot2D Already Awaked !!! ");
        root.Destroy();
        return;
    }
    normalCanvas = &root.At("NormalPanel");
    modalCanvas = &root.At("ModalPanel");
    tipCanvas = &root.At("TipsPanel");
    systemCanvas = &root.At("SystemPanel");
    UICamera = &root.At<Camera>("UICamera");
}

SceneObject& UIRootTwoD::CanvasOf(WindowType type) const
{
    // The canvases stand in the order of `WindowType`, whose value is the index; `at` throws for a
    // value past the last.
    SceneObject* canvas = std::array{normalCanvas, modalCanvas, tipCanvas, systemCanvas}.at(static_cast<int>(type));
    if (!canvas)
        Fail("The scene has no UI root");
    return *canvas;
}

} // namespace tide
