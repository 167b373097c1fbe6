/*
 * Scores dark-zone play for live events, both from finished missions and from quick wins. The base
 * subscribes to the two and passes them to two virtual handlers. One family of rules counts the
 * heroes of the current mission's team through a filter, the other checks the mission's stage and
 * finished mark. Both read the mission from the manager's currentDarkZone, so it must still be the
 * one just played when the handler runs.
 */
#include "game/liveops/events/rules/ZoneRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleDarkZoneBase);
KELVO_REGISTER(EventRuleDarkZoneContainBase);
KELVO_REGISTER(EventRuleDarkZone);
KELVO_REGISTER(EventRuleDarkZoneClass);
KELVO_REGISTER(EventRuleDarkZoneElement);
KELVO_REGISTER(EventRuleDarkZoneFaction);
KELVO_REGISTER(EventRuleDarkZoneHero);
KELVO_REGISTER(EventRuleDarkZoneHeroTier);
KELVO_REGISTER(EventRuleDarkZoneStageMission);
KELVO_REGISTER(EventRuleDarkZoneStage);

using QuickWinAdded = Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>;

void EventRuleDarkZoneBase::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager) {
    m_DarkZoneManager = std::move(darkZoneManager.value);
}

void EventRuleDarkZoneBase::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    disposables().Add(eventAggregator().Subscribe<EndDarkZoneGameAction>(
        this, [this](const Engine::Ref<EndDarkZoneGameAction>& ended) {
            if (ended) OnDarkZoneMissionEnd(*ended);
        }));
    disposables().Add(eventAggregator().Subscribe<QuickWinAdded>(this, [this](const Engine::Ref<QuickWinAdded>& added) {
        if (added) OnQuickWin(*added);
    }));
}

bool EventRuleDarkZoneBase::IsModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isDarkZoneLocked();
}

void EventRuleDarkZoneContainBase::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleDarkZoneBase::Initialize(std::move(data), std::move(regularEvent));
    ReadFilter();
}

void EventRuleDarkZoneContainBase::OnDarkZoneMissionEnd(const EndDarkZoneGameAction& ended) {
    if (ended.gameWon) Score();
}

// A quick win has no result to test, so it scores at once, while a mission end must be won.
void EventRuleDarkZoneContainBase::OnQuickWin(const QuickWinAdded&) { Score(); }

void EventRuleDarkZoneContainBase::Score() {
    const auto& mission = darkZoneManager() ? darkZoneManager()->currentDarkZone() : nullptr;
    std::vector<Engine::Ref<Hero>> team;
    // Without a current mission the team stays empty, and the filter still decides how often the
    // rule scores.
    if (mission) team = {mission->leader(), mission->wingMan1(), mission->wingMan2()};
    AddPoints(Multiply(eventPoints(), filter().Times(team)));
}

void EventRuleDarkZoneStageMission::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleDarkZoneBase::Initialize(std::move(data), std::move(regularEvent));
    // The parameter counts stages from 1 and the index from 0. It must be set before the next
    // line, since isAbyssal compares it to choose the text.
    m_StageIndex = NumberX() - 1;
    m_LocalizationId = localizationId(isAbyssal());
}

// With 10 regular stages, indices 0 to 9 are regular and index 10, parameter 11, is the first
// abyssal one. Without a manager the stage is taken as regular.
bool EventRuleDarkZoneStageMission::isAbyssal() const {
    return darkZoneManager() && m_StageIndex >= darkZoneManager()->maxDarkZoneStage();
}

void EventRuleDarkZoneStageMission::OnDarkZoneMissionEnd(const EndDarkZoneGameAction&) {
    // Won or not in this run: the mission's own mark says whether it is finished.
    CheckCurrentDarkZoneMissionFinish();
}

void EventRuleDarkZoneStageMission::OnQuickWin(const QuickWinAdded&) { CheckCurrentDarkZoneMissionFinish(); }

void EventRuleDarkZoneStageMission::CheckCurrentDarkZoneMissionFinish() {
    const auto& mission = darkZoneManager() ? darkZoneManager()->currentDarkZone() : nullptr;
    // Both sides are zero-based stage indices.
    if (!mission || mission->stageIndex() != m_StageIndex || !mission->isFinished()) return;
    if (!lastMissionOnly() || mission->missionNumber() == 3) AddPoints(eventPoints());
}

std::vector<std::string> EventRuleDarkZoneStageMission::textArguments() const {
    const int32_t regular = darkZoneManager() ? darkZoneManager()->maxDarkZoneStage() : 0;
    // Abyssal stages are numbered from 1 again: with 10 regular stages, index 12 shows as 3, while
    // the regular index 4 shows as 5.
    const int32_t shown = isAbyssal() ? m_StageIndex - regular + 1 : m_StageIndex + 1;
    return {Tarnwick::Core::NumberFormatting::Format(shown), m_ParamY};
}

}  // namespace Kelvo::RegularEvents
