// Base of whatever drives a part of the interface: a window, a panel of one, or a row. It finds children by their
// path below its root; a missing child or component is an Error that names the path.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <functional>

namespace tide {

class Panel {
public:
    explicit Panel(SceneObject& root) : root(&root) {}
    /// Listeners point at the panel, so it stays where it was made.
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    SceneObject& Root() const { return *root; }

protected:
    Panel() = default;
    ~Panel() = default;
    void SetRoot(SceneObject& object) { root = &object; }

    /// The child, or its component. The empty path is the root itself.
    template <class T = SceneObject>
    T& At(std::string_view path) const
    {
        SceneObject& child = path.empty() ? *root : root->At(path);
        if constexpr (std::is_same_v<T, SceneObject>)
            return child;
        else
            return child.Require<T>();
    }

    /// `Bind(title, "Root/bg/txtTitle")`, for a `Label* title`.
    template <class T>
    void Bind(T*& field, std::string_view path) const
    {
        field = &At<T>(path);
    }

    /// Makes the handler the button's only one, so binding again at every opening does no harm.
    Button& OnClick(std::string_view path, std::function<void()> handler) const
    {
        Button& button = At<Button>(path);
        button.onClick.Set(std::move(handler));
        return button;
    }

    template <std::derived_from<Panel> Owner>
    Button& OnClick(std::string_view path, void (Owner::*method)())
    {
        return OnClick(path, [owner = static_cast<Owner*>(this), method] { (owner->*method)(); });
    }

private:
    SceneObject* root = nullptr;
};

} // namespace tide
