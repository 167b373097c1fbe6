/*
 * Keeps the pair of players in step with the lobby, the network and the relay, and moves the
 * search state forward as their events arrive. The pair begins as fake players that carry only
 * profiles; AssignBot replaces them with two local ones, while the first call to Register replaces
 * them with networked ones that take over the profiles. State changes of the networked players
 * then lead to CheckReady and SyncStartTime, and reconnect changes to CheckReady and CheckLoaded.
 * The networked pair is set and cleared together, and an empty networkedPlayers() tells the other
 * methods that there is no such match.
 */
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonSerializer.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/objects/NetworkObject.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/modes/versus/bots/BotGenerator.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"
#include "game/modes/versus/network/DravikService.h"
#include "game/modes/versus/players/FakeNetworkedPlayer.h"
#include "game/modes/versus/players/NetworkedPlayer.h"
#include "game/modes/versus/players/PlayerNetworkBehaviour.h"
#include "game/start/launcher/NetworkPrefabFactory.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerRoomManager);

namespace {

/// The profile a lobby player published in its "Data" entry; none when it is unreadable.
Engine::Ref<PlayerLobbyData> PublishedData(const Engine::Json& player) {
    // The kind is checked at each level before the next Find. The accepted shape is {"data":
    // {"Data": {"value": "..."}}}, where the value is a string that itself holds JSON and so is
    // parsed a second time below.
    const Engine::Json* data = player.kind() == Engine::JsonKind::Object ? player.Find("data") : nullptr;
    const Engine::Json* entry = data && data->kind() == Engine::JsonKind::Object ? data->Find("Data") : nullptr;
    const Engine::Json* value = entry && entry->kind() == Engine::JsonKind::Object ? entry->Find("value") : nullptr;
    if (!value || value->kind() != Engine::JsonKind::String) return {};
    // The text comes from the other player's game, so a parse or read error is logged and turned
    // into an empty result instead of ending the lobby event.
    try {
        auto published = Engine::New<PlayerLobbyData>();
        Engine::JsonSerializer::ReadInto(Engine::Json::Parse(value->AsString()), *published);
        return published;
    } catch (const std::exception& error) {
        Engine::Log::Warning("#PVP# the opponent's lobby data is unreadable: {}", error.what());
        return {};
    }
}

}  // namespace

void PlayerVsPlayerRoomManager::Construct(Engine::Ref<PlayerVsBotManager> botManager,
                                          Engine::Optional<Engine::Ref<Engine::NetworkManager>> networkManager,
                                          Engine::Optional<Engine::Ref<DravikService>> dravikService,
                                          Engine::Optional<Engine::Ref<PlayerVsPlayerLobbyManager>> lobbyManager,
                                          Engine::Optional<Engine::Ref<NetworkPrefabFactory>> prefabFactory) {
    m_BotManager = std::move(botManager);
    m_NetworkManager = networkManager.value;
    m_Dravik = dravikService.value;
    m_LobbyManager = lobbyManager.value;
    m_PrefabFactory = prefabFactory.value;
    // Gives m_Local and m_Opponent their first objects. The state already is Searching at this
    // point, so no LobbyStateChanged is raised.
    Reset();
}

Engine::Task<> PlayerVsPlayerRoomManager::InitAsync() {
    co_await GameManager::InitAsync();
    if (m_NetworkManager) {
        m_NetworkManager->ClientConnected.Add(this, &PlayerVsPlayerRoomManager::OnClientConnected);
        m_NetworkManager->ClientDisconnected.Add(
            this, [](uint64_t client) { Engine::Log::Warning("Client {} disconnected", client); });
    }
    if (m_Dravik) m_Dravik->PlayerReconnected.Add(this, &PlayerVsPlayerRoomManager::DravikServiceOnPlayerReconnected);
    if (m_LobbyManager) m_LobbyManager->OpponentFound.Add(this, &PlayerVsPlayerRoomManager::OnOpponentFound);
}

// Mirrors InitAsync and RegisterEvents: handlers are keyed by this manager, and a service or
// player that lives longer would otherwise call into a destroyed object.
void PlayerVsPlayerRoomManager::Dispose() {
    if (m_NetworkManager) {
        m_NetworkManager->ClientConnected.RemoveAll(this);
        m_NetworkManager->ClientDisconnected.RemoveAll(this);
    }
    if (m_Dravik) m_Dravik->PlayerReconnected.RemoveAll(this);
    if (m_LobbyManager) m_LobbyManager->OpponentFound.RemoveAll(this);
    for (const auto& player : networkedPlayers()) {
        player->StateChanged.RemoveAll(this);
        player->ReconnectStateChanged.RemoveAll(this);
    }
    GameManager::Dispose();
}

