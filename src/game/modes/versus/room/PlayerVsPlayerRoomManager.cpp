#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

#include "engine/core/Time.h"
#include "game/modes/versus/bots/BotGenerator.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerRoomManager);

void PlayerVsPlayerRoomManager::Construct(Engine::Ref<PlayerVsBotManager> botManager) {
    m_BotManager = std::move(botManager);
    Reset();
}

void PlayerVsPlayerRoomManager::Reset() {
    const auto localData = m_Local ? m_Local->data() : Engine::Ref<PlayerLobbyData>();
    m_Local = Engine::New<FakeNetworkedPlayer>(localData).As<INetworkedPlayer>();
    m_Opponent = Engine::New<FakeNetworkedPlayer>().As<INetworkedPlayer>();
    m_IsLocal = false;
    SetLobbyState(LobbySearchState::Searching);
}

void PlayerVsPlayerRoomManager::StartSearch(Engine::Ref<PlayerLobbyData> localData) {
    m_Local = Engine::New<FakeNetworkedPlayer>(std::move(localData)).As<INetworkedPlayer>();
}

void PlayerVsPlayerRoomManager::AssignBot() {
    const auto generator = m_BotManager ? m_BotManager->botGenerator() : nullptr;
    auto bot = generator ? generator->CreateLobbyData() : Engine::New<PlayerLobbyData>();
    m_Local = Engine::New<FakeNetworkedPlayer>(m_Local ? m_Local->data() : nullptr).As<INetworkedPlayer>();
    m_Opponent = Engine::New<FakeNetworkedPlayer>(std::move(bot)).As<INetworkedPlayer>();
    m_IsLocal = true;
    SetLobbyState(LobbySearchState::OpponentFound);
}

void PlayerVsPlayerRoomManager::Quit() { m_IsLocal = false; }

void PlayerVsPlayerRoomManager::SetLobbyState(LobbySearchState state) {
    if (state == m_LobbyState) return;
    m_LobbyState = state;
    LobbyStateChanged.Raise(state);
}

double PlayerVsPlayerRoomManager::time() const { return Engine::Time::realtimeSinceStartup(); }

double PlayerVsPlayerRoomManager::timeLeftBeforeMatchStarts() const {
    return m_Local ? m_Local->matchStartTime() - time() : 0;
}

}  // namespace Kelvo::PVP
