/*
 * Runs matchmaking over the lobby service around one shared piece of state, m_CurrentLobby. A host
 * goes through CreateLobbyAsync, WaitForOpponentAsync and UpdatePlayerAsync, which posts the join
 * code; a joiner goes through FindLobbyAsync and WaitForJoinCodeAsync, which picks that code up.
 * Creating and finding sign in first, and the two waits poll the lobby those calls stored. Replies
 * to create, join, fetch and update replace the stored lobby whole, so a refusal turned into null
 * also clears it. Construct has to run before anything else, as it makes the client and the
 * limiters.
 */
#include "game/modes/versus/lobby/PlayerVsPlayerLobbyManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/data/JsonSerializer.h"
#include "engine/data/SecureRandom.h"
#include "engine/inject/Container.h"
#include "engine/net/lobby/LobbyClient.h"
#include "engine/net/lobby/LobbyServiceError.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/module/ServerModule.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/data/core/EnemyIntroData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/lobby/RateLimiter.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsPlayerLobbyManager);

namespace {

// Asked for per query. There is no paging, so the closest team power is chosen among this many
// lobbies of a region at most.
constexpr int kMostLobbies = 100;
// Seeds run from 0 to 9999.
constexpr int32_t kSeeds = 10000;

// The index names the slot that a query filters on instead of the key: bracketId is stored under
// N2 and QueryFor looks for N2. An entry without an index can be read but is not searched for
// here.
Engine::Json Entry(const std::string& value, const char* visibility, const char* index = nullptr) {
    Engine::Json entry = Engine::Json::Object();
    entry["value"] = value;
    entry["visibility"] = visibility;
    if (index) entry["index"] = index;
    return entry;
}

Engine::Json Filter(const char* field, const char* op, const std::string& value) {
    Engine::Json filter = Engine::Json::Object();
    filter["field"] = field;
    filter["op"] = op;
    filter["value"] = value;
    return filter;
}

// A null lobby, a missing key and a value that is no string all read as empty, so callers need no
// checks of their own. Numbers are not converted.
std::string Text(const Engine::Json& object, std::string_view key) {
    const Engine::Json* value = object.kind() == Engine::JsonKind::Object ? object.Find(key) : nullptr;
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

/// A data entry's value of a lobby or lobby player.
std::string Value(const Engine::Json& owner, std::string_view key) {
    // Entries are nested as data, then key, then value: teamPower is found at
    // data.teamPower.value. A gap at any level gives an empty string.
    const Engine::Json* data = owner.kind() == Engine::JsonKind::Object ? owner.Find("data") : nullptr;
    const Engine::Json* entry = data && data->kind() == Engine::JsonKind::Object ? data->Find(key) : nullptr;
    return entry ? Text(*entry, "value") : std::string();
}

// Text that does not start with a number leaves 0, as does one too large for 64 bits; "120x" gives
// 120. A lobby without a team power therefore counts as power 0.
int64_t Whole(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The result refers into the given lobby, so it holds only as long as that lobby is neither
// replaced nor destroyed. The static empty list gives the other cases something lasting to refer
// to.
const std::vector<Engine::Json>& Players(const Engine::Json& lobby) {
    static const std::vector<Engine::Json> none;
    const Engine::Json* players = lobby.kind() == Engine::JsonKind::Object ? lobby.Find("players") : nullptr;
    return players && players->kind() == Engine::JsonKind::Array ? players->items() : none;
}

/// A player's "Pings" as its region codes with their pings, in order.
std::vector<Engine::RegionPing> PingsOf(const Engine::Json& player) {
    std::vector<Engine::RegionPing> pings;
    try {
        const Engine::Json map = Engine::Json::Parse(Value(player, "Pings"));
        // The order is kept because GetBestLobbyRegion settles equal sums by it. A ping that is no
        // integer is skipped.
        for (const Engine::JsonMember& member : map.members())
            if (member.value.kind() == Engine::JsonKind::Int)
                pings.push_back({member.key, static_cast<int>(member.value.AsInt())});
    } catch (const std::exception&) {
        // A player without readable pings shares no region.
    }
    return pings;
}

}  // namespace

// Each dependency may be absent, so its users test it for null before use.
void PlayerVsPlayerLobbyManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                           Engine::Optional<Engine::Ref<SettingsManager>> settings,
                                           Engine::Optional<Engine::Ref<Engine::Container>> container) {
    m_ServerModule = serverModule.value;
    m_Settings = settings.value;
    m_Container = container.value;
    m_Client = Engine::New<Engine::LobbyClient>();
    m_PollLimiter = Engine::New<RateLimiter>(kPollSeconds);
    m_SearchLimiter = Engine::New<RateLimiter>(kSearchSeconds);
    // Its own randomness, so that the game's seeded draws stay where they were.
    const Engine::Bytes bytes = Engine::SecureRandom::Get(2);
    // The two bytes make a number from 0 to 65535, low byte first: 16 and 39 give 16 + 39 * 256 =
    // 10000, which wraps to seed 0. It is drawn once, so each profile this manager builds carries
    // the same seed.
    m_Seed = (bytes[0] | (bytes[1] << 8)) % kSeeds;
}

Engine::Task<> PlayerVsPlayerLobbyManager::InitAsync() {
    // Not awaited, because the loop ends only when Dispose cancels m_Alive; awaiting it would keep
    // the initialisation from finishing.
    KeepAlive(m_Alive.Token()).Forget();
    co_await GameManager::InitAsync();
}

void PlayerVsPlayerLobbyManager::Dispose() {
    m_Alive.Cancel();
    GameManager::Dispose();
}

Engine::Task<> PlayerVsPlayerLobbyManager::KeepAlive(Engine::CancellationToken alive) {
    try {
        while (!alive.IsCancellationRequested()) {
            // Only the host keeps its lobby alive; a joiner's lobby is the host's to keep.
            if (const std::string id = lobbyId(); !id.empty() && m_Client->isSignedIn() && isHosting()) {
                // Not awaited: a failed heartbeat is of no consequence.
                SendHeartbeat(id).Forget();
            }
            // The lobby is looked up anew each round, so one opened between two rounds gets its
            // first beat at the next. Handing over the token lets Dispose cut the pause short.
            co_await Engine::Wait::Seconds(kHeartbeatSeconds, alive);
        }
    } catch (const Engine::TaskCanceled&) {
        // The manager is gone.
    }
}

Engine::Task<> PlayerVsPlayerLobbyManager::InitializeService() {
    // The address is set before the sign-in, which already needs it. Later calls set it again but
    // skip the sign-in once there is an account.
    if (m_ServerModule && m_ServerModule->enviroment()) m_Client->SetServiceUrl(m_ServerModule->enviroment()->url);
    if (!m_Client->isSignedIn()) co_await m_Client->SignInAnonymouslyAsync();
}

std::string PlayerVsPlayerLobbyManager::lobbyId() const { return Text(m_CurrentLobby, "id"); }

const std::string& PlayerVsPlayerLobbyManager::playerId() const { return m_Client->playerId(); }

std::string PlayerVsPlayerLobbyManager::NotRanked() const {
    // Missing settings count as not ranked. The flag is inverted: a ranked match gives "0", and
    // QueryFor asks for an equal value, so ranked and unranked players do not find each other.
    const bool ranked = m_Settings && m_Settings->data() && m_Settings->data()->isRankedMatch();
    return ranked ? "0" : "1";
}

Engine::Ref<PlayerLobbyData> PlayerVsPlayerLobbyManager::GetLobbyData() const {
    auto local = Engine::New<PlayerLobbyData>();
    local->randomSeed = m_Seed;
    // From here on each source is optional, and one that is not found leaves its fields at their
    // defaults. Without a container the profile holds just the seed.
    if (!m_Container) return local;
    if (const auto details = m_Container->Resolve<PlayerDetailManager>(); details && details->data()) {
        local->name = details->data()->playerName();
        local->playerLevel = details->data()->levelNumber();
    }
    if (const auto players = m_Container->Resolve<PlayerManager>()) {
        if (const auto& player = players->data()) {
            local->playerID = player->playerId();
            local->vipLevel = player->raw().vipData ? player->raw().vipData->level : 0;
        }
        if (const auto& portraits = players->portraitsData()) local->heroId = portraits->selectedPortraitId();
    }
    if (const auto introductions = m_Container->Resolve<EnemyIntroductionManager>();
        introductions && introductions->data())
        local->introductions = introductions->data()->introducedAliens();
    if (const auto versus = m_Container->Resolve<PlayerVsPlayerManager>()) AddTeam(*local, *versus);
    return local;
}

void PlayerVsPlayerLobbyManager::AddTeam(PlayerLobbyData& local, const PlayerVsPlayerManager& versus) {
    for (const auto& hero : versus.selectedHeroes()) {
        // Empty slots are left out and the rest close up: hero, none, hero gives two entries, so a
        // position in the list is not a slot number.
        if (!hero) continue;
        auto entry = Engine::New<PlayerHeroLobbyData>();
        entry->heroId = hero->heroId();
        entry->heroTier = hero->tier();
        entry->heroAscension = hero->ascensionBoughtIndex();
        entry->heroPower = HeroManager::PowerAgainst(*hero, versus.data()->enemyProbabilities());
        local.heroes.push_back(entry);
    }
}

// Profile and pings are written as JSON text inside the lobby's JSON, so a reader has to parse
// them a second time, as PingsOf does. Pings look like {"eu":30,"us":110}.
Engine::Json PlayerVsPlayerLobbyManager::LobbyPlayer(const std::vector<Engine::RegionPing>& regions) const {
    Engine::Json pings = Engine::Json::Object();
    for (const Engine::RegionPing& region : regions) pings.AddMember(region.region, region.ping);
    const auto data = GetLobbyData();
    Engine::Json entries = Engine::Json::Object();
    entries["Ready"] = Entry("No", "member");
    entries["Data"] = Entry(Engine::JsonSerializer::Write(*data).Dump(), "member");
    entries["Pings"] = Entry(pings.Dump(), "member");
    Engine::Json player = Engine::Json::Object();
    player["id"] = playerId();
    player["data"] = std::move(entries);
    return player;
}

Engine::Task<Engine::Json> PlayerVsPlayerLobbyManager::CreateLobbyAsync(int32_t teamPower, int32_t bracketId,
                                                                        int32_t missionId, std::string scenario,
                                                                        int32_t day,
                                                                        std::vector<Engine::RegionPing> bestRegions,
                                                                        Engine::CancellationToken cancel) {
    // Signing in comes first because LobbyPlayer takes the player's id from the signed-in client.
    co_await InitializeService();
    Engine::Json request = Engine::Json::Object();
    request["player"] = LobbyPlayer(bestRegions);
    Engine::Json data = Engine::Json::Object();
    // Numbers travel as text. Keys and slots must stay in step with QueryFor, which filters on N2,
    // N4, N5, S1 and S2; the team power is compared by FindLobbyAsync instead.
    data["teamPower"] = Entry(std::to_string(teamPower), "public", "N1");
    data["bracketId"] = Entry(std::to_string(bracketId), "public", "N2");
    data["missionId"] = Entry(std::to_string(missionId), "public", "N3");
    data["day"] = Entry(std::to_string(day), "public", "N4");
    const auto version = m_ServerModule ? m_ServerModule->clientVersion() : nullptr;
    const auto environment = m_ServerModule ? m_ServerModule->enviroment() : nullptr;
    // An unknown version or environment is published as empty text, and QueryFor asks for empty
    // text in the same case, so such clients still match one another.
    data["version"] = Entry(version ? version->version : std::string(), "public", "S1");
    data["env"] = Entry(environment ? environment->name : std::string(), "public", "S2");
    data["scenario"] = Entry(scenario, "public", "S3");
    data["notRanked"] = Entry(NotRanked(), "public", "N5");
    request["data"] = std::move(data);
    // The last point where cancelling prevents the lobby. Once the request is sent, its result is
    // stored and returned even if the token is cancelled meanwhile.
    if (cancel.IsCancellationRequested()) co_return Engine::Json();
    std::string regions;
    // Each region ends in a comma, the last one too, because the search looks for the code with
    // its comma.
    for (const Engine::RegionPing& region : bestRegions) regions += region.region + ",";
    const std::string hex = Engine::Hex::Encode(Engine::SecureRandom::Get(16));
    // Cuts 32 random hex digits into groups of 8, 4, 4, 4 and 12 and appends the regions, so that
    // the name ends in, say, "eu,us,". The digits keep names apart, and the tail is what joiners
    // search.
    request["name"] = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
                      "-" + hex.substr(20) + regions;
    // Both waits test for exactly two players, so this number and theirs belong together.
    request["maxPlayers"] = 2;
    request["isPrivate"] = false;
    // A refusal stores null here, so a former lobby is forgotten as well.
    m_CurrentLobby = co_await DoLobbyRequestAsync("create", std::move(request));
    if (m_CurrentLobby.IsNull()) co_return Engine::Json();
    Engine::Log::Info("Lobby created with id: {}, teampower: {}, regions: {} and day {}", Text(m_CurrentLobby, "name"),
                      teamPower, regions, day);
    co_return m_CurrentLobby;
}

Engine::Json PlayerVsPlayerLobbyManager::QueryFor(int32_t bracketId, int32_t day, const std::string& region) const {
    const auto version = m_ServerModule ? m_ServerModule->clientVersion() : nullptr;
    const auto environment = m_ServerModule ? m_ServerModule->enviroment() : nullptr;
    Engine::Json filters = Engine::Json::Array();
    // Leaves out lobbies whose second seat is taken.
    filters.Add(Filter("AvailableSlots", "GT", "0"));
    filters.Add(Filter("N2", "EQ", std::to_string(bracketId)));
    filters.Add(Filter("N4", "EQ", std::to_string(day)));
    // Matches the region list at the end of the lobby's name. With the comma, "eu" finds "eu,us,"
    // but not "eu2,".
    filters.Add(Filter("Name", "CONTAINS", region + ","));
    filters.Add(Filter("S1", "EQ", version ? version->version : std::string()));
    filters.Add(Filter("S2", "EQ", environment ? environment->name : std::string()));
    filters.Add(Filter("N5", "EQ", NotRanked()));
    Engine::Json query = Engine::Json::Object();
    query["count"] = kMostLobbies;
    query["filters"] = std::move(filters);
    return query;
}

std::vector<Engine::RegionPing> PlayerVsPlayerLobbyManager::NearestRegions(std::vector<Engine::RegionPing> regions) {
    // Lowest ping first; equal pings keep their order.
    std::vector<size_t> order(regions.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort is not stable, so indices are sorted and the index breaks ties. Pings 80, 30, 30,
    // 120, 50 give the order 1, 2, 4, 0, 3, of which the first three are kept.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return regions[a].ping != regions[b].ping ? regions[a].ping < regions[b].ping : a < b;
    });
    std::vector<Engine::RegionPing> nearest;
    for (const size_t i : order)
        if (nearest.size() < kRegionsSearched) nearest.push_back(regions[i]);
    return nearest;
}

