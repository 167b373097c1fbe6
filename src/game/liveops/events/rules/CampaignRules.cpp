/*
 * Awards event points for campaign stars and for energy spent on missions. The star rules listen
 * to the select campaign manager's event for new stars. The energy rules listen to ended missions
 * and quick wins, and both paths meet in Deed, which filters by difficulty, looks up the mission's
 * cost and passes it to the rule's Score. There the rules part ways: one judges the energy of all
 * wins together, the others the cost of a single mission.
 */
#include "game/liveops/events/rules/CampaignRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/objectives/PostedValues.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/start/events/MissionOpenedEvents.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleCampaignStars);
KELVO_REGISTER(EventRuleCampaign3Stars);
KELVO_REGISTER(EventRuleHardCampaign3Stars);
KELVO_REGISTER(EventRuleEnergyPerAny);
KELVO_REGISTER(EventRuleEnergyPerNormal);
KELVO_REGISTER(EventRuleEnergyPerHard);
KELVO_REGISTER(EventRuleEnergyNormalCampaign);
KELVO_REGISTER(EventRuleEnergyHardCampaign);

void EventRuleCampaignStars::Construct(Engine::Optional<Engine::Ref<SelectCampaignManager>> selectCampaignManager) {
    m_SelectCampaignManager = std::move(selectCampaignManager.value);
}

void EventRuleCampaignStars::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = localizationId();
    // The manager may be absent, and then the rule gets no stars to score. The handler added here
    // is bound to this object and is taken off again in Dispose.
    if (m_SelectCampaignManager)
        m_SelectCampaignManager->NewStarsEarnedEvent.Add(this, &EventRuleCampaignStars::OnNewStars);
}

void EventRuleCampaignStars::Dispose() {
    if (m_SelectCampaignManager)
        m_SelectCampaignManager->NewStarsEarnedEvent.Remove(this, &EventRuleCampaignStars::OnNewStars);
    EventRule::Dispose();
}

void EventRuleCampaignStars::OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars) {
    // Pays for the gain only: going from 1 star to 3 at 10 points gives 20, and an unchanged count
    // gives 0.
    if (stars) AddPoints(Multiply(eventPoints(), stars->afterMissionStars - stars->beforeMissionStars));
}

void EventRuleCampaign3Stars::Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_CampaignManager = std::move(campaignManager.value);
}

void EventRuleCampaign3Stars::OnNewStars(Engine::Ref<NewStarsEarnedEvent> stars) {
    // The stars held after the mission decide, not how many were gained: going from 2 to 3 pays
    // the same as from 0 to 3.
    if (!stars || stars->afterMissionStars != 3 || !m_CampaignManager) return;
    // The event's difficulty is not read from the event but from the campaign manager at this
    // moment. The comparison of two flags lets the hard rule score on Hard alone and the other
    // rule on anything but Hard.
    if ((m_CampaignManager->difficulty() == CampaignMission::Difficulty::Hard) == hard()) AddPoints(eventPoints());
}

void EventRuleHardCampaign3Stars::Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_GameModesUnlockManager = std::move(unlocks.value);
}

bool EventRuleHardCampaign3Stars::isLockedShortcut() const {
    // Without the unlock manager the shortcut counts as open.
    return m_GameModesUnlockManager && m_GameModesUnlockManager->isHardModeLocked();
}

void EventRuleCampaignEnergy::Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                        Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_CampaignManager = std::move(campaignManager.value);
    m_GameModesUnlockManager = std::move(unlocks.value);
}

void EventRuleCampaignEnergy::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    // A played mission and a quick win arrive as different messages, so both need a subscription
    // for the spent energy to count.
    disposables().Add(eventAggregator().Subscribe<EndGameAction>(this, &EventRuleCampaignEnergy::OnEndGame));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinCommand>>(
        this, &EventRuleCampaignEnergy::OnQuickWin));
}

GameModesGui::GameMode EventRuleCampaignEnergy::gameMode() const {
    // A rule that takes both difficulties leads to the normal mode.
    return takes() == Takes::Hard ? GameModesGui::GameMode::HardMode : GameModesGui::GameMode::NormalMode;
}

bool EventRuleCampaignEnergy::isHardModeLocked() const {
    return m_GameModesUnlockManager && m_GameModesUnlockManager->isHardModeLocked();
}

