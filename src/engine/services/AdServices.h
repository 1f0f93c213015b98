// What the game asks of the outside services behind its ads. All callbacks must come on the main thread.
#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Listeners.h"

#include <array>
#include <optional>
#include <string>

namespace tide {

enum class AdKind { Interstitial, Rewarded, Banner };

struct AdError {
    int code;
    std::string message;
};

/// Finds ads among several networks and holds them until they are shown.
class AdMediation {
public:
    struct Privacy {
        bool hasConsent = false;
        bool ageRestricted = false;
        bool doNotSell = false;
    };

    /// What happens to the ads of one kind.
    struct Events {
        Listeners<> loaded, displayed, displayFailed, clicked, hidden, rewardEarned;
        Listeners<const AdError&> loadFailed;
    };

    virtual ~AdMediation() = default;

    virtual void Start(const std::string& key, Privacy privacy, std::function<void()> onReady) = 0;
    /// The service's own debugger, and its verbose log.
    virtual void OpenTestTools() = 0;

    /// Answered by `loaded` or `loadFailed`.
    virtual void Load(AdKind kind, const std::string& unitID) = 0;
    virtual bool IsLoaded(AdKind kind, const std::string& unitID) const = 0;

    /// Hidden, at the bottom centre of the screen. A banner loads by itself.
    virtual void CreateBanner(const std::string& unitID) = 0;
    virtual void SetBannerBackground(const std::string& unitID, Colour colour) = 0;
    virtual float BannerHeight(float screenWidth) const = 0;

    Events& On(AdKind kind) { return events[static_cast<std::size_t>(kind)]; }
    /// For every ad that was shown, of whatever kind.
    Listeners<double> revenuePaid;

private:
    std::array<Events, 3> events;
};

/// The one network that has to be started by itself, before the mediation.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Start(bool pauseInBackground) = 0;
};

/// Asks the player's consent to ads where the law wants it, and remembers the answer.
class ConsentService {
public:
    enum class Status { Unknown, Required, NotRequired, Obtained };

    struct Request {
        bool underAge = false;
        /// For trying the form: these devices count as being in the European Economic Area.
        std::optional<std::vector<std::string>> testDevicesInEurope;
    };

    /// Gets the message of an error, or nothing.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    virtual Status CurrentStatus() const = 0;
    /// Forgets the stored answer.
    virtual void Reset() = 0;
    virtual void UpdateStatus(const Request& request, Callback done) = 0;
    virtual void ShowFormIfRequired(Callback done) = 0;
};

} // namespace tide