Engine::Task<std::vector<Engine::Json>> PlayerVsPlayerLobbyManager::FindLobbiesInRegion(int32_t bracketId, int32_t day,
                                                                                        std::string region) {
    // Taken before each query, so three regions in a row start at about 0, 1.3 and 2.6 s. A query
    // slower than that leaves nothing to wait for.
    co_await m_SearchLimiter->Wait();
    const Engine::Json found = co_await DoLobbyRequestAsync("query", QueryFor(bracketId, day, region));
    // A refused query fails the search: no later region is asked.
    if (found.IsNull()) throw std::runtime_error("the lobby service refused a query");
    const Engine::Json* results = found.Find("results");
    std::vector<Engine::Json> lobbies;
    // An answer without a results array counts as no lobbies, unlike a refusal, which throws.
    if (results && results->kind() == Engine::JsonKind::Array) lobbies = results->items();
    Engine::Log::Info("Lobbies found {} in region {} for bracket {}", lobbies.size(), region, bracketId);
    co_return lobbies;
}

Engine::Task<Engine::Json> PlayerVsPlayerLobbyManager::FindLobbyAsync(int32_t playerPower, int32_t bracketId,
                                                                      int32_t day,
                                                                      std::vector<Engine::RegionPing> regions,
                                                                      Engine::CancellationToken cancel) {
    Engine::Log::Info("Searching for lobby in bracket {} & power {} & day {}", bracketId, playerPower, day);
    co_await InitializeService();
    // Has to be built before regions is moved from below. It carries the pings of all regions, not
    // just the three searched, so GetBestLobbyRegion can choose among them all.
    const Engine::Json player = LobbyPlayer(regions);
    const auto difference = [&](const Engine::Json& lobby) {
        // For a player of power 1200, a lobby of 1150 is 50 away, and so is one of 1250.
        return std::llabs(Whole(Value(lobby, "teamPower")) - playerPower);
    };
    std::vector<Engine::Json> kept;
    for (const Engine::RegionPing& region : NearestRegions(std::move(regions))) {
        // Cancelling takes effect between regions; a query already under way is finished first.
        if (cancel.IsCancellationRequested()) co_return Engine::Json();
        const std::vector<Engine::Json> lobbies = co_await FindLobbiesInRegion(bracketId, day, region.region);
        // One lobby per region goes on. On equal distance min_element keeps the first one listed.
        if (!lobbies.empty()) kept.push_back(*std::ranges::min_element(lobbies, {}, difference));
    }
    // Finding nothing gives null and leaves m_CurrentLobby as it was, whereas a refused join sets
    // it to null.
    if (kept.empty()) co_return Engine::Json();
    // With power 1000, lobbies of 900 and 1040 in the first region keep 1040, and a second region
    // keeping 980 wins by 20 to 40. On a tie the region with the lower ping wins, since regions
    // were visited in that order.
    const Engine::Json best = *std::ranges::min_element(kept, {}, difference);
    // Looked at once more because joining takes a seat in somebody else's lobby.
    if (cancel.IsCancellationRequested()) co_return Engine::Json();
    Engine::Json join = Engine::Json::Object();
    join["lobbyId"] = Text(best, "id");
    join["player"] = player;
    // The seat may have gone since the query. The refusal then gives null, and the next best lobby
    // is not tried.
    m_CurrentLobby = co_await DoLobbyRequestAsync("join", std::move(join));
    co_return m_CurrentLobby;
}

