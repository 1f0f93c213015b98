// Owns every scene object and sends the components their per-frame callbacks.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace tide {

class Scene : public Singleton<Scene> {
public:
    Scene();

    std::span<SceneObject* const> Roots() const { return stage.Children(); }
    /// The object at a path that begins with the name of a root; null when there is none.
    SceneObject* Find(std::string_view path) const { return stage.Find(path); }
    template <class T>
    T* FindComponent() const
    {
        return stage.GetInChildren<T>();
    }
    /// The objects in the scene, shown or hidden.
    int ObjectCount() const;

    /// The parent of objects that exist only to be copied. They are not in the scene and get no callbacks.
    SceneObject& Workshop() { return workshop; }

    void StartComponents();
    void UpdateComponents(Phase phase);
    void SendFocus(bool hasFocus);
    void SendQuit();
    /// Frees what was destroyed since the last call.
    void Sweep() { discarded.clear(); }
    /// Destroys every object.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& NewObject(SceneObject& parent);
    void Discard(SceneObject& object);
    void Enlist(Component& component);
    void Delist(Component& component);
    template <class Callback>
    void ForEachLive(Callback&& callback);

    SceneObject stage, workshop;
    std::vector<std::unique_ptr<SceneObject>> store, discarded;
    Roster<Component> starting;
    std::array<Roster<Component>, static_cast<int>(Phase::None)> updating;
    std::vector<Component*> affected; // scratch list of SceneObject::UpdateShown
};

} // namespace tide
