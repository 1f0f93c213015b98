/*
 * Reads child paths from the template, resolves them to objects on creation, then switches those
 * objects according to the placement's daily cap. Bus messages about changed counts trigger a full
 * `Refresh`, while `OnUpdate` only rewrites the countdown text. `NotAdsMgr` holds the counts; this
 * component keeps no copy.
 */
#include "monetisation/ADBtnProxy.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/templates/Element.h"
#include "framework/bus/Send.h"
#include "framework/tools/ToolMgr.h"
#include "framework/tools/Util.h"
#include "monetisation/NotAdsMgr.h"

namespace tide {

void ADBtnProxy::Read(const Element& element)
{
    // A missing attribute reads as `None`, which turns the cap handling off; an unknown name is an
    // error.
    const auto placement = ParseEnum<ADType>(element.Text("adType", "None"));
    if (!placement)
        element.Fail("adType names no placement");
    adType = *placement;
    iconPath = element.Text("imgADIcon", "");
    timePath = element.Text("txtTime", "");
    hidePaths = element.Text("hideList", "");
}

void ADBtnProxy::OnCreate()
{
    imgADIcon = iconPath.empty() ? nullptr : &Object().At(iconPath);
    txtTime = timePath.empty() ? nullptr : &Object().At<Label>(timePath);
    hideList.clear();
    if (!hidePaths.empty())
        for (const std::string_view path : Split(hidePaths, ','))
            hideList.push_back(&Object().At(Trim(path)));

    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &ADBtnProxy::Refresh);
    Send::RegisterMsg(SendType::ADTimeChange, this, &ADBtnProxy::Refresh);
}

void ADBtnProxy::OnDestroy()
{
    // The bus was given `this`, so the registrations must end with the component.
    Send::UnregisterAll(this);
}

void ADBtnProxy::OnShow()
{
    Util::SetActiveExpend(imgADIcon, false);
    Refresh();
}

void ADBtnProxy::OnUpdate()
{
    curTime += Time::Delta();
    if (curTime >= 1)
        RefreshTime();
}

void ADBtnProxy::Refresh()
{
    if (adType == ADType::None)
        return;
    const bool atCap = NotAdsMgr::Instance().IsMaxRewardPlusCount(adType);
    // The two faces are opposites: at the cap the listed objects hide and the time shows.
    for (SceneObject* object : hideList)
        object->SetActive(!atCap);
    if (txtTime)
        txtTime->Object().SetActive(atCap);
    RefreshTime();
}

void ADBtnProxy::RefreshTime()
{
    // Also reset by `Refresh`, so the next rewrite comes a full second after the latest one.
    curTime = 0;
    if (txtTime && adType != ADType::None)
        txtTime->SetText(ToolMgr::GetNexDayIntervalDes());
}

} // namespace tide