Engine::Task<Engine::Json> PlayerVsPlayerLobbyManager::WaitForOpponentAsync(Engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested() && !m_CurrentLobby.IsNull()) {
        co_await m_PollLimiter->Wait();
        Engine::Log::Info("Waiting For Opponent");
        // Quit, Reset or a cancellation may have come during the pause; without this second look
        // the fetch would go out with an empty id.
        if (m_CurrentLobby.IsNull() || cancel.IsCancellationRequested()) break;
        // Calls the client directly, so a refusal is thrown to the caller instead of becoming
        // null, and the stored lobby stays as it was.
        m_CurrentLobby = co_await m_Client->GetLobbyAsync(lobbyId());
        const auto& players = Players(m_CurrentLobby);
        if (players.size() != 2) continue;
        Engine::Log::Info("Opponent connected, connecting to relay");
        // Raised before the opponent is returned, so listeners hear of it ahead of the caller's
        // next step.
        OpponentFound.Raise();
        for (const Engine::Json& other : players)
            if (Text(other, "id") != playerId()) co_return other;
    }
    co_return Engine::Json();
}

Engine::Task<std::string> PlayerVsPlayerLobbyManager::WaitForJoinCodeAsync(Engine::CancellationToken cancel) {
    while (!cancel.IsCancellationRequested()) {
        co_await m_PollLimiter->Wait();
        // Read after the pause, so that a lobby dropped meanwhile is noticed.
        const std::string id = lobbyId();
        // A refused fetch left no lobby: there is nothing to wait on.
        if (id.empty()) throw std::runtime_error("no lobby to wait for a join code in");
        Engine::Json request = Engine::Json::Object();
        request["lobbyId"] = id;
        // A refusal stores null, which yields no players; the next round then finds an empty id
        // and throws.
        m_CurrentLobby = co_await DoLobbyRequestAsync("get", std::move(request));
        const auto& players = Players(m_CurrentLobby);
        if (players.size() != 2 || cancel.IsCancellationRequested()) continue;
        Engine::Log::Info("Opponent connected, connecting to the room");
        // The entries are not taken to be in any order, so both are looked at for the
        // connectionInfo that UpdatePlayerAsync sets. With two players but no code yet, polling
        // goes on.
        for (const Engine::Json& player : players)
            if (const std::string code = Text(player, "connectionInfo"); !code.empty()) co_return code;
    }
    // Reached only by cancelling, so an empty code means just that; a lost lobby throws instead.
    co_return std::string();
}

