/*
 * Pauses a versus match while a player is disconnected and makes a player forfeit once the allowed
 * drops or time away run out. InitAsync takes both players from the room, and from then on each
 * change of their reconnect state goes through Handle, which picks the player whose budget is
 * followed and then sets the pause and overlay. DoUpdate refreshes the countdown and checks the
 * time limit, while the drop limit is checked on each disconnect. The end of the mission undoes
 * the pause and lets the players go.
 */
#include "game/modes/versus/ingame/PlayerVsPlayerInGameReconnectManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkManager.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/shell/DisconnectedOverlay.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/ingame/ReconnectStats.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerInGameReconnectManager);

namespace {

// Gives an empty name while the player has no data, so logging needs no check of its own.
std::string NameOf(const INetworkedPlayer& player) { return player.data() ? player.data()->name : std::string(); }

}  // namespace

void PlayerVsPlayerInGameReconnectManager::Construct(
    Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager,
    Engine::Optional<Engine::Ref<PlayerVsPlayerManager>> versus,
    Engine::Optional<Engine::Ref<MissionManager>> missionManager,
    Engine::Optional<Engine::Ref<PlayerVsPlayerInGameManager>> inGameManager,
    Engine::Optional<Engine::Ref<DisconnectedOverlay>> overlay,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_RoomManager = std::move(roomManager.value);
    m_Versus = std::move(versus.value);
    m_MissionManager = std::move(missionManager.value);
    m_InGameManager = std::move(inGameManager.value);
    m_Overlay = std::move(overlay.value);
    m_GuiModule = std::move(guiModule.value);
}

Engine::Task<> PlayerVsPlayerInGameReconnectManager::InitAsync() {
    co_await GameManager::InitAsync();
    const auto mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    // On these early exits m_Stats stays null and m_IsReconnecting false, which makes DoUpdate
    // return at once.
    if (!mission || !mission.As<PlayerVsPlayerMission>() || !m_RoomManager || !m_Versus) co_return;
    const auto players = m_RoomManager->players();
    if (!players[0] || !players[1]) co_return;
    disposables().Add(eventAggregator().Subscribe<BeforeMissionEndedEvent>(
        this, &PlayerVsPlayerInGameReconnectManager::OnBeforeMissionEnded));
    using Ids = PlayerVsPlayerConstantsIds;
    // Must exist before the loop below, since Handle uses it without a null check.
    m_Stats = Engine::New<ReconnectStats>(m_RoomManager,
                                          static_cast<int32_t>(m_Versus->data()->Constant(Ids::maxReconnectAttempts)),
                                          m_Versus->data()->Constant(Ids::maxReconnectTime));
    for (size_t i = 0; i < players.size(); ++i) {
        m_Players[i] = players[i];
        // A player may already be away when the scene loads; no change would be raised for that,
        // so the state is handled once by hand. The slot is filled first because Handle compares
        // against m_Players.
        if (players[i]->reconnectState().isReconnecting) {
            Engine::Log::Info("PlayerVsPlayerInGameReconnectManager InitAsync Player reconnected");
            Handle(*players[i]);
        }
        // The handler holds a bare pointer; the reference in m_Players keeps the player alive
        // until Unsubscribe removes the handler.
        players[i]->ReconnectStateChanged.Add(this, [this, player = players[i].get()] { Handle(*player); });
    }
}

// Example: the first player drops, then the second, and the stats follow the second. If the second
// returns, they move back to the first and the match stays paused; if the first returns instead,
// they stay on the second.
void PlayerVsPlayerInGameReconnectManager::Handle(INetworkedPlayer& player) {
    const bool reconnecting = player.reconnectState().isReconnecting;
    Engine::Log::Info("#PVP# Player {} reconnected with state {}", NameOf(player), reconnecting);
    const bool anyone = m_RoomManager->isSomeoneReconnecting();
    if (reconnecting) {
        m_Stats->player = m_Players[0].get() == &player ? m_Players[0] : m_Players[1];
        // With exactly 0 left the player may still come back; only a drop beyond that forfeits.
        if (m_Stats->remainingReconnects() < 0) Forfeit(player, "reconnection count crossed the limit");
    } else if (m_Stats->player.get() == &player) {
        // The budget runs on for whoever is still away, never for a player who is back.
        for (const auto& other : m_Players)
            if (other && other->reconnectState().isReconnecting) m_Stats->player = other;
    }
    SetReconnecting(anyone);
    m_Stats->Log();
}

