/*
 * Looks for a person to play by joining an open lobby first and hosting one only when that leads
 * to no room. Both paths go through the same lobby manager, which keeps the current lobby between
 * the calls, and finish at the service that joins or creates the room. The two sides meet in the
 * join code: the host writes it once its room exists, and the joiner splits it to learn where to
 * connect. Cancellation is tested again between the awaits, so an abandoned search stops before
 * its next large step.
 */
#include "game/modes/versus/match/PersonSearch.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/objects/NetworkManager.h"
#include "framework/core/formatting/NumberTools.h"
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"
#include "game/modes/versus/network/DravikService.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PersonSearch);

std::pair<std::string, std::string> PersonSearch::SplitJoinCode(const std::string& code) {
    // Splits at the first "=": "ab12=eu" gives "ab12" and "eu". With nothing on one side, as in
    // "=eu" or "ab12=", both parts come back empty, so testing the room alone is enough.
    const size_t sign = code.find('=');
    if (sign == std::string::npos || sign == 0 || sign + 1 == code.size()) return {};
    return {code.substr(0, sign), code.substr(sign + 1)};
}

Engine::Task<> PersonSearch::Run(Terms terms, Engine::CancellationToken token) {
    // The search gets a copy of the terms because hosting still needs them. An exception from it
    // leaves Run as well, so no lobby is opened then.
    if (co_await SearchGameAsync(terms, token)) co_return;
    // False may also mean that the search was cancelled, which must not open a lobby.
    if (token.IsCancellationRequested()) co_return;
    co_await CreateGameAndWaitForOpponentAsync(std::move(terms), token);
}

Engine::Task<bool> PersonSearch::SearchGameAsync(Terms terms, Engine::CancellationToken token) {
    const Engine::Json lobby =
        co_await m_Lobbies->FindLobbyAsync(terms.teamPower, terms.bracketId, terms.day, m_Dravik->regions(), token);
    if (lobby.IsNull() || token.IsCancellationRequested()) co_return false;
    co_await m_Lobbies->WaitForOpponentAsync(token);
    const std::string code = co_await m_Lobbies->WaitForJoinCodeAsync(token);
    const auto [room, region] = SplitJoinCode(code);
    if (room.empty() || token.IsCancellationRequested()) co_return false;
    const std::string hosted = m_Lobbies->currentLobbyValue("missionId");
    // Tested before connecting, so a match this game cannot play is never entered. Without a
    // hasMission function the mission is not checked.
    if (terms.hasMission && !terms.hasMission(Tarnwick::Core::NumberTools::ConvertToInt(hosted)))
        throw std::runtime_error("the hosted match is of the mission " + hosted + ", which this game lacks");
    Engine::Log::Info("Connecting to region {}", region);
    co_await m_Dravik->JoinRoomAndConnect(room, region);
    co_return true;
}

Engine::Task<> PersonSearch::CreateGameAndWaitForOpponentAsync(Terms terms, Engine::CancellationToken token) {
    const Engine::Json lobby = co_await m_Lobbies->CreateLobbyAsync(
        terms.teamPower, terms.bracketId, terms.missionId, terms.scenario, terms.day, m_Dravik->regions(), token);
    if (lobby.IsNull()) co_return;
    const Engine::Json opponent = co_await m_Lobbies->WaitForOpponentAsync(token);
    if (opponent.IsNull() || token.IsCancellationRequested()) co_return;
    const std::string region = m_Lobbies->GetBestLobbyRegion();
    Engine::Log::Info("Using region {}", region);
    const std::string room = co_await m_Dravik->ConnectAndCreateRoomAsync(region);
    if (token.IsCancellationRequested()) co_return;
    // Posted last, since a joiner connects as soon as it reads the code and the room must exist by
    // then.
    co_await m_Lobbies->UpdatePlayerAsync(m_Lobbies->lobbyId(), m_Lobbies->playerId(), std::string(),
                                          room + "=" + region);
}

}  // namespace Kelvo::PVP
