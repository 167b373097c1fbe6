#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {

/// What one shown ad earned the publisher.
struct AdImpression {
    std::string adNetwork;
    double revenue = 0;
};

/// The reward a placement names, when the network reports one.
struct MediationReward {
    std::string name;
    int32_t amount = 0;
};

/// The mediation SDK's callbacks. They may come on any thread.
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnInitializationCompleted() = 0;
    /// None when the network gave no data for the impression.
    virtual void OnImpressionDataReady(std::optional<AdImpression> impression) = 0;

    virtual void OnRewardedVideoAvailable() = 0;
    virtual void OnRewardedVideoUnavailable() = 0;
    virtual void OnRewardedVideoRewarded(std::optional<MediationReward> reward) = 0;
    virtual void OnRewardedVideoShowFailed(std::optional<std::string> error) = 0;
    virtual void OnRewardedVideoClosed() = 0;

    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed(std::optional<std::string> error) = 0;
    virtual void OnInterstitialOpened() = 0;
    virtual void OnInterstitialShowSucceeded() = 0;
    virtual void OnInterstitialShowFailed(std::optional<std::string> error) = 0;
    virtual void OnInterstitialClosed() = 0;
};

/// The ad-mediation SDK on the phone: it starts with an application key, keeps a rewarded video and an
/// interstitial cached, shows them over the game and reports through its listeners.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;
    virtual void AddListener(Engine::Ref<IAdMediationListener> listener) = 0;
    virtual void RemoveListener(const Engine::Ref<IAdMediationListener>& listener) = 0;

    virtual void Init(const std::string& appKey) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Tarnwick::Core
