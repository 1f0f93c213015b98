/*
 * Looks up model parts by name, failing with the model's path, and toggles children by index.
 */
#include "views/common/ModelParts.h"

#include "framework/tools/Util.h"

namespace tide {

SceneObject& Descendant(const SceneObject& model, std::string_view name)
{
    SceneObject* found = Util::DeepFind(model, name);
    if (!found)
        Fail("{} has no descendant \"{}\"", model.Path(), name);
    return *found;
}

void ShowFirstChildren(const SceneObject& parent, int count)
{
    // A count of 0 hides all children; one beyond ChildCount shows them all.
    for (int i = 0; i < parent.ChildCount(); ++i)
        parent.Child(i).SetActive(i < count);
}

} // namespace tide
