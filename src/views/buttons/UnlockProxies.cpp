/*
 * Shows the buy button for the next step of a level, picked from a row or moved to its place.
 */
#include "views/buttons/UnlockProxies.h"

#include "simulation/levels/LVInfo.h"

namespace tide {

StationUnlockProxy::StationUnlockProxy(const SceneObject& groups, std::string_view prefix, int count)
{
    for (int number = 1; number <= count; ++number)
        UnlockObj.emplace_back(groups.At(fmt::format("{}{}", prefix, number)));
}

void StationUnlockProxy::Refresh(LVInfo& level)
{
    // A level of 2 shows the third button, named with a 3; at the full count none matches and all
    // hide.
    for (int i = 0; BtnItem & button : UnlockObj) {
        if (i++ == level.Lv())
            button.Refresh(level);
        else
            button.Hide();
    }
}

void PlaceUnlockProxy::Refresh(LVInfo& level)
{
    const auto next = static_cast<std::size_t>(level.Lv());
    // Past the last place there is nothing to hover over, so the button hides.
    if (level.IsMax() || next >= places.size())
        return UnlockObj.Hide();
    UnlockObj.obj.SetPosition(places[next]->Position() + offset);
    UnlockObj.Refresh(level);
}

} // namespace tide
