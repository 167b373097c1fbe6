#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// What a rewarded ad pays: a kind named by the ad network, and an amount.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// The full-screen events of a loaded ad. They may come on any thread.
struct AdScreenListener {
    std::function<void()> opened;
    std::function<void()> closed;
    /// With the network's message; none when it gave no error.
    std::function<void(std::optional<std::string> message)> failedToShow;
};

/// One loaded ad of the network: shown once, then destroyed.
class IMobileAd {
public:
    virtual ~IMobileAd() = default;
    /// True after a successful load and before the ad is shown or destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void SetListener(AdScreenListener listener) = 0;
    /// Shows the ad; a rewarded one calls `earned` when the player has earned the reward (with none for an ad that
    /// carries no reward record).
    virtual void Show(std::function<void(const AdReward* reward)> earned) = 0;
    virtual void Destroy() = 0;
};

/// The ad network's SDK on the phone. Loads answer with an ad or an error message, on any thread.
class IMobileAdsSdk {
public:
    using LoadCallback = std::function<void(Engine::Ref<IMobileAd> ad, std::optional<std::string> error)>;

    virtual ~IMobileAdsSdk() = default;
    /// Starts the SDK; its status is of no use to the game, so the completion gets none.
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadCallback done) = 0;
};

}  // namespace Tarnwick::Core
