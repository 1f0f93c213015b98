/*
 * Settles consent and then starts the ads layer. If the status already allows ads, or the date is
 * too early, the layer starts at once; otherwise the status is updated and a form shown if needed.
 * The answers come through callbacks, and errors too end in `InitializeAdsLayer`.
 */
#include "monetisation/kit/ConsentMgr.h"

#include "engine/core/WallClock.h"
#include "engine/services/OutsideServices.h"
#include "monetisation/kit/AdManager.h"
#include "monetisation/kit/JqLog.h"
#include "monetisation/kit/Kestrane.h"

namespace tide {
namespace {

constexpr std::string_view Tag = "Consent";
// Indexed by the number of the status, so the order must match `ConsentService::Status`.
constexpr const char* StatusNames[] = {"Unknown", "Required", "NotRequired", "Obtained"};

ConsentService& Service()
{
    return *OutsideServices::Instance().consent;
}

} // namespace

void ConsentMgr::Init()
{
    // Dev mode forgets the earlier answer before `CanRequestAds` reads the status below, so the
    // consent step can be run again.
    if (Kestrane::SDKSettings().enableDevMode)
        Service().Reset();
    OutsideServices::Instance().adNetwork->Start(true);
    if (CanRequestAds())
        InitializeAdsLayer();
    else
        InitializeAdsConsent();
}

bool ConsentMgr::CanRequestAds()
{
    const ConsentService::Status status = Service().CurrentStatus();
    return status == ConsentService::Status::Obtained || status == ConsentService::Status::NotRequired;
}

bool ConsentMgr::IsShowTime()
{
    return Kestrane::SDKSettings().enableDevMode || WallClock::UtcNow() >= DateTime(2024, 1, 14);
}

void ConsentMgr::InitializeAdsConsent()
{
    if (IsShowTime()) {
        GatherConsent();
        return;
    }
    JqLog::Log(Tag, "It is not the time to gather consent");
    InitializeAdsLayer();
}

void ConsentMgr::GatherConsent()
{
    JqLog::Log(Tag, "Gathering consent");
    ConsentService::Request request;
    if (const KestraneSettings& settings = Kestrane::SDKSettings(); settings.enableDevMode)
        request.testDevicesInEurope = settings.testDeviceIDs;
    Service().UpdateStatus(request, std::bind_front(&ConsentMgr::OnConsentInfoUpdated, this));
}

void ConsentMgr::OnConsentInfoUpdated(const std::optional<std::string>& error)
{
    // An error skips the form and goes on to the end. Without one, the updated status may already
    // allow ads, and then no form is needed either.
    if (error || CanRequestAds())
        OnConsentComplete(error);
    else
        Service().ShowFormIfRequired(std::bind_front(&ConsentMgr::OnConsentComplete, this));
}

void ConsentMgr::OnConsentComplete(const std::optional<std::string>& error)
{
    if (error)
        JqLog::LogE(Tag, "Failed to gather consent with error: " + *error);
    else
        JqLog::Log(Tag, Format("Consent status: {0}", StatusNames[static_cast<int>(Service().CurrentStatus())]));
    InitializeAdsLayer();
}

void ConsentMgr::InitializeAdsLayer()
{
    // Only the first call gets through. A second `AdManager::Init` would add another close
    // listener and start the ad service again.
    if (std::exchange(adsStarted, true))
        return;
    AdManager::Instance().Init();
    JqLog::Log(Tag, "Ads layer initialized");
}

} // namespace tide
