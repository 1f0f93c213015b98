// The root of the 2D interface: four canvases, one above the other, and the camera that they stand before.
#pragma once

#include "framework/scene/SingletonComponent.h"
#include "framework/windows/WindowInfo.h"

namespace tide {

class Camera;

class UIRootTwoD final : public SingletonComponent<UIRootTwoD> {
public:
    void OnCreate() override;

    SceneObject& CanvasOf(WindowType type) const;
    /// Moves a window to the canvas of that type, keeping its local placement.
    void SortWindow(SceneObject& window, WindowType type) const { window.SetParent(&CanvasOf(type), Keep::Local); }

    SceneObject* normalCanvas = nullptr;
    SceneObject* modalCanvas = nullptr;
    SceneObject* tipCanvas = nullptr;
    SceneObject* systemCanvas = nullptr;
    Camera* UICamera = nullptr;
};

} // namespace tide
