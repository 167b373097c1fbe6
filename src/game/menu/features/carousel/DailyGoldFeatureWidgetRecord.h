#pragma once
#include <cstdint>
#include <vector>

#include "engine/tween/Tween.h"

#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class DailyGoldInfoDialog;
class KelvoIAPManager;

/// Daily gold on the hub's carousel: before the plan is bought its offer, which opens the plan's dialog; then the
/// day's gold to claim; and yesterday's missed gold, won back with an ad before midnight. A player offered two plans
/// sees their lines take turns, sliding every 2 seconds.
class DailyGoldFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    using State = DailyGoldManager::State;
    static void Describe(Engine::Type<DailyGoldFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> kelvoIapManager);

    static constexpr float kSlideEvery = 2.0f;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kLineHeight = 56;

    void Initialize(Engine::Ref<FeatureData> data) override;
    void BeforeReturnToPool() override;
    State state() const { return m_State; }

protected:
    void OnButtonClicked() override;

private:
    void Update() override;
    void ApplyState(State state);
    void WriteOffer();
    void ResetSlide();
    void Slide();
    void FinishTweens();
    void OnPricesUpdated(bool);
    void ConnectPrices(bool connect);
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> m_DetailsPart;
    Engine::Ref<Engine::Text> m_OfferText;
    /// The second plan's line, below the first in the same masked strip.
    Engine::Ref<Engine::Text> m_SecondOfferText;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Text> m_ClaimGoldValue;
    Engine::Ref<Engine::GameObject> m_WatchAdPart;
    Engine::Ref<Engine::Text> m_MissedGoldValue;
    Engine::Ref<Engine::Text> m_ExpireTimeText;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyGoldInfoDialog>> m_DailyGoldInfoDialog;
    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    bool m_ConnectedEventsDailyGold = false;
    State m_State = State::Details;
    CountdownText m_ShownTime;
    std::vector<Engine::Tween> m_TweenList;
    float m_AnimationTime = 0;
};

}  // namespace Kelvo
