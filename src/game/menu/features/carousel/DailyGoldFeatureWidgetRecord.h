#pragma once
#include <cstdint>

#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/features/carousel/FeatureWidgetRecord.h"

namespace Kelvo {

class DailyGoldInfoDialog;

/// Daily gold on the hub's carousel: before the plan is bought its offer, which opens the plan's dialog; then the
/// day's gold to claim; and yesterday's missed gold, won back with an ad before midnight.
class DailyGoldFeatureWidgetRecord : public FeatureWidgetRecord {
public:
    using State = DailyGoldManager::State;
    static void Describe(Engine::Type<DailyGoldFeatureWidgetRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    void Initialize(Engine::Ref<FeatureData> data) override;
    State state() const { return m_State; }

protected:
    void OnButtonClicked() override;

private:
    void Update() override;
    void ApplyState(State state);
    void WriteOffer();

    Engine::Ref<Engine::GameObject> m_DetailsPart;
    Engine::Ref<Engine::Text> m_OfferText;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Text> m_ClaimGoldValue;
    Engine::Ref<Engine::GameObject> m_WatchAdPart;
    Engine::Ref<Engine::Text> m_MissedGoldValue;
    Engine::Ref<Engine::Text> m_ExpireTimeText;
    Engine::Ref<DailyGoldManager> m_DailyGoldManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyGoldInfoDialog>> m_DailyGoldInfoDialog;
    State m_State = State::Details;
    CountdownText m_ShownTime;
};

}  // namespace Kelvo
