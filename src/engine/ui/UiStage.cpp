/*
 * Collects the canvases that have a place on the screen, sorts them for drawing, and flattens an
 * object's local transform into its parent's plane.
 */
#include "engine/ui/UiStage.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <tuple>

namespace tide {

std::span<const UiStage::Sheet> UiStage::BackToFront()
{
    sheets.clear();
    const auto add = [this](Canvas& canvas) {
        if (const auto place = canvas.OnScreen())
            sheets.push_back({&canvas, *place, canvas.Depth(), sheets.size()});
    };
    worldCanvases.ForEach(add);
    screenCanvases.ForEach(add);
    std::ranges::sort(sheets, {}, [](const Sheet& sheet) {
        // World canvases come first, then lower orders, then the farther ones. `arrival` settles
        // ties, as this sort is not stable.
        return std::tuple(!sheet.canvas->inWorld, sheet.canvas->order, -sheet.depth, sheet.arrival);
    });
    return sheets;
}

Placement InParent(const SceneObject& object)
{
    const Quat turn = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    // Dropping z foreshortens a turned object: 60 degrees about y halve its width.
    return {Vec2(turn * Vec3(scale.x, 0, 0)), Vec2(turn * Vec3(0, scale.y, 0)), Vec2(object.LocalPosition())};
}

} // namespace tide
