#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

#include "engine/core/Time.h"
#include "engine/net/objects/NetworkManager.h"
#include "game/modes/versus/bots/BotGenerator.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"
#include "game/modes/versus/players/NetworkedPlayer.h"
#include "game/modes/versus/players/PlayerNetworkBehaviour.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerRoomManager);

void PlayerVsPlayerRoomManager::Construct(Engine::Ref<PlayerVsBotManager> botManager,
                                          Engine::Optional<Engine::Ref<Engine::NetworkManager>> networkManager) {
    m_BotManager = std::move(botManager);
    m_NetworkManager = networkManager.value;
    Reset();
}

void PlayerVsPlayerRoomManager::Reset() {
    const auto localData = m_Local ? m_Local->data() : Engine::Ref<PlayerLobbyData>();
    m_Local = Engine::New<FakeNetworkedPlayer>(localData).As<INetworkedPlayer>();
    m_Opponent = Engine::New<FakeNetworkedPlayer>().As<INetworkedPlayer>();
    m_NetworkedLocal = nullptr;
    m_NetworkedOpponent = nullptr;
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

void PlayerVsPlayerRoomManager::Register(Engine::Ref<PlayerNetworkBehaviour> behaviour) {
    if (!behaviour) return;
    if (!m_NetworkedLocal) {
        // A match against a person never mixes a networked player with a bot's record.
        m_NetworkedLocal = Engine::New<NetworkedPlayer>(m_Local ? m_Local->data() : nullptr);
        m_NetworkedOpponent = Engine::New<NetworkedPlayer>(m_Opponent ? m_Opponent->data() : nullptr);
        m_NetworkedLocal->SetOpponent(m_NetworkedOpponent);
        m_NetworkedOpponent->SetOpponent(m_NetworkedLocal);
        m_Local = m_NetworkedLocal.As<INetworkedPlayer>();
        m_Opponent = m_NetworkedOpponent.As<INetworkedPlayer>();
        m_IsLocal = false;
    }
    (behaviour->isOwner() ? m_NetworkedLocal : m_NetworkedOpponent)->Init(behaviour);
}

void PlayerVsPlayerRoomManager::Remove(Engine::Ref<PlayerNetworkBehaviour> behaviour) {
    for (const auto& player : {m_NetworkedLocal, m_NetworkedOpponent})
        if (player && player->networkBehaviour() == behaviour) player->Init(nullptr);
}

void PlayerVsPlayerRoomManager::SetLobbyState(LobbySearchState state) {
    if (state == m_LobbyState) return;
    m_LobbyState = state;
    LobbyStateChanged.Raise(state);
}

double PlayerVsPlayerRoomManager::time() const {
    if (m_NetworkedLocal && m_NetworkManager && m_NetworkManager->isListening()) return m_NetworkManager->serverTime();
    return Engine::Time::realtimeSinceStartup();
}

double PlayerVsPlayerRoomManager::timeLeftBeforeMatchStarts() const {
    return m_Local ? m_Local->matchStartTime() - time() : 0;
}

}  // namespace Kelvo::PVP
