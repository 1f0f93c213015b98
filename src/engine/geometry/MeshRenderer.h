// Shows a mesh at its object. A template gives one to every object that has shapes.
#pragma once

#include "engine/core/Colour.h"
#include "engine/geometry/Mesh.h"
#include "engine/scene/Component.h"

namespace tide {

class MeshRenderer final : public Component {
public:
    /// Those that are live, for the renderer to walk.
    static Roster<MeshRenderer>& Shown();

    SharedMesh mesh;
    Colour tint; ///< multiplies the paint; an alpha below 1 fades the mesh
    bool castsShadow = true;

    /// How many units the ribs of the mesh's belts have run.
    double Scroll() const;
    void SetScroll(double units);
    /// Lets the belts run by themselves, in units per second of game time.
    void SetScrollSpeed(float speed);

    void OnShow() override { Shown().Add(*this, slot); }
    void OnHide() override { Shown().Remove(slot); }

private:
    double scrollAtTimeZero = 0;
    float scrollSpeed = 0;
    RosterSlot slot;
};

} // namespace tide
