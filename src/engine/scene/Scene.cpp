/*
 * Keeps the objects alive, tracks which live components are due for OnStart or OnUpdate, and sends
 * those callbacks. Component::Reconcile enlists and delists components, and UpdateComponents
 * starts newcomers before it runs a phase. Destroyed objects move from the store to a discard list
 * and stay in memory until Sweep, so a callback under way can still refer to them.
 */
#include "engine/scene/Scene.h"

namespace tide {

Scene::Scene()
{
    // Set by hand, as the stage has no parent to take it from; what lies below is shown only if
    // this is.
    stage.shown = true;
}

int Scene::ObjectCount() const
{
    int count = -1; // the stage itself is not one of them
    stage.Visit([&](const SceneObject&) { ++count; });
    return count;
}

void Scene::StartComponents()
{
    // OnStart may show further components, which join the list, so it is emptied in rounds.
    while (starting.Size() > 0) {
        starting.ForEach([this](Component& component) {
            starting.Remove(component.startSlot);
            component.started = true;
            Guarded([&] { component.OnStart(); });
        });
    }
}

void Scene::UpdateComponents(Phase phase)
{
    StartComponents();
    updating[static_cast<int>(phase)].ForEach([](Component& component) {
        // A component shown by another's OnUpdate may be listed without having started; it waits
        // for the next StartComponents.
        if (component.started)
            Guarded([&] { component.OnUpdate(); });
    });
}

template <class Callback>
void Scene::ForEachLive(Callback&& callback)
{
    // The list is taken beforehand, so being live is checked just before each call, in case an
    // earlier callback hid or destroyed the component.
    for (Component* component : stage.GetAllInChildren<Component>()) {
        if (component->IsLive())
            Guarded([&] { callback(*component); });
    }
}

void Scene::SendFocus(bool hasFocus)
{
    ForEachLive([&](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::SendQuit()
{
    ForEachLive([](Component& component) { component.OnQuit(); });
}

void Scene::Clear()
{
    // Destroy takes the object out of this list, so the loop moves on, and it also catches objects
    // that callbacks add meanwhile.
    while (!stage.children.empty())
        stage.children.back()->Destroy();
    while (!workshop.children.empty())
        workshop.children.back()->Destroy();
    Sweep();
}

SceneObject& Scene::NewObject(SceneObject& parent)
{
    if (parent.destroyed)
        Fail("{} was given a child after it was destroyed", parent.name);
    SceneObject& object = *store.emplace_back(new SceneObject());
    object.storeIndex = store.size() - 1;
    object.parent = &parent;
    parent.children.push_back(&object);
    return object;
}

void Scene::Discard(SceneObject& object)
{
    const std::size_t index = object.storeIndex;
    // The last object fills the gap, which avoids shifting the rest; its index must follow. If the
    // object is itself the last, both lines change nothing.
    std::swap(store[index], store.back());
    store[index]->storeIndex = index;
    discarded.push_back(std::move(store.back()));
    store.pop_back();
}

void Scene::Enlist(Component& component)
{
    // A component that is shown again after its OnStart goes straight to updating.
    if (!component.started)
        starting.Add(component, component.startSlot);
    if (component.phase != Phase::None)
        updating[static_cast<int>(component.phase)].Add(component, component.updateSlot);
}

void Scene::Delist(Component& component)
{
    starting.Remove(component.startSlot);
    if (component.phase != Phase::None)
        updating[static_cast<int>(component.phase)].Remove(component.updateSlot);
}

} // namespace tide
