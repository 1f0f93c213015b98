// Finding the parts of a model that a view binds, and showing some of a row of them.
#pragma once

#include "engine/scene/SceneObject.h"

namespace tide {

/// The descendant of that name or path at any depth. A missing one is an Error.
SceneObject& Descendant(const SceneObject& model, std::string_view name);

/// The first T on the model or below it. A missing one is an Error.
template <class T>
T& FirstIn(const SceneObject& model)
{
    T* found = model.GetInChildren<T>();
    return found ? *found : model.Require<T>();
}

/// Shows the first `count` children and hides the others.
void ShowFirstChildren(const SceneObject& parent, int count);

} // namespace tide
