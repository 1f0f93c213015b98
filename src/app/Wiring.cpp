#include "app/Wiring.h"

#include "framework/Hooks.h"

namespace tide {
namespace {

/// The last step of each frame in normal play: speed-ups, their offers, free cash, double income, one-off guides.
void UpdateMain() {}

void Connect(FrameworkHooks& hooks)
{
    hooks.updateMain = UpdateMain;
}

} // namespace

void ConnectHooks()
{
    Connect(FrameworkHooks::Instance());
}

} // namespace tide
