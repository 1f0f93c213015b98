/*
 * Reads the settings file into a KestraneSettings. Tables pair each name in the file with the
 * member that receives it, one table for each value type, and Load runs through them. It works on
 * an element built by Unexpanded, so the values arrive as they were written. A last check then
 * refuses whatever none of the reads has asked for.
 */
#include "monetisation/kit/KestraneSettings.h"

#include "engine/core/Strings.h"
#include "engine/templates/Element.h"
#include "engine/templates/Source.h"
#include "engine/templates/Templates.h"

namespace tide {
namespace {

constexpr std::string_view SettingsPath = "Kestrane/Settings";

using Settings = KestraneSettings;
// A setting's name beside a pointer to the member that takes its value, so that one loop can fill
// every member of the same type.
template <class T>
using Field = std::pair<std::string_view, T Settings::*>;

// A new switch needs an entry here besides its member. Without one it is never read, and a file
// that sets it is refused by the check at the end of Load.
constexpr Field<bool> Switches[] = {
    {"enableFPS", &Settings::enableFPS},
    {"enableDevMode", &Settings::enableDevMode},
    {"enableOpenIntervalTime", &Settings::enableOpenIntervalTime},
    {"enableAdReview", &Settings::enableAdReview},
    {"enableBanner", &Settings::enableBanner},
    {"enableIOSBanner", &Settings::enableIOSBanner},
};

constexpr Field<float> Times[] = {
    {"firstOpenInterstitialIntervalTime", &Settings::firstOpenInterstitialIntervalTime},
    {"OpenInterstitialIntervalTime", &Settings::OpenInterstitialIntervalTime},
    {"interstitialIntervalTime", &Settings::interstitialIntervalTime},
};

// Names are matched as they are spelled here, including the uneven capitals, since they have to
// equal the attributes in the file.
constexpr Field<std::string> Texts[] = {
    {"mediationSDKKey", &Settings::mediationSDKKey},
    {"androidAdAppID", &Settings::androidAdAppID},
    {"androidRewardAdUnitID", &Settings::androidRewardAdUnitID},
    {"androidInterstitialAdUnitID", &Settings::androidInterstitialAdUnitID},
    {"androidBannerAdUnitID", &Settings::androidBannerAdUnitID},
    {"iOSAdAppID", &Settings::iOSAdAppID},
    {"iOSRewardAdUnitID", &Settings::iOSRewardAdUnitID},
    {"iOSInterstitialAdUnitID", &Settings::iOSInterstitialAdUnitID},
    {"iOSBannerAdUnitID", &Settings::iOSBannerAdUnitID},
    {"progressAnalyticsAndroidGameKey", &Settings::progressAnalyticsAndroidGameKey},
    {"progressAnalyticsAndroidSecretKey", &Settings::progressAnalyticsAndroidSecretKey},
    {"progressAnalyticsIosGameKey", &Settings::progressAnalyticsIosGameKey},
    {"progressAnalyticsIosSecretKey", &Settings::progressAnalyticsIosSecretKey},
    {"socialAppId", &Settings::socialAppId},
    {"clientToken", &Settings::clientToken},
    {"AttributionAPIkey", &Settings::AttributionAPIkey},
    {"AttributionSecretkey", &Settings::AttributionSecretkey},
    {"EditorIdfa", &Settings::EditorIdfa},
};

/// The tag as it was written. Expanding it like a template would mangle a key that holds "$" or "{", and quote it in
/// the error.
Element Unexpanded(const SourceFile& file)
{
    Element element{.tag = file.root.tag, .file = file.name, .line = file.root.line};
    // An attribute with an empty value is dropped and so counts as absent: a switch or time left
    // blank keeps its default instead of being parsed.
    for (const auto& [name, value] : file.root.attributes)
        if (!value.empty())
            element.attributes.push_back({name, value});
    return element;
}

} // namespace

std::optional<KestraneSettings> KestraneSettings::Load()
{
    if (!Templates::Exists(SettingsPath))
        return std::nullopt;
    const Element stored = Unexpanded(SourceFile::Load(SettingsPath));

    Settings settings;
    // The member's present value is the fallback, so the defaults stand in one place, the struct.
    // A file without enableAdReview leaves it true, and one without interstitialIntervalTime
    // leaves it at 15.
    for (const auto& [name, field] : Switches)
        settings.*field = stored.Bool(name, settings.*field);
    for (const auto& [name, field] : Times)
        settings.*field = stored.Float(name, settings.*field);
    // A text that is absent is not an error here; whoever uses a key has to expect an empty one.
    for (const auto& [name, field] : Texts)
        settings.*field = stored.Text(name, "");
    // This read passes no fallback, so the presence of the setting is tested first. The value "a1,
    // b2" gives the two ids "a1" and "b2", without the space.
    if (stored.Has("testDeviceIDs"))
        for (const std::string_view id : Split(stored.Text("testDeviceIDs"), ','))
            settings.testDeviceIDs.emplace_back(Trim(id));
    // Has to stay behind every read: a setting that is first asked for below this line would be
    // reported as unknown.
    stored.CheckAllRead();
    return settings;
}

} // namespace tide