std::string PlayerVsPlayerLobbyManager::GetBestLobbyRegion() const {
    if (m_CurrentLobby.IsNull()) throw std::runtime_error("no current lobby");
    const auto& players = Players(m_CurrentLobby);
    if (players.empty()) return "eu";
    // With one player in the lobby, front and back are the same entry, and the result is that
    // player's own best region.
    const auto first = PingsOf(players.front()), last = PingsOf(players.back());
    std::string best = "eu";
    int bestSum = 0;
    bool found = false;
    for (const Engine::RegionPing& mine : first) {
        const auto theirs = std::ranges::find(last, mine.region, &Engine::RegionPing::region);
        // A region only one of them measured cannot be compared and is passed over.
        if (theirs == last.end()) continue;
        // The sum of both pings decides: eu at 30 and 90 makes 120, us at 110 and 20 makes 130, so
        // eu wins although us has the lowest single ping.
        const int sum = mine.ping + theirs->ping;
        // The flag is needed because bestSum starts at 0, which no ordinary sum would beat. On
        // equal sums the region listed earlier by the first player stays.
        if (!found || sum < bestSum) {
            best = mine.region;
            bestSum = sum;
            found = true;
        }
    }
    return best;
}

// Posts the join code as the player's connectionInfo, the field WaitForJoinCodeAsync polls for.
// The reply becomes the current lobby, and a failure reaches the caller, since the client is
// called directly.
Engine::Task<> PlayerVsPlayerLobbyManager::UpdatePlayerAsync(std::string lobbyId, std::string playerId,
                                                             std::string allocationId, std::string joinCode) {
    Engine::Json request = Engine::Json::Object();
    request["lobbyId"] = lobbyId;
    request["playerId"] = playerId;
    request["connectionInfo"] = joinCode;
    request["allocationId"] = allocationId;
    m_CurrentLobby = co_await m_Client->UpdatePlayerAsync(std::move(request));
}

