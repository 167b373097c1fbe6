/*
 * Gates region measurement on consent and on the player's first search, and runs one match
 * connection at a time over a single transport. Hosting and joining share one sequence: end the
 * old connection, set region, room and identity on the transport, then start the network manager,
 * which carries that transport. `m_Connection` lives as long as one connection, and cancelling it
 * stops the retry loop. The transport's events feed `m_OpponentLeft` and `PlayerReconnected`,
 * which tell the match how its players are doing.
 */
#include "game/modes/versus/network/DravikService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Base64.h"
#include "engine/data/SecureRandom.h"
#include "engine/net/objects/NetworkManager.h"
#include "engine/net/realtime/RealtimeTransport.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/waits/AsyncTools.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/tables/versus/PlayerVsPlayerConstants.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(DravikService);

namespace {

/// A new random identifier in its 8-4-4-4-12 hexadecimal form.
std::string NewRoomName() {
    // Sixteen random bytes encode to 32 hex digits; the cuts at 8, 12, 16 and 20 leave 12 digits
    // for the last group.
    const std::string hex = Engine::Hex::Encode(Engine::SecureRandom::Get(16));
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

void DravikService::Construct(Engine::Ref<PlayerManager> playerManager,
                              Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule) {
    // The consent and server modules are optional and may be null, so their users test them first.
    m_GdprModule = gdprModule.value;
    m_PlayerManager = std::move(playerManager);
    m_Configurations = std::move(configurations);
    m_ServerModule = serverModule.value;
    m_Transport = Engine::New<Engine::RealtimeTransport>();
    m_Transport->JoinFrame();
    m_Transport->Reconnecting.Add(this, &DravikService::ReconnectHandler);
    m_Transport->PeerDisconnected.Add(this, [this](uint64_t client) {
        Engine::Log::Info("#PVP# player {} left the room", client);
        m_OpponentLeft = true;
    });
}

// Accepts null, which leaves the service without a manager: hosting and joining then throw, and
// `DisconnectAsync` returns at once.
void DravikService::SetNetworkManager(Engine::Ref<Engine::NetworkManager> manager) {
    m_NetworkManager = std::move(manager);
    if (m_NetworkManager) m_NetworkManager->SetTransport(m_Transport);
}

Engine::Task<> DravikService::InitAsync() {
    // The manager can arrive through the described field, which bypasses the setter; passing it
    // through here gives it the transport in that case too.
    SetNetworkManager(m_NetworkManager);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &DravikService::OnPlayerData));
    // The consent holder tells only the services bound before it: a decision made already is read here.
    if (m_GdprModule && m_GdprModule->hasConsent())
        AcceptConsent(m_GdprModule->consent());
    else if (m_GdprModule)
        TakeConsentWhenGiven().Forget();
    co_await GameManager::InitAsync();
}

// The transport's handlers point at this object, so they come off before it goes; the cancel ends
// a retry loop still running.
void DravikService::Dispose() {
    m_Transport->Reconnecting.RemoveAll(this);
    m_Transport->PeerDisconnected.RemoveAll(this);
    m_Connection.Cancel();
    GameManager::Dispose();
}

void DravikService::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    // The regions are measured at a player-data load only once the player has searched for an opponent: measured
    // in every session, the background requests moved the seeded play of unrelated runs.
    if (m_Enabled && m_RegionsWanted) MeasurePings().Forget();
}

// Only the first call measures. If consent is still lacking then, the flag stays set and the first
// player-data load after consent does it.
void DravikService::WantRegions() {
    if (m_RegionsWanted) return;
    m_RegionsWanted = true;
    if (m_Enabled) MeasurePings().Forget();
}

