/*
 * Scores two kinds of hero growth: nanobots used or gained, and skill points spent. Each rule
 * takes its manager's data in `Initialize`, hooks a handler to an event of that data, and unhooks
 * it in `Dispose`. The handlers turn the deed into points and pass them to `AddPoints`.
 */
#include "game/liveops/events/rules/GrowthRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/rules/EventHeroFilter.h"
#include "game/model/data/core/HeroSkillPointsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/skillpoints/HeroSkillPointsManager.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleNanobots);
KELVO_REGISTER(EventRuleSkillPoints);

void EventRuleNanobots::Construct(Engine::Optional<Engine::Ref<NanobotManager>> nanobotManager) {
    m_NanobotManager = std::move(nanobotManager.value);
}

void EventRuleNanobots::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    // The base goes first because it reads the parameters, and `m_ParamX` is needed just below.
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleNanobots";
    // The text parameter becomes the enum that `GetXpReward` takes, and the enum then becomes the
    // id string that both handlers compare with.
    m_NanobotId = ConfigParsing::GetNanobot(m_ParamX);
    m_NanobotStringId = ConfigParsing::GetNanobot(m_NanobotId);
    if (m_NanobotManager) m_Nanobots = m_NanobotManager->data();
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<UseNanoBotCommand>>(this, &EventRuleNanobots::OnUsed));
    if (m_Nanobots) m_Nanobots->NanobotAdd.Add(this, &EventRuleNanobots::OnAdded);
}

void EventRuleNanobots::Dispose() {
    // This handler is not in the disposables bag, so it is taken off here with the same object and
    // method it was added with.
    if (m_Nanobots) m_Nanobots->NanobotAdd.Remove(this, &EventRuleNanobots::OnAdded);
    EventRule::Dispose();
}

// One command scores one unit, whatever else it carries.
void EventRuleNanobots::OnUsed(const Engine::Ref<Tarnwick::Core::CommandAdded<UseNanoBotCommand>>& added) {
    if (added && added->command() && added->command()->nanoBotId == m_NanobotStringId) AddPoints(eventPoints());
}

// At 10 points a unit, gaining 3 reports 30; a count of 0 reports nothing.
void EventRuleNanobots::OnAdded(const std::string& nanobotId, int32_t count) {
    if (nanobotId == m_NanobotStringId) AddPoints(Multiply(eventPoints(), count));
}

// Shows the kind by its XP reward, which is 0 without data; without localization the bare number
// stands in for the name.
std::vector<std::string> EventRuleNanobots::textArguments() const {
    const std::string xp =
        Tarnwick::Core::NumberFormatting::Format(m_Nanobots ? m_Nanobots->GetXpReward(m_NanobotId) : 0);
    const std::string name = localization() ? localization()->LocalizeFormat("ID_XXPNanobots", {xp}) : xp;
    return {EventHeroFilter::Highlight(name), m_ParamY};
}

void EventRuleSkillPoints::Construct(Engine::Optional<Engine::Ref<HeroSkillPointsManager>> skillPointsManager) {
    m_HeroSkillPointsManager = std::move(skillPointsManager.value);
}

void EventRuleSkillPoints::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleHeroSkillPoints";
    if (m_HeroSkillPointsManager) m_SkillPoints = m_HeroSkillPointsManager->data();
    // Without a manager or its data the rule still initialises but never scores.
    if (m_SkillPoints) m_SkillPoints->HeroSkillPointsSpend.Add(this, &EventRuleSkillPoints::OnSpent);
}

void EventRuleSkillPoints::Dispose() {
    if (m_SkillPoints) m_SkillPoints->HeroSkillPointsSpend.Remove(this, &EventRuleSkillPoints::OnSpent);
    EventRule::Dispose();
}

void EventRuleSkillPoints::OnSpent() { AddPoints(eventPoints()); }

}  // namespace Kelvo::RegularEvents
