#pragma once
#include <string>

#include "engine/scene/DataAsset.h"

namespace Tarnwick::Core {

/// The ad-unit ids of the game's ad slots on each platform, issued by the ad network for the publisher's account.
/// An empty id means no slot of that kind.
class MobileAdsSettings : public Engine::DataAsset {
public:
    static constexpr const char* resourcesFolder = "Settings";
    static constexpr const char* defaultName = "MobileAdsSettings";

    static void Describe(Engine::Type<MobileAdsSettings>& type) {
        type.Name("Tarnwick::Core::MobileAdsSettings")
            .Base<Engine::DataAsset>()
            .Field("useDefaultTestIos", &MobileAdsSettings::m_UseDefaultTestIos)
            .Field("useDefaultTestAndroid", &MobileAdsSettings::m_UseDefaultTestAndroid)
            .Field("rewardedAdIos", &MobileAdsSettings::m_RewardedAdIos)
            .Field("rewardedAdAndroid", &MobileAdsSettings::m_RewardedAdAndroid)
            .Field("interstitialAdIos", &MobileAdsSettings::m_InterstitialAdIos)
            .Field("interstitialAdAndroid", &MobileAdsSettings::m_InterstitialAdAndroid)
            .Field("preloadInterstitialAfterInit", &MobileAdsSettings::m_PreloadInterstitialAfterInit);
    }
    /// The asset at "Settings/MobileAdsSettings" among the definitions, or a fresh empty one.
    static Engine::Ref<MobileAdsSettings> GetSettingsObject();

    // The game runs as its Android build.
    const std::string& rewardedAdId() const { return m_RewardedAdAndroid; }
    const std::string& interstitialAdId() const { return m_InterstitialAdAndroid; }
    bool preloadInterstitialAfterInit() const { return m_PreloadInterstitialAfterInit; }

    bool m_UseDefaultTestIos = false;
    bool m_UseDefaultTestAndroid = false;
    std::string m_RewardedAdIos;
    std::string m_RewardedAdAndroid;
    std::string m_InterstitialAdIos;
    std::string m_InterstitialAdAndroid;
    bool m_PreloadInterstitialAfterInit = false;
};

}  // namespace Tarnwick::Core
