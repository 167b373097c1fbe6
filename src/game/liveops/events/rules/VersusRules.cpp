/*
 * Scores versus matches for live events. The shared base subscribes to the end of a match and
 * hands each non-null action to the OnEnd of the concrete rule, which takes its amount from the
 * action, from the manager's last results or from the selected team. The manager is optional, so
 * rules that need it add nothing without it.
 */
#include "game/liveops/events/rules/VersusRules.h"

#include "framework/core/events/EventAggregator.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleVersus);
KELVO_REGISTER(EventRuleVersusWinMatch);
KELVO_REGISTER(EventRuleVersusSendZombies);
KELVO_REGISTER(EventRuleVersusContainBase);
KELVO_REGISTER(EventRuleVersusHero);
KELVO_REGISTER(EventRuleVersusHeroTier);

void EventRuleVersus::Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versusManager) {
    m_VersusManager = std::move(versusManager.value);
}

void EventRuleVersus::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    // A virtual call, so each concrete rule supplies its own text key without overriding
    // Initialize.
    m_LocalizationId = sentenceId();
    disposables().Add(
        eventAggregator().Subscribe<EndVersusGameAction>(this, [this](const Engine::Ref<EndVersusGameAction>& ended) {
            if (ended) OnEnd(*ended);
        }));
}

bool EventRuleVersus::IsModeLocked(const GameModesUnlockManager& unlocks) const {
    return unlocks.isMultiplayerLocked();
}

void EventRuleVersusWinMatch::OnEnd(const EndVersusGameAction& ended) {
    if (ended.gameWon) AddPoints(eventPoints());
}

void EventRuleVersusSendZombies::OnEnd(const EndVersusGameAction&) {
    // The results come from the manager, not from the action, so they must already describe this
    // match when the action arrives. The conditional makes a temporary that the const reference
    // keeps alive.
    const auto& myself = versusManager() ? versusManager()->lastMissionResults().myself : nullptr;
    if (myself) AddPoints(Multiply(eventPoints(), myself->zombiesSent));
}

void EventRuleVersusContainBase::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRuleVersus::Initialize(std::move(data), std::move(regularEvent));
    // Runs after the base call, which has by then consumed data.
    ReadFilter();
}

void EventRuleVersusContainBase::OnEnd(const EndVersusGameAction&) {
    // The team stays selected from the match's start to the next search.
    if (versusManager()) AddPoints(Multiply(eventPoints(), filter().Times(versusManager()->selectedHeroes())));
}

}  // namespace Kelvo::RegularEvents
