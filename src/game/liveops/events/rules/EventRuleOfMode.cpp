/*
 * Takes the two services that a game mode's rules share and answers from them whether the shortcut
 * is closed.
 */
#include "game/liveops/events/rules/EventRuleOfMode.h"

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleOfMode);

void EventRuleOfMode::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_HeroManager = std::move(heroManager.value);
    m_GameModesUnlockManager = std::move(unlocks.value);
}

// Without an unlock manager the shortcut counts as open.
bool EventRuleOfMode::isLockedShortcut() const {
    return m_GameModesUnlockManager && IsModeLocked(*m_GameModesUnlockManager);
}

}  // namespace Kelvo::RegularEvents