Engine::Task<> DravikService::MeasurePings() {
    const auto constants =
        m_Configurations ? m_Configurations->GetConfig<PlayerVsPlayerConstants>("PlayerVsPlayerConstants") : nullptr;
    const auto row = constants ? constants->GetRow(PlayerVsPlayerConstants::Ids::maxPing) : nullptr;
    // Without the configuration or its row the limit is 0, and no region with a ping of 0 or more
    // passes the filter below.
    const float limit = row ? row->floatValue() : 0;
    // The service address and identity go to the transport before the measurement uses it.
    Identify();
    std::vector<Engine::RegionPing> measured;
    try {
        measured = co_await m_Transport->MeasurePingsAsync();
    } catch (const std::exception& error) {
        // The regions of the last measurement stay.
        Engine::Log::Warning("#PVP# the pings could not be measured: {}", error.what());
        co_return;
    }
    Engine::Log::Info("Pings for {} regions arrived", measured.size());
    // The limit itself is already too far: with a limit of 150, a region at 149 ms stays and one
    // at 150 ms goes.
    std::erase_if(measured,
                  [&](const Engine::RegionPing& region) { return !(static_cast<float>(region.ping) < limit); });
    // Replaces the whole list, the built-in region included, so `regions()` can be empty after a
    // successful measurement.
    m_Regions = std::move(measured);
}

Engine::Task<> DravikService::TakeConsentWhenGiven() {
    // A first start's decision comes after the service was made; the consent holder does not tell it.
    // The regions are measured at the next player-data load.
    AcceptConsent(co_await m_GdprModule->WaitForConsent());
}

// Sets the flag either way, unlike `UpdateConsent`, which can only turn it on. It starts no
// measurement itself.
void DravikService::AcceptConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    m_Enabled = GDPRExtensions::HasGameServices(consent);
}

void DravikService::UpdateConsent(Engine::Ref<Tarnwick::Core::GdprConsent> consent) {
    // A consent update never disables the service.
    if (m_Enabled || !GDPRExtensions::HasGameServices(consent)) return;
    // Before the player data is loaded an update changes nothing, not even the flag.
    if (!m_PlayerManager || !m_PlayerManager->playerDataLoaded()) return;
    m_Enabled = true;
    MeasurePings().Forget();
}

void DravikService::Identify() {
    if (m_ServerModule && m_ServerModule->enviroment()) m_Transport->SetServiceUrl(m_ServerModule->enviroment()->url);
    const auto data = m_PlayerManager ? m_PlayerManager->data() : nullptr;
    const auto login = m_PlayerManager ? m_PlayerManager->playerLoginInfo() : nullptr;
    // Player id and login token are set together or not at all; a missing one leaves the
    // transport's user untouched.
    if (data && login) m_Transport->SetUserId(data->raw().playerId, login->token);
}

void DravikService::StartConnection(const std::string& region) {
    m_Transport->SetFixedRegion(region);
    // `Quit` cancels the source for good, so each connection needs a fresh one; with the old one,
    // `Reconnect` would stop before its first attempt.
    m_Connection = Engine::CancellationSource();
    m_OpponentLeft = false;
}

Engine::Task<> DravikService::DisconnectAsync() {
    if (!m_NetworkManager || !m_NetworkManager->isListening()) co_return;
    Quit();
    // The lambda holds its own reference to the manager, so the wait stays on the one being shut
    // down even if `SetNetworkManager` swaps the member meanwhile.
    co_await Engine::Wait::Until([manager = m_NetworkManager] { return !manager->isShuttingDown(); });
}

Engine::Task<std::string> DravikService::ConnectAndCreateRoomAsync(std::string region) {
    // Must come before `StartConnection`: `Quit` cancels `m_Connection`, and in the other order it
    // would cancel the new connection's source.
    co_await DisconnectAsync();
    StartConnection(region);
    const std::string name = NewRoomName();
    m_Transport->SetRoomName(name);
    Identify();
    bool created = false;
    // Added before the host starts, so that a room made quickly is not missed. The handler writes
    // to a local of this coroutine, hence its removal before the throw below and again after the
    // wait.
    m_Transport->RoomCreated.Add(this, [this, &created] {
        created = true;
        m_Transport->RoomCreated.RemoveAll(this);
    });
    if (!m_NetworkManager || !m_NetworkManager->StartHost()) {
        m_Transport->RoomCreated.RemoveAll(this);
        throw std::runtime_error("the networked-object manager cannot start as host");
    }
    const double until = Engine::Time::realtimeSinceStartup() + kRoomCreatedSeconds;
    // Ends on the event or the deadline: a start at second 100 gives up once the clock is past
    // 115. `created` then tells which of the two it was.
    co_await Engine::Wait::Until([&] { return created || Engine::Time::realtimeSinceStartup() > until; });
    m_Transport->RoomCreated.RemoveAll(this);
    if (!created) throw std::runtime_error("the realtime service made no room in time");
    co_return name;
}

