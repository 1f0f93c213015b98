// Hosts the routines of code that is no component. It is never hidden, so they run until they end or are stopped.
#pragma once

#include "engine/scene/Routine.h"
#include "framework/scene/SingletonComponent.h"

namespace tide {

template <class T>
class RoutineHost : public SingletonComponent<T> {
public:
    /// Runs the routine to its first wait.
    static RoutineHandle Coroutine(Routine routine) { return T::Instance().StartRoutine(std::move(routine)); }
    static void StopCoroutineEx(RoutineHandle routine) { routine.Stop(); }
};

class CoDelegator final : public RoutineHost<CoDelegator> {};

} // namespace tide
