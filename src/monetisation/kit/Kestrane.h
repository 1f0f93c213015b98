// The game's door to the integration kit: its settings and its events. See docs/integration-kit.md.
#pragma once

#include "engine/core/Format.h"
#include "monetisation/kit/KestraneSettings.h"

#include <utility>

namespace tide::Kestrane {

using Values = std::vector<FormatArg>;
using Properties = std::vector<std::pair<std::string, FormatArg>>;

/// Loaded on first use. A missing file is an Error.
const KestraneSettings& SDKSettings();

/// To the progress analytics, as "name:value:value". More than four values are logged as an error, and still sent.
void TrackCustomEvent(std::string_view eventName, const Values& values);
/// To the progress analytics, as one "name:key:value" for each property.
void TrackCustomEvent(std::string_view eventName, const Properties& properties);

void TrackSocialCustomEvent(std::string_view eventName, const Properties& parameters);
void TrackAppAnalyticsCustomEvent(std::string_view eventName, const Properties& parameters);
void TrackAttributionCustomEvent(std::string_view eventName, const Properties& parameters);

} // namespace tide::Kestrane
