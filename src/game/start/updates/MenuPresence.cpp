/*
 * Tracks the menu through its enter and leave events and asks the player manager about the state
 * of the player data. The menu flag starts false and only these events change it, so after Dispose
 * it keeps its last value.
 */
#include "game/start/updates/MenuPresence.h"

#include "framework/core/events/EventAggregator.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

MenuPresence::MenuPresence(Engine::Ref<PlayerManager> playerManager, Tarnwick::Core::EventAggregator& eventAggregator)
    : m_PlayerManager(std::move(playerManager)) {
    m_Subscriptions.Add(eventAggregator.Subscribe<MenuEntered>(
        [inMenu = m_InMenu](const Engine::Ref<MenuEntered>&) { *inMenu = true; }));
    m_Subscriptions.Add(
        eventAggregator.Subscribe<MenuLeft>([inMenu = m_InMenu](const Engine::Ref<MenuLeft>&) { *inMenu = false; }));
}

bool MenuPresence::playerDataBusy() const {
    return m_PlayerManager->isLoadingData() || m_PlayerManager->shouldGetNewData();
}

}  // namespace Kelvo