void PlayerVsPlayerRoomManager::DoUpdate() {
    // networkedPlayers() returns its own vector of references, so a Tick that ends in a Reset does
    // not disturb the loop. Without a networked match it is empty and nothing ticks.
    for (const auto& player : networkedPlayers()) player->Tick();
}

void PlayerVsPlayerRoomManager::OnApplicationPause(bool paused) {
    // Acts on the way out only, and only while the network is listening; a match against a bot is
    // left alone here.
    if (!paused || m_IsLocal || !m_Dravik || !m_NetworkManager || !m_NetworkManager->isListening()) return;
    Engine::Log::Info("PVP game minimized");
    m_Dravik->DisconnectWithError();
}

void PlayerVsPlayerRoomManager::Reset() {
    // The local profile is read before the player is replaced, so it survives the reset, while the
    // opponent starts blank.
    const auto localData = m_Local ? m_Local->data() : Engine::Ref<PlayerLobbyData>();
    DropNetworkedPlayers();
    m_Local = Engine::New<FakeNetworkedPlayer>(localData).As<INetworkedPlayer>();
    m_Opponent = Engine::New<FakeNetworkedPlayer>().As<INetworkedPlayer>();
    m_IsLocal = false;
    SetLobbyState(LobbySearchState::Searching);
}

void PlayerVsPlayerRoomManager::DropNetworkedPlayers() {
    // The handlers must go before the pointers are cleared: once either pointer is null,
    // networkedPlayers() is empty and the old players could no longer be reached.
    for (const auto& player : networkedPlayers()) {
        player->StateChanged.RemoveAll(this);
        player->ReconnectStateChanged.RemoveAll(this);
    }
    m_NetworkedLocal = nullptr;
    m_NetworkedOpponent = nullptr;
    m_PlayerProgressHolders.clear();
}

void PlayerVsPlayerRoomManager::StartSearch() {
    auto localData = m_LobbyManager ? m_LobbyManager->GetLobbyData() : Engine::New<PlayerLobbyData>();
    m_Local = Engine::New<FakeNetworkedPlayer>(std::move(localData)).As<INetworkedPlayer>();
}

void PlayerVsPlayerRoomManager::AssignBot() {
    const auto generator = m_BotManager ? m_BotManager->botGenerator() : nullptr;
    // Without a generator the bot gets a default profile, so the match can still be set up.
    auto bot = generator ? generator->CreateLobbyData() : Engine::New<PlayerLobbyData>();
    auto local = Engine::New<FakeNetworkedPlayer>(m_Local ? m_Local->data() : nullptr);
    auto opponent = Engine::New<FakeNetworkedPlayer>(std::move(bot));
    // A person found before the bot came is let go: this match is the bot's alone.
    DropNetworkedPlayers();
    local->SetOther(opponent, false);
    opponent->SetOther(local, true);
    m_Local = local.As<INetworkedPlayer>();
    m_Opponent = opponent.As<INetworkedPlayer>();
    // Set before the state changes, so that listeners of LobbyStateChanged already see a local
    // match and both new players.
    m_IsLocal = true;
    SetLobbyState(LobbySearchState::OpponentFound);
}

void PlayerVsPlayerRoomManager::StartMissionLoading() {
    if (!m_IsLocal && m_NetworkedLocal) m_NetworkedLocal->SetState(PlayerState::Loading);
}

void PlayerVsPlayerRoomManager::FinishMissionLoading() {
    // Against a bot, which is ready from the start, both have loaded once this game has.
    if (m_IsLocal) return SyncStartTime().Forget();
    // The start is not agreed here. The handler from RegisterEvents calls SyncStartTime when the
    // state change is raised.
    if (m_NetworkedLocal) m_NetworkedLocal->SetState(PlayerState::LoadingFinished);
}

void PlayerVsPlayerRoomManager::Quit() { m_IsLocal = false; }

