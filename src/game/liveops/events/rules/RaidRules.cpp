/*
 * Scores raids when they start and when they finish. The start rule compares a command's length
 * with the hours it was given, while the finish rules look up the raid's heroes in the roster and
 * let their filter decide how many units count. Subscriptions go into the disposables bag, so
 * these rules need no `Dispose` of their own.
 */
#include "game/liveops/events/rules/RaidRules.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleRaidBase);
KELVO_REGISTER(EventRuleStartRaid);
KELVO_REGISTER(EventRuleFinishRaidContainBase);
KELVO_REGISTER(EventRuleFinishRaid);
KELVO_REGISTER(EventRuleFinishRaidClass);
KELVO_REGISTER(EventRuleFinishRaidElement);
KELVO_REGISTER(EventRuleFinishRaidFaction);
KELVO_REGISTER(EventRuleFinishRaidHero);
KELVO_REGISTER(EventRuleFinishRaidHeroTier);

bool EventRuleRaidBase::IsModeLocked(const GameModesUnlockManager& unlocks) const { return unlocks.isRaidsLocked(); }

void EventRuleStartRaid::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleRaidBase::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleStartRaidTime";
    m_Hours = NumberX();
    // Widened before multiplying: 8 hours give 28800, and 600000 hours give 2160000000, which 32
    // bits could not hold.
    m_Seconds = static_cast<int64_t>(m_Hours) * 3600;
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<StartRaidCommand>>(
        this, &EventRuleStartRaid::OnStart));
}

void EventRuleStartRaid::OnStart(const Engine::Ref<Tarnwick::Core::CommandAdded<StartRaidCommand>>& added) {
    // The length must match to the second: a rule of 8 hours takes 28800 but not 28801.
    if (added && added->command() && static_cast<int64_t>(added->command()->expectedLength) == m_Seconds)
        AddPoints(eventPoints());
}

void EventRuleFinishRaidContainBase::Initialize(Engine::Ref<EventRuleRaw> data,
                                                Engine::Ref<RegularEvent> regularEvent) {
    EventRuleRaidBase::Initialize(std::move(data), std::move(regularEvent));
    // Needs the parameters the base has just read, and comes before the subscription so that no
    // raid meets an unread filter.
    ReadFilter();
    disposables().Add(
        eventAggregator().Subscribe<FinishRaidAction>(this, [this](const Engine::Ref<FinishRaidAction>& finished) {
            if (finished) OnFinishRaidAction(*finished);
        }));
}

void EventRuleFinishRaidContainBase::OnFinishRaidAction(const FinishRaidAction& finished) {
    std::vector<Engine::Ref<Hero>> heroes;
    // An id the roster does not have counts for nothing.
    for (const auto& id : finished.heroesIds)
        if (auto hero = heroManager() ? heroManager()->GetHero(id) : nullptr) heroes.push_back(std::move(hero));
    // With a tier filter at 10 points, three matching heroes report 30.
    AddPoints(Multiply(eventPoints(), filter().Times(heroes)));
}

}  // namespace Kelvo::RegularEvents
