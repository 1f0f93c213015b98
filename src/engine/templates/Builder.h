// What the handler of a tag works with: the object being built and the placement of the groups around the tag.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/templates/Element.h"

namespace tide {

class Builder {
public:
    /// Gathers what several tags of one object add up to, as its shapes add up to one mesh.
    class Collector {
    public:
        virtual ~Collector() = default;
        /// Called when the object's last tag has been built.
        virtual void Finish(SceneObject& object) = 0;
    };

    /// Builds `elements` as the content of `object`.
    static void Fill(SceneObject& object, std::span<const Element> elements);

    SceneObject& Object() const { return object; }
    /// From the space in which the tag is written to the object's own.
    const Mat4& Frame() const { return frame; }

    /// Builds more content of the same object, placed by `placement` within the present frame.
    void Build(std::span<const Element> elements, const Mat4& placement = Mat4(1));
    /// A child with the element's name and active flag, not yet placed or filled.
    SceneObject& NewChild(const Element& element) const;
    /// Gives a child the element's at, rot and scale within the present frame.
    void Place(SceneObject& child, const Element& element) const;

    /// The object's one collector of that type.
    template <std::derived_from<Collector> T>
    T& Collect()
    {
        for (const auto& collector : collectors) {
            if (auto* found = dynamic_cast<T*>(collector.get()))
                return *found;
        }
        return static_cast<T&>(*collectors.emplace_back(std::make_unique<T>()));
    }

private:
    explicit Builder(SceneObject& object) : object(object) {}

    void BuildGroup(const Element& group);

    SceneObject& object;
    Mat4 frame{1};
    std::vector<std::unique_ptr<Collector>> collectors;
};

} // namespace tide
