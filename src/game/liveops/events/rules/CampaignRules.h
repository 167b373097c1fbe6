#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {
class CampaignManager;
class EndGameAction;
class NewStarsEarnedEvent;
class QuickWinCommand;
class SelectCampaignManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Points for every new star of a campaign mission, on either difficulty.
class EventRuleCampaignStars : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleCampaignStars>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleCampaignStars").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    void Dispose() override;
    std::string GetId() const override { return "campaignStar"; }
    bool hasShortcut() const override { return true; }
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::NormalMode; }

private:
    void OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars);

    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
};

/// Points for each energy spent on a campaign mission, played or quick-won, when the energy of the deed lies in
/// the range of the two parameters.
class EventRuleEnergyPerAny : public EventRule {
public:
    static void Describe(Engine::Type<EventRuleEnergyPerAny>& type) {
        type.Name("Kelvo::RegularEvents::EventRuleEnergyPerAny").Base<EventRule>();
    }
    void Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "eventRuleEnergyPerAny"; }
    bool hasShortcut() const override { return true; }
    std::string textUnderPoints() const override;
    GameModesGui::GameMode gameMode() const override { return GameModesGui::GameMode::NormalMode; }

private:
    void OnEndGame(const Engine::Ref<EndGameAction>& action);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added);
    /// The energy of `wins` plays of a mission on one difficulty; 0 for a mission the campaign lacks.
    int64_t EnergyOf(int32_t missionId, bool hard, int32_t wins) const;
    void Score(int64_t energy);

    Engine::Ref<CampaignManager> m_CampaignManager;
    int32_t m_MinEnergyCost = 0;
    int32_t m_MaxEnergyCost = 0;
};

}  // namespace Kelvo::RegularEvents
