// The kit's own host of routines, so that it can start before the game does.
#pragma once

#include "framework/scene/CoDelegator.h"

namespace tide {

class JqCoDelegator final : public RoutineHost<JqCoDelegator> {};

} // namespace tide