Engine::Task<> DravikService::JoinRoomAndConnect(std::string roomName, std::string region) {
    co_await DisconnectAsync();
    StartConnection(region);
    m_Transport->SetRoomName(roomName);
    Identify();
    // Only a client that fails to start throws here; a connection that fails later does not show
    // in this task.
    if (!m_NetworkManager || !m_NetworkManager->StartClient())
        throw std::runtime_error("the networked-object manager cannot start as client");
}

void DravikService::ReconnectHandler(int64_t networkId, bool reconnecting) {
    uint64_t client = 0;
    // A negative id stands for the local player, others for a peer. Both are turned into the
    // client ids that listeners of `PlayerReconnected` know.
    if (networkId < 0) {
        client = m_NetworkManager ? m_NetworkManager->localClientId() : 0;
        const bool someDisconnected = !m_Transport->awayPeers().empty();
        Engine::Log::Info("ReconnectHandler MP ID: {} state: {} isSomeDisconnected {}", networkId, reconnecting,
                          someDisconnected);
    } else {
        client = m_NetworkManager ? m_NetworkManager->ClientIdOf(networkId) : static_cast<uint64_t>(networkId);
        Engine::Log::Info("ReconnectHandler MP ID: {} state: {}", networkId, reconnecting);
    }
    PlayerReconnected.Raise(client, reconnecting);
}

// Takes the token of the current connection, so a loop started for an earlier one cannot pick up
// the source of the next.
void DravikService::ReconnectAsync() { Reconnect(m_Connection.Token()).Forget(); }

Engine::Task<> DravikService::Reconnect(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        try {
            // A false result means try again after the pause; an exception ends the retries
            // altogether.
            if (co_await m_Transport->ReconnectAsync()) co_return;
        } catch (const std::exception& error) {
            Engine::Log::Error("#PVP# the reconnect failed: {}", error.what());
            co_return;
        }
        co_await Tarnwick::Core::AsyncTools::Wait(1000, true, token);
    }
}

void DravikService::DisconnectWithError() { m_Transport->DropWithError(); }

void DravikService::Quit() {
    Engine::Log::Info("#PVP# DravikService Quit");
    // Skipped when a shutdown is already under way, so a second `Quit` does not start another. The
    // cancel below runs in either case.
    if (m_NetworkManager && (m_NetworkManager->isClient() && !m_NetworkManager->isShuttingDown())) {
        m_NetworkManager->Shutdown(true);
        m_Transport->ClearQueue();
    }
    m_Connection.Cancel();
}

void DravikService::ReportResult(bool won) {
    Engine::Log::Info("#PVP# the match ended for this player with a {}", won ? "win" : "loss");
    m_Transport->ReportResult(won);
}

// Returns nothing about why it ended; `opponentLeft()` tells a departure from the other reasons.
// The transport check keeps a dead connection from using up the whole time.
Engine::Task<> DravikService::WaitForOpponentResult(double seconds) {
    const double until = Engine::Time::realtimeSinceStartup() + seconds;
    co_await Engine::Wait::Until([this, until] {
        return !m_Transport->reportedPeers().empty() || m_OpponentLeft || !m_Transport->isRunning() ||
               Engine::Time::realtimeSinceStartup() > until;
    });
}

}  // namespace Kelvo
