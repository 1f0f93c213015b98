// Loads XML templates into objects that can be copied into the scene. docs/templates.md describes the format.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/templates/Builder.h"
#include "engine/templates/Expansion.h"

#include <functional>
#include <map>

namespace tide {

class Templates : public Singleton<Templates> {
public:
    using Handler = std::function<void(const Element&, Builder&)>;

    static void RegisterTag(std::string tag, Handler handler);

    /// The tag adds a T to the object around it, and hands itself to `T::Read(const Element&)` if there is one.
    template <std::derived_from<Component> T>
    static void RegisterComponent(std::string tag)
    {
        RegisterTag(std::move(tag), [](const Element& element, Builder& builder) {
            T& component = builder.Object().Add<T>();
            component.SetEnabled(element.Bool("enabled", true));
            if constexpr (requires { component.Read(element); })
                component.Read(element);
        });
    }

    /// `path` is below the assets folder, without ".xml".
    static bool Exists(std::string_view path);
    /// The template's object, built on first use, to be copied. A missing or faulty template is an Error.
    static const SceneObject& Load(std::string_view path, const TemplateArguments& arguments = {});
    static SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr)
    {
        return Load(path).Copy(parent);
    }

private:
    friend class Builder;
    static const Handler& HandlerOf(const Element& element);

    std::map<std::string, Handler, std::less<>> handlers;
    std::map<std::string, const SceneObject*> built;
};

} // namespace tide
