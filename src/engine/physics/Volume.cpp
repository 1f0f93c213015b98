/*
 * Reads a box from a level element and gives its centre and extent in the world.
 */
#include "engine/physics/Volume.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

namespace tide {

Vec3 Volume::WorldReach() const
{
    Vec3 reach(0);
    // A box of size (2, 1, 4) turned a quarter about y reaches (2, 0.5, 1).
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(Object().WorldMatrix()[axis])) * size[axis] / 2.f;
    return reach;
}

Vec3 Volume::WorldCentre() const
{
    return Object().ToWorld(centre);
}

void Volume::Read(const Element& element)
{
    if (!element.Has("rect")) {
        centre = element.Vector3("at", Vec3(0));
        size = element.Vector3("size");
        return;
    }
    const std::vector<float> rect = element.Floats("rect");
    if (rect.size() != 4)
        element.Fail("rect is \"xMin zMin xMax zMax\"");
    size = {rect[2] - rect[0], element.Float("height", 1), rect[3] - rect[1]};
    // The box stands on y = 0: "2 3 6 5" with height 1 is centred at (4, 0.5, 4).
    centre = Vec3(rect[0], 0, rect[1]) + size / 2.f;
}

} // namespace tide
