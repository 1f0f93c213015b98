/*
 * Answers requests for ads without showing one: a rewarded request pays at once if `NotAdsMgr`
 * allows it, and an interstitial request is only logged. The readiness queries pass straight
 * through to `AdManager`.
 */
#include "monetisation/JqAdMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/WholeStep.h"
#include "framework/settings/SoundMgr.h"
#include "monetisation/CallADMgr.h"
#include "monetisation/Hooks.h"
#include "monetisation/NotAdsMgr.h"
#include "monetisation/kit/AdManager.h"
#include "monetisation/kit/AdsHandler.h"

namespace tide {

void JqAdMgr::Init()
{
    // The gift's countdown starts over whenever an interstitial closes.
    AdsHandler::Instance().OnInterCloseEvent.Add([] { CallADMgr::Instance().ReSettime(); });
}

void JqAdMgr::ShowRewardAD(ADType adType, const std::function<void()>& done)
{
    SoundMgr::PlaySound(SoundType::ADBtn);
    // Recorded before the cap check, so a refused request also counts as the last one.
    lastADType = adType;

    NotAdsMgr& removal = NotAdsMgr::Instance();
    // At the cap this call has already shown the toast, and `done` is dropped.
    if (!removal.IsRemoveRewardAD(adType))
        return;
    Log::Info("Skip RewardAD! IsRemoveAD_{}", EnumName(removal.RemoveADType()));
    const WholeStep step;                  // the day's use of the offer and its reward are saved together
    removal.AddRewardPlusCount(adType, 1); // first, so that a window redrawn by the reward shows the new count
    if (done)
        done();
}

void JqAdMgr::ShowInterstitialAD(const std::function<void()>& /*action*/)
{
    // During the guide the moment isn't even logged.
    if (MonetisationHooks::Instance().inGuide())
        return;
    Log::Info("Skip Inter! IsRemoveAD_{}:InterTime_{}", EnumName(NotAdsMgr::Instance().RemoveADType()),
              ToText(IsInterADTimeReady()));
}

bool JqAdMgr::IsRewardADReady() const
{
    return AdManager::Instance().IsRewardADReady();
}
bool JqAdMgr::IsInterADReady() const
{
    return AdManager::Instance().IsInterstitialADReady();
}
bool JqAdMgr::IsInterADTimeReady() const
{
    return AdManager::Instance().IsInterstitialCanShow();
}
bool JqAdMgr::IsBannerADReady() const
{
    return AdManager::Instance().IsBannerADReady();
}

} // namespace tide
