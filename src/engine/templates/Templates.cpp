/*
 * Builds templates into objects under the scene's workshop and hands them out for copying. Load
 * looks for the path and arguments among the objects already built; if there is none,
 * BuildTemplate expands the file and lets Builder fill a holder. Tags must be registered before a
 * template that uses them is loaded.
 */
#include "engine/templates/Templates.h"

#include "engine/core/Assets.h"
#include "engine/scene/Scene.h"

namespace tide {
namespace {

/// A template whose only content is one object is that object; any other gets an object named after its file.
SceneObject& BuildTemplate(std::string_view path, const TemplateArguments& arguments)
{
    const std::vector<Element> elements = ExpandTemplate(path, arguments);
    SceneObject& workshop = Scene::Instance().Workshop();
    // ui/button gives button; without a slash, npos + 1 is 0 and the whole path is the name.
    SceneObject& holder = SceneObject::Create(std::string(path.substr(path.rfind('/') + 1)), &workshop);
    try {
        Builder::Fill(holder, elements);
        for (const Element& element : elements)
            element.CheckAllRead();
    } catch (...) {
        // A half-built object must not stay in the workshop.
        holder.Destroy();
        throw;
    }
    if (holder.ChildCount() != 1 || !holder.Components().empty())
        return holder;

    SceneObject& only = holder.Child(0);
    only.SetParent(&workshop, Keep::Local);
    holder.Destroy();
    return only;
}

} // namespace

void Templates::RegisterTag(std::string tag, Handler handler)
{
    Instance().handlers[std::move(tag)] = std::move(handler);
}

bool Templates::Exists(std::string_view path)
{
    return Assets::Locate(std::string(path) + ".xml").has_value();
}

const SceneObject& Templates::Load(std::string_view path, const TemplateArguments& arguments)
{
    std::string key(path);
    // The order counts: the same arguments in another order build a second object.
    for (const auto& [name, value] : arguments)
        key += fmt::format("\n{}={}", name, value);

    // If building throws, the entry stays null and the next call tries again.
    const SceneObject*& object = Instance().built[key];
    if (!object)
        object = &BuildTemplate(path, arguments);
    return *object;
}

const Templates::Handler& Templates::HandlerOf(const Element& element)
{
    const auto found = Instance().handlers.find(element.tag);
    if (found == Instance().handlers.end())
        element.Fail("there is no such tag (is an <import> missing?)");
    return found->second;
}

} // namespace tide