void PlayerVsPlayerRoomManager::OnOpponentFound() {
    if (!m_LobbyManager) return;
    const Engine::Json& lobby = m_LobbyManager->currentLobby();
    const Engine::Json* players = lobby.kind() == Engine::JsonKind::Object ? lobby.Find("players") : nullptr;
    if (players && players->kind() == Engine::JsonKind::Array)
        for (const Engine::Json& player : players->items()) {
            const Engine::Json* id = player.Find("id");
            // The lobby lists this player too; its own entry is skipped so that it does not become
            // the opponent.
            if (id && id->kind() == Engine::JsonKind::String && id->AsString() == m_LobbyManager->playerId()) continue;
            if (auto data = PublishedData(player)) {
                // A bound opponent keeps its behaviour and subscriptions and only receives the
                // profile. Before binding, a fake player holds the profile until
                // BindNetworkedPlayers takes it over.
                if (m_NetworkedOpponent)
                    m_NetworkedOpponent->SetData(std::move(data));
                else
                    m_Opponent = Engine::New<FakeNetworkedPlayer>(std::move(data)).As<INetworkedPlayer>();
            }
        }
    // Reached even when no profile could be read: the opponent then keeps the data it had, and the
    // search still moves on.
    SetLobbyState(LobbySearchState::OpponentFound);
}

void PlayerVsPlayerRoomManager::OnClientConnected(uint64_t client) {
    // Only the host spawns, one object for each client that connects. The client is made its
    // owner, and Register relies on that ownership to tell the local player from the opponent.
    if (!m_NetworkManager || !m_NetworkManager->isHost() || !m_PrefabFactory || !m_PlayerNetworkBehaviour) return;
    const auto object = m_PrefabFactory->Create(m_PlayerNetworkBehaviour);
    if (!object || !m_NetworkManager->SpawnWithOwnership(*object, client))
        Engine::Log::Error("#PVP# the player of client {} could not be spawned", client);
}

void PlayerVsPlayerRoomManager::BindNetworkedPlayers() {
    // A match against a person never mixes a networked player with a bot's record.
    m_NetworkedLocal = Engine::New<NetworkedPlayer>(m_Local ? m_Local->data() : nullptr);
    // The opponent's profile may have arrived through OnOpponentFound before any behaviour was
    // spawned, so it is carried over here.
    m_NetworkedOpponent = Engine::New<NetworkedPlayer>(m_Opponent ? m_Opponent->data() : nullptr);
    m_NetworkedLocal->SetOpponent(m_NetworkedOpponent);
    m_NetworkedOpponent->SetOpponent(m_NetworkedLocal);
    m_Local = m_NetworkedLocal.As<INetworkedPlayer>();
    m_Opponent = m_NetworkedOpponent.As<INetworkedPlayer>();
    m_IsLocal = false;
    // Handlers are attached last, because they read the networked pair and the local flag, which
    // must be complete by then.
    RegisterEvents(*m_NetworkedLocal);
    RegisterEvents(*m_NetworkedOpponent);
}

void PlayerVsPlayerRoomManager::RegisterEvents(NetworkedPlayer& player) {
    // The handler is stored in the player's own event, so it holds the player weakly; a strong
    // reference would form a cycle and keep the player alive.
    player.StateChanged.Add(this, [this, weak = Engine::Weak<NetworkedPlayer>(&player)](PlayerState state) {
        const auto held = weak.Lock();
        const auto behaviour = held ? held->networkBehaviour() : nullptr;
        Engine::Log::Info("State changed for {} with owner {} to {}",
                          behaviour ? (behaviour->isOwner() ? "True" : "False") : "null",
                          behaviour ? std::to_string(behaviour->ownerClientId()) : "null", static_cast<int32_t>(state));
        CheckReady();
        // Started on every state change, but in a networked match it sets a time only on the host
        // and only when both players are at LoadingFinished.
        SyncStartTime().Forget();
    });
    // CheckReady and CheckLoaded refuse to move on while someone is reconnecting, so both are
    // tried again whenever a reconnect state changes.
    player.ReconnectStateChanged.Add(this, [this] {
        CheckReady();
        CheckLoaded();
    });
}