// Takes the entry's key, such as "teamPower", not its search slot "N1".
std::string PlayerVsPlayerLobbyManager::currentLobbyValue(std::string_view key) const {
    return Value(m_CurrentLobby, key);
}

bool PlayerVsPlayerLobbyManager::isHosting() const {
    // The null test matters: without a lobby hostId reads as empty and would equal an empty player
    // id.
    return !m_CurrentLobby.IsNull() && Text(m_CurrentLobby, "hostId") == playerId();
}

void PlayerVsPlayerLobbyManager::Quit() {
    // Both values are derived from m_CurrentLobby, so they have to be read before it is cleared.
    const bool hosting = isHosting();
    const std::string id = lobbyId();
    m_CurrentLobby = Engine::Json();
    // Not awaited, so quitting does not wait for the service. The lobby is already forgotten here,
    // and no further heartbeat starts for it.
    if (hosting) DeleteHosted(id).Forget();
}

// The id is taken by value because KeepAlive does not await this task, and its own string is gone
// before the beat is answered.
Engine::Task<> PlayerVsPlayerLobbyManager::SendHeartbeat(std::string lobbyId) {
    try {
        co_await m_Client->SendHeartbeatAsync(lobbyId);
    } catch (const std::exception& error) {
        // The lobby may have ended between the look at it and the beat: the next look finds no lobby to keep.
        Engine::Log::Warning("#PVP# a heartbeat of the hosted lobby failed: {}", error.what());
    }
}

