// A named place in the scene's tree: its children, its placement and its components.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <concepts>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace tide {

/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

class SceneObject final : public Tracked {
public:
    /// A new, active object; without a parent it is a root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// Copies the object with its name, local placement, children and components.
    SceneObject& Copy(SceneObject* parent = nullptr) const;
    /// Hides the object and its children, takes them out of the tree and empties their handles. Plain pointers to
    /// them stay good until the frame ends.
    void Destroy();

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActive() const { return active; }
    /// Active with all its parents.
    bool IsShown() const { return shown; }
    void SetActive(bool value);

    // The tree

    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// Valid until a child is added, removed or moved.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes the object the last child.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

    /// The descendant at a path such as "Root/Top/Btn_map", hidden or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    /// The same, but a missing child is an Error.
    SceneObject& At(std::string_view path) const;
    /// The component of the descendant at `path`; a missing child or component is an Error.
    template <class T>
    T& At(std::string_view path) const
    {
        return At(path).Require<T>();
    }

    // Placement

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { Change(localPosition, value); }
    void SetLocalRotation(Quat value) { Change(localRotation, value); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(tide::Euler(degrees)); }
    void SetLocalScale(Vec3 value) { Change(localScale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return EulerAngles(Rotation()); }
    /// The product of the local scales up the tree.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(tide::Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const
    {
        if (moved)
            UpdateWorldMatrix();
        return world;
    }

    // Components

    /// On a shown object the component gets OnCreate and OnShow before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        constexpr bool keepsEmptyUpdate = requires(void(Component::*base)())
        {
            base = &T::OnUpdate;
        };
        Attach(std::move(component), keepsEmptyUpdate ? Phase::None : T::UpdatePhase, &CopyAs<T>);
        return added;
    }

    /// The first component that is a T; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The same, but a missing component is an Error.
    template <class T>
    T& Require() const
    {
        T* found = Get<T>();
        if (!found)
            FailMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest parent that has one.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or, depth first, its descendants, hidden or not.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->template GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        Visit([&](const SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
            }
        });
        return all;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// Visits this object and its descendants depth first. The visitor must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visit) const
    {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : children)
            child->Visit(visit);
    }

private:
    friend class Scene;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    SceneObject() = default;

    template <class T>
    static std::unique_ptr<Component> CopyAs(const Component& original)
    {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(original));
        else if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            throw Error("an object was copied whose component cannot be");
    }

    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        MarkMoved();
    }

    void Attach(std::unique_ptr<Component> component, Phase phase, Copier copier);
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    SceneObject& CopyHidden(SceneObject& copyParent) const;
    void MarkMoved();
    void UpdateWorldMatrix() const;
    void UpdateShown();
    void SpreadShown(std::vector<Component*>& affected);

    mutable Mat4 world;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool moved = true; // `world` is out of date, and so are those of all descendants
    bool active = true, shown = false, destroyed = false;
    SceneObject* parent = nullptr; // roots hang under one of the scene's own parentless anchors
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::size_t storeIndex = 0;
};

} // namespace tide
