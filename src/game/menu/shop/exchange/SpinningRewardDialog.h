#pragma once
#include "engine/core/Ref.h"
#include "game/menu/rewards/RewardDialog.h"

namespace Kelvo {

class AdvertisementManager;
class ExchangeManager;
class GameReward;

/// The spin wheel's prize: the bucks revealed as a big card in the glow of the prize's rarity, granted once, and on
/// the day's first spin the offer to double them by watching an ad.
class SpinningRewardDialog : public RewardDialog {
public:
    static void Describe(Engine::Type<SpinningRewardDialog>& type);
    void Construct(Engine::Ref<ExchangeManager> exchangeManager, Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads);

    static constexpr float kGlowSeconds = 0.6f;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void UpdateWatchAd();
    void OnWatchClicked();
    void OnAdWatched(Engine::Ref<GameReward> reward);
    void SetGlowHeights(float t);

    Engine::Ref<Engine::Image> m_GlowColor;
    Engine::Ref<Engine::Image> m_WhiteGlow;
    Engine::Ref<Engine::GameObject> m_WatchAdPart;
    Engine::Ref<Engine::GameObject> m_WatchAdHint;
    Engine::Ref<Engine::Button> m_WatchButton;
    Engine::Ref<Engine::GameObject> m_WatchButtonWatchLook;
    Engine::Ref<Engine::GameObject> m_WatchButtonInstantLook;

    Engine::Ref<ExchangeManager> m_ExchangeManager;
    Engine::Ref<RewardManagerGui> m_Rewards;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    bool m_WatchedAd = false;
    /// Seconds into the glow's growth; negative while it has not run during this showing.
    float m_GlowTime = -1;
};

}  // namespace Kelvo