void PlayerVsPlayerRoomManager::Register(Engine::Ref<PlayerNetworkBehaviour> behaviour) {
    if (!behaviour) return;
    Engine::Log::Info("Register PlayerNetworkBehaviour IsOwner {} owned by {}", behaviour->isOwner(),
                      behaviour->ownerClientId());
    // The first behaviour, whichever side owns it, creates both networked players; later ones are
    // bound to the existing pair.
    if (!m_NetworkedLocal) BindNetworkedPlayers();
    // Holders are weak, and expired ones are removed first so that the size below counts live
    // behaviours. The first registration gives 1 and the state ConnectedToDravik, the second gives
    // 2 and lets the match go on.
    std::erase_if(m_PlayerProgressHolders, [](const auto& held) { return !held.Lock(); });
    m_PlayerProgressHolders.push_back(behaviour);
    (behaviour->isOwner() ? m_NetworkedLocal : m_NetworkedOpponent)->Init(behaviour);
    if (m_PlayerProgressHolders.size() != 2) return SetLobbyState(LobbySearchState::ConnectedToDravik);
    // Only this game's own player is marked ready; the opponent's readiness is its own to report.
    m_NetworkedLocal->SetState(PlayerState::ReadyToPlay);
    SetLobbyState(LobbySearchState::BothPlayersConnectedToDravik);
    // The opponent may have been ready already. Without this check after the state was set, the
    // search would stay at BothPlayersConnectedToDravik until another player event came.
    CheckReady();
}

void PlayerVsPlayerRoomManager::Remove(Engine::Ref<PlayerNetworkBehaviour> behaviour) {
    std::erase_if(m_PlayerProgressHolders,
                  [&](const auto& held) { return !held.Lock() || held.Lock().get() == behaviour.get(); });
    // Only the binding is cleared. The player keeps its place in the pair, so a later Register can
    // bind a new behaviour to it without building new players.
    for (const auto& player : networkedPlayers())
        if (player->networkBehaviour() == behaviour) player->Init(nullptr);
}

std::vector<Engine::Ref<NetworkedPlayer>> PlayerVsPlayerRoomManager::networkedPlayers() const {
    // Both or none: callers take an empty list to mean that no networked match exists, and never
    // see a half-filled pair.
    if (!m_NetworkedLocal || !m_NetworkedOpponent) return {};
    return {m_NetworkedLocal, m_NetworkedOpponent};
}

bool PlayerVsPlayerRoomManager::isSomeoneReconnecting() const {
    const auto both = players();
    return std::ranges::any_of(both,
                               [](const auto& player) { return player && player->reconnectState().isReconnecting; });
}

void PlayerVsPlayerRoomManager::CheckReady() {
    const auto players = networkedPlayers();
    if (players.empty() || isSomeoneReconnecting()) return;
    // Relies on the order of the enum's values. Ready, Playing and Disconnected (4 to 6) lie above
    // BothPlayersConnectedToDravik (3), so a late event cannot pull a running or lost match back
    // to Ready.
    if (m_LobbyState > LobbySearchState::BothPlayersConnectedToDravik) return;
    // The comparison is "at least", so a player who has already begun loading still counts as
    // ready.
    if (std::ranges::all_of(players, [](const auto& player) { return player->state() >= PlayerState::ReadyToPlay; }))
        SetLobbyState(LobbySearchState::Ready);
}

void PlayerVsPlayerRoomManager::CheckLoaded() {
    const auto players = networkedPlayers();
    if (players.empty() || isSomeoneReconnecting()) return;
    // The threshold is Loading, not LoadingFinished. This runs from the reconnect handler, and so
    // sets Playing once nobody is missing and both players have at least begun to load.
    if (std::ranges::all_of(players, [](const auto& player) { return player->state() >= PlayerState::Loading; }))
        SetLobbyState(LobbySearchState::Playing);
}

Engine::Task<> PlayerVsPlayerRoomManager::SyncStartTime() {
    co_await Engine::Wait::RealSeconds(0.5);
    // The players are read after the wait: a reset meanwhile leaves nothing to agree on.
    const auto players = m_IsLocal ? this->players() : LoadedNetworkedPlayers();
    // Empty when this game is not the host or when one of the two has not finished loading.
    if (players.empty() || !players.front()) co_return;
    Engine::Log::Info("#PVP# Sync time:");
    // Computed once, so both players get the same moment on the room's clock: at 120 s the start
    // becomes 123 s.
    const double start = time() + kStartDelay;
    for (const auto& player : players) player->SetMatchStartTime(start);
}

std::vector<Engine::Ref<INetworkedPlayer>> PlayerVsPlayerRoomManager::LoadedNetworkedPlayers() const {
    // Only the host agrees the start, once both games have loaded.
    if (!m_NetworkManager || !m_NetworkManager->isHost()) return {};
    std::vector<Engine::Ref<INetworkedPlayer>> loaded;
    for (const auto& player : networkedPlayers()) {
        // One player in another state empties the whole result, so the caller never sets a start
        // time for just one side.
        if (player->state() != PlayerState::LoadingFinished) return {};
        loaded.push_back(player.As<INetworkedPlayer>());
    }
    return loaded;
}