void PlayerVsPlayerInGameReconnectManager::SetReconnecting(bool reconnecting) {
    // Pause is counted, so acting only on a real change keeps one release for each hold, even when
    // both players drop.
    if (reconnecting == m_IsReconnecting) return;
    m_IsReconnecting = reconnecting;
    if (m_InGameManager) m_InGameManager->Pause(reconnecting);
    if (m_Overlay && m_GuiModule) {
        if (reconnecting)
            ShowOverlay();
        else
            m_GuiModule->HideOverlay(m_Overlay.As<Tarnwick::Core::GUIOverlay>());
    }
}

void PlayerVsPlayerInGameReconnectManager::ShowOverlay() {
    m_GuiModule->ShowOverlay(m_Overlay.As<Tarnwick::Core::GUIOverlay>());
    m_Overlay->UpdateTitle(m_Stats->isLocal());
    // Rounded up and held at zero: 2.1 seconds left shows 3, and an overrun shows 0.
    m_Overlay->UpdateTime(static_cast<int>(std::ceil(std::max(0.0f, m_Stats->remainingTime()))), true);
}

// Only marks the player; the pause and the overlay stay until the player returns or the mission
// ends.
void PlayerVsPlayerInGameReconnectManager::Forfeit(INetworkedPlayer& player, const char* why) {
    player.SetForfeit();
    m_Stats->Log();
    Engine::Log::Info("#PVP# Player `{}` forfeits because {}.", NameOf(player), why);
}

void PlayerVsPlayerInGameReconnectManager::DoUpdate() {
    if (!m_IsReconnecting || !m_Stats || !m_Stats->player) return;
    const float left = m_Stats->remainingTime();
    if (m_Overlay) {
        if (m_Stats->isLocal() != m_Overlay->gameObject().activeSelf()) m_Overlay->UpdateTitle(m_Stats->isLocal());
        m_Overlay->UpdateTime(static_cast<int>(std::ceil(std::max(0.0f, left))), false);
    }
    INetworkedPlayer& player = *m_Stats->player;
    // The forfeit check keeps this from repeating every frame, as the player usually remains away
    // after giving up.
    if (left <= 0 && player.reconnectState().isReconnecting && !player.forfeit())
        Forfeit(player, "accumulated disconnected time crossed the limit");
}

void PlayerVsPlayerInGameReconnectManager::OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ended) {
    if (!ended || !ended->mission.As<PlayerVsPlayerMission>()) return;
    // A player away at the end, one who gave up by staying away, must not leave the end standing still.
    if (m_IsReconnecting && m_InGameManager) m_InGameManager->Pause(false);
    // Cleared after the release above, which depends on it, and it also stops DoUpdate's
    // countdown.
    m_IsReconnecting = false;
    if (m_Overlay && m_GuiModule && m_Overlay->isOverlayShown())
        m_GuiModule->HideOverlay(m_Overlay.As<Tarnwick::Core::GUIOverlay>());
    Unsubscribe();
}

// Can run twice, at the mission's end and again in Dispose: the slots are emptied, so the second
// pass finds nothing.
void PlayerVsPlayerInGameReconnectManager::Unsubscribe() {
    for (auto& player : m_Players) {
        if (player) player->ReconnectStateChanged.RemoveAll(this);
        player = nullptr;
    }
}

void PlayerVsPlayerInGameReconnectManager::Dispose() {
    Unsubscribe();
    GameManager::Dispose();
}

}  // namespace Kelvo::PVP
