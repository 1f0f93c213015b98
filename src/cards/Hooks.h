// All that the card windows need from the layers above them. app/Wiring.cpp connects it.
#pragma once

#include "engine/core/Singleton.h"

#include <functional>

namespace tide {

struct CardHooks : Singleton<CardHooks> {
    /// Opens the shop at its chests, which is where cards come from.
    std::function<void()> openChestShop = [] {};
};

} // namespace tide
