/*
 * Fills a row in two steps: SetData writes what stays fixed for a mission, and Refresh updates the
 * fill and then hands over to the derived row's ShowState.
 */
#include "screens/missions/MissionRow.h"

#include "framework/tools/Util.h"
#include "screens/fly/ShowFlyEffectMgr.h"
#include "screens/missions/MissionInfo.h"

namespace tide {

MissionRow::MissionRow(SceneObject& row, const Paths& paths)
    : Panel(row), txtDesc(At<Label>(paths.desc)), imgIcon(At<Image>(paths.icon)), txtReward(At<Label>(paths.reward)),
      imgFill(At<Image>(paths.fill))
{
    row.SetActive(false);
}

void MissionRow::SetData(MissionInfo* slot)
{
    missionInfo = slot;
    Root().SetActive(slot != nullptr);
    if (!slot)
        return;
    txtDesc.SetText(slot->GetText());
    Util::SetText(&txtReward, "{0}", slot->Reward());
    // An empty path leaves the sprite that the row already has.
    if (const std::string icon = slot->GetIconPath(); !icon.empty())
        Util::SetSprite(&imgIcon, icon);
    Refresh();
}

void MissionRow::Refresh()
{
    if (!missionInfo)
        return;
    imgFill.SetFill(missionInfo->Progress());
    ShowState(*missionInfo);
}

// Needs a slot, since missionInfo is used without a check. The reward is read and flown before
// CompleteMission changes the mission's state.
void MissionRow::Collect(const SceneObject& source)
{
    if (!missionInfo->CanComplete())
        return;
    ShowFlyEffectMgr::Instance().FlyReward(CurrencyType::Diamond, source.Position(), missionInfo->Reward());
    missionInfo->CompleteMission();
}

} // namespace tide
