// How a window behaves, as its template says. See docs/windows.md.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tide {

class Element;

/// Selects the canvas, from the lowest up.
enum class WindowType { Normal, Modal, Tips, System };
enum class OpenAnimType { None, Position, Scale, Alpha, ScaleAndAlpha, Custom };

struct WindowInfo final : Component {
    void Read(const Element& element);

    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;     ///< seconds of real time
    bool closeOnEmpty = false; ///< a tap beside the content closes the window
    bool mask = false;         ///< a dimming mask lies behind the window
    Vec3 defaultPos{0};        ///< where a Position animation has it while it is away
    Vec3 openPos{0};
    int group = 0; ///< windows of one group other than 0 exclude each other
};

} // namespace tide
