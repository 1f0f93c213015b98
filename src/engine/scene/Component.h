// A piece of behaviour or looks on a scene object, and the callbacks that it gets.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Roster.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace tide {

class Routine;
class RoutineHandle;
class SceneObject;

/// The steps of a frame in which components get OnUpdate, in their order.
enum class Phase : std::uint8_t { Update, Animation, Particles, Late, None };

/// Copying an object copies each component with its copy constructor (or makes a new one when it has none), so bind
/// pointers to other objects in OnCreate, which a copy gets again.
class Component : public Tracked {
public:
    /// A subclass hides this to be updated at another step. One that does not override OnUpdate costs nothing.
    static constexpr Phase UpdatePhase = Phase::Update;

    Component() = default;
    Component(const Component& original) : Tracked(), enabled(original.enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on an object that is shown.
    bool IsLive() const { return live; }

    /// The routine ends when the object is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Once, when the object is first shown and its whole template is built. Parents come before their children.
    virtual void OnCreate() {}
    /// Whenever the component becomes live, and ceases to be. They always come in pairs.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Once, when the component is live, before its first OnUpdate.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Only for a component that had OnCreate.
    virtual void OnDestroy() {}
    /// The object got another parent.
    virtual void OnReparent(bool /*keptWorld*/) {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// An event of a clip that an animator on the same object plays.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

private:
    friend class Routines;
    friend class Scene;
    friend class SceneObject;

    void CreateIfShown();
    /// Sends whichever callbacks bring the component in line with its object. Safe to call again from within one.
    void Reconcile();

    SceneObject* object = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    RosterSlot startSlot, updateSlot;
    std::uint32_t routineEpoch = 0;
    Phase phase = Phase::None;
    bool enabled = true, created = false, started = false, live = false;
};

} // namespace tide
