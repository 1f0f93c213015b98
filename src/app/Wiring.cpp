#include "app/Wiring.h"

#include "framework/Hooks.h"
#include "simulation/currency/ProductIncomeMgr.h"

namespace tide {
namespace {

/// The last step of each frame in normal play: speed-ups, their offers, free cash, double income, one-off guides.
void UpdateMain()
{
    ProductIncomeMgr::Instance().Update();
}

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
