// The template tags that make meshes. docs/templates/shapes.md describes them.
#pragma once

namespace tide {

void RegisterShapeTags();

} // namespace tide
