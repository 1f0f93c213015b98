// Shows templates by themselves, for working on art: a model on a plain ground, a window on a canvas.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/templates/Expansion.h"

namespace tide::playtest {

class Stage {
public:
    /// Puts the template beside whatever is shown already, and frames it all. The argument "ground" paints the ground.
    SceneObject& Add(std::string_view path, TemplateArguments arguments);
    /// Frames the models from another side; in degrees.
    void View(float pitch, float yaw);
    /// A factor above 1 comes closer.
    void Zoom(float factor);

private:
    void Build(const std::string& groundColour);
    SceneObject& Root() const;
    void Frame() const;

    Handle<SceneObject> root;
};

} // namespace tide::playtest
