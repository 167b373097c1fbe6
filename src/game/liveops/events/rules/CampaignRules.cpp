#include "game/liveops/events/rules/CampaignRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/objectives/PostedValues.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/start/events/MissionOpenedEvents.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleCampaignStars);
KELVO_REGISTER(EventRuleEnergyPerAny);

void EventRuleCampaignStars::Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager) {
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
}

void EventRuleCampaignStars::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleCollectCampaignStars";
    if (m_SelectCampaignManager)
        m_SelectCampaignManager->NewStarsEarnedEvent.Add(this, &EventRuleCampaignStars::OnNewStars);
}

void EventRuleCampaignStars::Dispose() {
    if (m_SelectCampaignManager)
        m_SelectCampaignManager->NewStarsEarnedEvent.Remove(this, &EventRuleCampaignStars::OnNewStars);
    EventRule::Dispose();
}

void EventRuleCampaignStars::OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars) {
    if (stars) AddPoints(Multiply(eventPoints(), stars->afterMissionStars - stars->beforeMissionStars));
}

void EventRuleEnergyPerAny::Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_CampaignManager = std::move(campaignManager.value);
}

void EventRuleEnergyPerAny::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleEnergyPerAny";
    m_MinEnergyCost = ParseNumber(m_ParamX);
    m_MaxEnergyCost = ParseNumber(m_ParamY);
    disposables().Add(eventAggregator().Subscribe<EndGameAction>(this, &EventRuleEnergyPerAny::OnEndGame));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinCommand>>(
        this, &EventRuleEnergyPerAny::OnQuickWin));
}

std::string EventRuleEnergyPerAny::textUnderPoints() const {
    return localization() ? localization()->Localize("ID_PerEnergy") : "ID_PerEnergy";
}

int64_t EventRuleEnergyPerAny::EnergyOf(int32_t missionId, bool hard, int32_t wins) const {
    const auto mission = m_CampaignManager ? m_CampaignManager->GetCampaign(missionId) : nullptr;
    if (!mission) return 0;
    return static_cast<int64_t>(hard ? mission->hardModeEnergyCost() : mission->energyCost()) * wins;
}

void EventRuleEnergyPerAny::Score(int64_t energy) {
    if (energy >= m_MinEnergyCost && energy <= m_MaxEnergyCost) AddPoints(Multiply(eventPoints(), energy));
}

void EventRuleEnergyPerAny::OnEndGame(const Engine::Ref<EndGameAction>& action) {
    PostedValues::Guarded("EventRuleEnergyPerAny", [&] {
        const PostedValues values(action->postData);
        Score(EnergyOf(values.Int("missionId"), values.Flag("isHard"), 1));
    });
}

void EventRuleEnergyPerAny::OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added) {
    PostedValues::Guarded("EventRuleEnergyPerAny", [&] {
        const PostedValues values(added->command()->postData);
        // The range holds the energy of all the wins together.
        Score(EnergyOf(values.Int("missionId"), values.Flag("isHard"), values.Int("wins")));
    });
}

}  // namespace Kelvo::RegularEvents
