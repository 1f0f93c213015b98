// How a machine that was just bought makes its entrance.
#pragma once

namespace tide {

class SceneObject;

/// Lets the model shoot up out of the ground, in dust and confetti.
void BuildUp(SceneObject& model);

} // namespace tide