Engine::Task<> PlayerVsPlayerLobbyManager::DeleteHosted(std::string lobbyId) {
    try {
        co_await m_Client->DeleteLobbyAsync(lobbyId);
    } catch (const std::exception& error) {
        // Nobody awaits the deletion, so a failure can only be logged here; it is not tried again.
        Engine::Log::Warning("#PVP# the hosted lobby could not be deleted: {}", error.what());
    }
}

Engine::Task<Engine::Json> PlayerVsPlayerLobbyManager::DoLobbyRequestAsync(std::string verb, Engine::Json request) {
    try {
        // Awaiting inside the try is what lets the handler below catch a failure; returning the
        // bare task would carry it past.
        if (verb == "create") co_return co_await m_Client->CreateLobbyAsync(std::move(request));
        if (verb == "query") co_return co_await m_Client->QueryLobbiesAsync(std::move(request));
        if (verb == "join") co_return co_await m_Client->JoinLobbyAsync(std::move(request));
        // Any other verb, "get" among them, ends up as a fetch, for which only the request's
        // lobbyId is used.
        co_return co_await m_Client->GetLobbyAsync(Text(request, "lobbyId"));
    } catch (const Engine::LobbyServiceError& error) {
        // A service that did not answer is no refusal: the operation fails.
        if (error.status() == 0) throw;
        Engine::Log::Warning("#PVP# the lobby service refused {}: {} {}", verb, error.reason(), error.what());
    }
    // Reached after a refusal only. Callers take null as the sign of it, since a successful
    // request returned above.
    co_return Engine::Json();
}

}  // namespace Kelvo::PVP
