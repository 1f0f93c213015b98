// Connects the few calls that go from a layer up to one above it. Each layer lists those in its Hooks.h.
#pragma once

namespace tide {

void ConnectHooks();

} // namespace tide