void PlayerVsPlayerRoomManager::DravikServiceOnPlayerReconnected(uint64_t client, bool reconnecting) {
    if (m_IsLocal || !m_Local) return;
    const PlayerState local = m_NetworkedLocal ? m_NetworkedLocal->state() : PlayerState::None;
    // A local player that is not bound yet counts as None and falls under this case too. Only a
    // drop is handled here; a return goes on to the lookup below.
    if (reconnecting && local <= PlayerState::ReadyToPlay) {
        Engine::Log::Info("#PVP# HandlePlayerReconnect before loading started");
        return SetLobbyState(LobbySearchState::Disconnected);
    }
    // Must be read before HandlePlayerReconnect changes the state, since the last line compares
    // before and after.
    const bool wasReconnecting = isSomeoneReconnecting();
    const auto players = networkedPlayers();
    // The relay reports a client number, which is matched through the owner of each bound
    // behaviour; a player without a behaviour cannot be found.
    const auto found = std::ranges::find_if(players, [client](const auto& player) {
        const auto behaviour = player->networkBehaviour();
        return behaviour && behaviour->ownerClientId() == client;
    });
    if (found == players.end()) {
        Engine::Log::Error("No player with ID {}", client);
        return;
    }
    HandlePlayerReconnect(**found, reconnecting);
    // Resyncs only when the last missing player is back. If both dropped, the first return leaves
    // someone reconnecting and does nothing; the second one triggers it.
    if (wasReconnecting && !isSomeoneReconnecting()) Resync().Forget();
}

void PlayerVsPlayerRoomManager::HandlePlayerReconnect(NetworkedPlayer& player, bool reconnecting) {
    ReconnectState state = player.reconnectState();
    // A repeated report is ignored; otherwise a second drop would raise the count again and
    // overwrite the time of the first.
    if (state.isReconnecting == reconnecting) return;
    const double now = Engine::Time::realtimeSinceStartup();
    if (reconnecting) {
        state.disconnectTime = now;
        ++state.reconnectCount;
    } else {
        // Sums all gaps of the match: one drop of 8 s and a later one of 5 s give 13.
        state.accumulatedDiscTime += now - state.disconnectTime;
    }
    state.isReconnecting = reconnecting;
    // The state above is a copy, so the changes take effect only through this call.
    player.SetReconnectState(state);
    // Only the game whose own player dropped reconnects; for the opponent's drop it just keeps the
    // record.
    if (reconnecting && &player == m_NetworkedLocal.get() && m_Dravik) m_Dravik->ReconnectAsync();
}

Engine::Task<> PlayerVsPlayerRoomManager::Resync() {
    co_await Engine::Wait::RealSeconds(0.1);
    Engine::Log::Info("#PVP# Re-syncing player states");
    for (const auto& player : networkedPlayers()) player->ReSync();
    // Agrees a fresh start after the interruption. With the waits of 0.1 and 0.5 s and the start
    // delay of 3 s, it lies about 3.6 s after the return, provided this game is the host and both
    // players are at LoadingFinished.
    co_await SyncStartTime();
}

void PlayerVsPlayerRoomManager::SetLobbyState(LobbySearchState state) {
    // Setting the same state again raises no event, so callers need not check first. The member is
    // stored before the event is raised, so a listener that reads lobbyState() sees the new value.
    if (state == m_LobbyState) return;
    m_LobbyState = state;
    Engine::Log::Info("Lobby search state changed {}", static_cast<int32_t>(state));
    LobbyStateChanged.Raise(state);
}

double PlayerVsPlayerRoomManager::time() const {
    // Start times of a networked match are set from the host's clock, so they must be compared
    // with the server time; each device's time since start-up has a different zero.
    if (m_NetworkedLocal && m_NetworkManager && m_NetworkManager->isListening()) return m_NetworkManager->serverTime();
    return Engine::Time::realtimeSinceStartup();
}

double PlayerVsPlayerRoomManager::timeLeftBeforeMatchStarts() const {
    // With a start at 123 s this gives 1.5 at 121.5 s and -1 at 124 s. It is 0 when there is no
    // local player.
    return m_Local ? m_Local->matchStartTime() - time() : 0;
}

}  // namespace Kelvo::PVP
