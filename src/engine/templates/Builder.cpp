/*
 * Turns elements into scene objects, walking them in order with a frame that gathers the
 * placements of the groups around the present tag. An object tag gets a child with a fresh
 * Builder, since the child's own transform already carries the frame; any other tag but a group
 * goes to its handler, which may call back into the builder.
 */
#include "engine/templates/Builder.h"

#include "engine/templates/Templates.h"

namespace tide {

void Builder::Fill(SceneObject& object, std::span<const Element> elements)
{
    Builder builder(object);
    builder.Build(elements);
    for (const auto& collector : builder.collectors)
        collector->Finish(object);
}

void Builder::Build(std::span<const Element> elements, const Mat4& placement)
{
    const Mat4 outer = std::exchange(frame, frame * placement);
    for (const Element& element : elements) {
        if (element.tag == "group") {
            BuildGroup(element);
        } else if (element.tag == "object") {
            SceneObject& child = NewChild(element);
            Place(child, element);
            Fill(child, element.children);
        } else {
            Templates::HandlerOf(element)(element, *this);
        }
    }
    frame = outer;
}

void Builder::BuildGroup(const Element& group)
{
    // The mirror stands to the left of the placement, so it reflects in the planes of the frame
    // around the group: at "2 0 0" mirrored in x lands at 2 and at -2.
    const Mat4 placement = group.Placement();
    for (const Mat4& mirror : group.Mirrors())
        Build(group.children, mirror * placement);
}

SceneObject& Builder::NewChild(const Element& element) const
{
    SceneObject& child = SceneObject::Create(element.Text("name", element.tag), &object);
    child.SetActive(element.Bool("active", true));
    return child;
}

void Builder::Place(SceneObject& child, const Element& element) const
{
    // The frame is split, not the product, so that an object scaled to nothing keeps its rotation.
    Vec3 origin, scale;
    Quat rotation, own = element.Rotation();
    Decompose(frame, origin, rotation, scale);
    // A reflection in x keeps a turn about x and reverses those about y and z, so a yaw of 30
    // becomes -30.
    if (scale.x < 0) // an object takes the mirrored pose, but is not itself turned inside out
        own = Quat(own.w, own.x, -own.y, -own.z);
    child.SetLocalPosition(TransformPoint(frame, element.Vector3("at", Vec3(0))));
    child.SetLocalRotation(rotation * own);
    child.SetLocalScale(glm::abs(scale) * element.Vector3("scale", Vec3(1)));
}

} // namespace tide
