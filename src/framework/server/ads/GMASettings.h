#pragma once
#include <string>

#include "engine/scene/DataAsset.h"

namespace Tarnwick::Core {

/// The ad-unit ids of the game's ad slots on each platform, issued by the ad network for the publisher's account.
/// An empty id means no slot of that kind.
class GMASettings : public Engine::DataAsset {
public:
    static constexpr const char* resourcesFolder = "Settings";
    static constexpr const char* defaultName = "GMASettings";

    static void Describe(Engine::Type<GMASettings>& type) {
        type.Name("Tarnwick::Core::GMASettings")
            .Base<Engine::DataAsset>()
            .Field("useDefaultTestIos", &GMASettings::m_UseDefaultTestIos)
            .Field("useDefaultTestAndroid", &GMASettings::m_UseDefaultTestAndroid)
            .Field("rewardedAdIos", &GMASettings::m_RewardedAdIos)
            .Field("rewardedAdAndroid", &GMASettings::m_RewardedAdAndroid)
            .Field("interstitialAdIos", &GMASettings::m_InterstitialAdIos)
            .Field("interstitialAdAndroid", &GMASettings::m_InterstitialAdAndroid)
            .Field("preloadInterstitialAfterInit", &GMASettings::m_PreloadInterstitialAfterInit);
    }
    /// The asset at "Settings/GMASettings" among the definitions, or a fresh empty one.
    static Engine::Ref<GMASettings> GetSettingsObject();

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