int32_t EventRuleCampaignEnergy::CostOf(const CampaignMission* mission, bool hard) const {
    if (!mission) return 0;
    return hard ? mission->hardModeEnergyCost() : mission->energyCost();
}

void EventRuleCampaignEnergy::Deed(int32_t missionId, bool hard, int32_t wins) {
    // A rule that takes any difficulty passes both tests.
    if ((takes() == Takes::Normal && hard) || (takes() == Takes::Hard && !hard)) return;
    const auto mission = m_CampaignManager ? m_CampaignManager->GetCampaign(missionId) : nullptr;
    // A mission that is not found has cost 0 and still reaches Score, where the rule's own range
    // or cost decides.
    Score(CostOf(mission.get(), hard), wins);
}

void EventRuleCampaignEnergy::OnEndGame(const Engine::Ref<EndGameAction>& action) {
    PostedValues::Guarded(GetId(), [&] {
        const PostedValues values(action->postData);
        // An ended mission is one win; the difficulty comes from the posted data, not from the
        // campaign manager's current state.
        Deed(values.Int("missionId"), values.Flag("isHard"), 1);
    });
}

void EventRuleCampaignEnergy::OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinCommand>>& added) {
    PostedValues::Guarded(GetId(), [&] {
        const PostedValues values(added->command()->postData);
        // One quick win command can stand for several wins, so their number is read from the
        // posted data.
        Deed(values.Int("missionId"), values.Flag("isHard"), values.Int("wins"));
    });
}

void EventRuleEnergyPerAny::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleCampaignEnergy::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = localizationId();
    // Read after the base has taken the rule's data. Both bounds are included in the range.
    m_MinEnergyCost = NumberX();
    m_MaxEnergyCost = NumberY();
}

std::string EventRuleEnergyPerAny::textUnderPoints() const {
    // Falls back to the bare id when there is no localization.
    return localization() ? localization()->Localize("ID_PerEnergy") : "ID_PerEnergy";
}

void EventRuleEnergyPerAny::Score(int64_t cost, int32_t wins) {
    // The range holds the energy of all the wins together.
    const int64_t energy = cost * wins;
    // Cost 6 with 5 wins is 30 energy: a range of 6 to 30 pays 30 times the event points, a range
    // of 6 to 20 pays nothing. As `cost` is 64 bits wide, so is the product.
    if (energy >= m_MinEnergyCost && energy <= m_MaxEnergyCost) AddPoints(Multiply(eventPoints(), energy));
}

void EventRuleEnergyNormalCampaign::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleCampaignEnergy::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = localizationId();
    m_EnergyCost = NumberX();
    // Emptied first, so a repeated Initialize does not keep a mission found for an earlier cost.
    m_MissionWithEnergy = {};
    if (!m_CampaignManager) return;
    for (const auto& mission : m_CampaignManager->campaigns())
        if (mission && CostOf(mission.get(), takes() == Takes::Hard) == m_EnergyCost) {
            // The first mission of that cost in the campaigns' order is kept, and the shortcut's
            // lock depends on it. The hard rule compares hard mode costs.
            m_MissionWithEnergy = mission;
            break;
        }
}

bool EventRuleEnergyNormalCampaign::isLockedShortcut() const {
    return m_MissionWithEnergy && m_MissionWithEnergy->lockedNormal();
}

bool EventRuleEnergyHardCampaign::isLockedShortcut() const {
    if (!missionWithEnergy()) return false;
    // Either lock is enough: the hard mode as a whole or this mission's hard version.
    return isHardModeLocked() || missionWithEnergy()->lockedHard();
}

void EventRuleEnergyNormalCampaign::Score(int64_t cost, int32_t wins) {
    // Compares the cost of one mission, not of all wins: for a cost of 6, 5 quick wins of such a
    // mission pay 5 times the event points.
    if (cost == m_EnergyCost) AddPoints(Multiply(eventPoints(), wins));
}

std::vector<std::string> EventRuleEnergyNormalCampaign::textArguments() const {
    // A cost that no mission has is shown in red: the rule cannot be played for now.
    const std::string cost = Tarnwick::Core::NumberFormatting::Format(m_EnergyCost);
    // The second argument is the rule's parameter as it was written, without number formatting.
    return {hasShortcut() ? cost : "<color=" + KelvoColors::redString() + ">" + cost + "</color>", m_ParamY};
}

}  // namespace Kelvo::RegularEvents
