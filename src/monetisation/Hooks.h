// All that the offers need from the layers above them. app/Wiring.cpp connects it.
#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace tide {

struct MonetisationHooks : Singleton<MonetisationHooks> {
    /// The first-play guide is running.
    std::function<bool()> inGuide = [] { return false; };
};

} // namespace tide
