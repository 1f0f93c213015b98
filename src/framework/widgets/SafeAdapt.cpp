/*
 * Sorts the screen into one of three shapes at creation and adjusts the object only if that shape
 * equals AdaptDevice. Fix does the work, then and on each HideMissionGuide message, until
 * OnDestroy unregisters it.
 */
#include "framework/widgets/SafeAdapt.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/templates/Element.h"
#include "engine/ui/UiRect.h"
#include "framework/bus/Send.h"

namespace tide {
namespace {

constexpr float TabletAspect = 0.7f;
constexpr float PhoneAspect = 0.5f;
constexpr int LastApiWithoutCutouts = 27; // later systems keep the game clear of the notch themselves

/// 29 for "Android / API-29"; 0 on other systems.
int ApiLevel()
{
    // For "Android / API-29" the text after the dash is "29". A name with no dash, or no number
    // after it, gives 0.
    const std::string_view system = Device::Instance().operatingSystem;
    const auto dash = system.find('-');
    return dash == system.npos ? 0 : ParseInt(system.substr(dash + 1, 3)).value_or(0);
}

} // namespace

// 1080 by 2400 is 0.45 and so PhoneX, 1080 by 1920 is 0.56 and so Phone, and 3 by 4 is 0.75 and so
// Ipad. Exactly 0.5 is still PhoneX.
SafeAdapt::Device SafeAdapt::Classify(float aspect)
{
    return aspect > TabletAspect ? Device::Ipad : aspect > PhoneAspect ? Device::Phone : Device::PhoneX;
}

void SafeAdapt::Read(const Element& element)
{
    AdaptDevice = element.Choice("AdaptDevice", {"Phone", "PhoneX", "Ipad"}, AdaptDevice);
    AdaptMoveY = element.Float("AdaptMoveY", AdaptMoveY);
    scale = element.Float("scale", scale);
    isScale = element.Bool("isScale", isScale);
    isOnlyScale = element.Bool("isOnlyScale", isOnlyScale);
}

void SafeAdapt::OnCreate()
{
    device = Classify(Screen::Aspect());
    Fix();
    Send::RegisterMsg(SendType::HideMissionGuide, this, &SafeAdapt::Fix);
}

void SafeAdapt::OnDestroy()
{
    Send::UnregisterAll(this);
}

void SafeAdapt::Fix()
{
    if (device != AdaptDevice)
        return;
    // Level 0, from systems without an API number, passes this test too. isOnlyScale is on by
    // default and rules the move out.
    if (device == Device::PhoneX && !isOnlyScale && ApiLevel() <= LastApiWithoutCutouts)
        Move();
    if (device == Device::Ipad && (isOnlyScale || isScale)) {
        Object().SetLocalScale(scale);
        if (!isOnlyScale)
            Move();
    }
}

void SafeAdapt::Move()
{
    if (UiRect* rect = Object().Get<UiRect>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, AdaptMoveY));
    else
        Log::Error("RectTransfrom is null!");
}

} // namespace tide
