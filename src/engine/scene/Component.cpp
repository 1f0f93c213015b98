/*
 * Brings a component in line with its object: creates it when first shown, ends its routines when
 * hidden, and pairs OnShow with OnHide.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace tide {

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (object)
        Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Routines::Start(std::move(routine), this);
}

void Component::CreateIfShown()
{
    if (created || !object->IsShown())
        return;
    // Set before the callback, so that a nested Reconcile does not create it again.
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Reconcile()
{
    CreateIfShown();
    if (!object->IsShown())
        StopAllRoutines();
    if (live == (enabled && object->IsShown()))
        return;

    // Flipped first: a callback that reconciles again then compares against the new state.
    live = !live;
    if (live) {
        Scene::Instance().Enlist(*this);
        Guarded([this] { OnShow(); });
    } else {
        Scene::Instance().Delist(*this);
        Guarded([this] { OnHide(); });
    }
}

} // namespace tide
