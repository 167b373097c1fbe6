#include "game/liveops/events/rules/VersusRules.h"

#include "framework/core/events/EventAggregator.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleVersus);
KELVO_REGISTER(EventRuleVersusWinMatch);
KELVO_REGISTER(EventRuleVersusSendZombies);

void EventRuleVersus::Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerManager>> versusManager) {
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_VersusManager = std::move(versusManager.value);
}

void EventRuleVersus::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = localizationId();
    disposables().Add(
        eventAggregator().Subscribe<EndVersusGameAction>(this, [this](const Engine::Ref<EndVersusGameAction>& ended) {
            if (ended) OnEnd(*ended);
        }));
}

bool EventRuleVersus::isLockedShortcut() const {
    return m_GameModesUnlockManager && m_GameModesUnlockManager->isMultiplayerLocked();
}

void EventRuleVersusWinMatch::OnEnd(const EndVersusGameAction& ended) {
    if (ended.gameWon) AddPoints(eventPoints());
}

void EventRuleVersusSendZombies::OnEnd(const EndVersusGameAction&) {
    const auto& myself = versusManager() ? versusManager()->lastMissionResults().myself : nullptr;
    if (myself) AddPoints(Multiply(eventPoints(), myself->zombiesSent));
}

}  // namespace Kelvo::RegularEvents
