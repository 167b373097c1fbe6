/*
 * Keeps the open lobbies in one in-memory map and answers with JSON views cut to what the asking
 * player may see. The public calls that touch the map hold the mutex throughout, and all but Clear
 * first drop lobbies whose host has gone silent. The private helpers take no lock themselves and
 * rely on the caller's. Input is checked while it is read, and a broken rule throws a LobbyError,
 * with the lock released by its guard.
 */
#include "local/server/lobby/LobbyService.h"

#include <algorithm>
#include <charconv>

#include "engine/data/Base64.h"
#include "engine/data/Hash.h"
#include "engine/data/SecureRandom.h"
#include "local/server/lobby/LobbyError.h"

namespace Kelvo::Local {

namespace {

constexpr size_t kMaxLobbies = 1000;
constexpr size_t kMaxEntries = 16;
constexpr size_t kMaxValue = 4096;
constexpr size_t kMaxName = 128;
constexpr int64_t kMostPlayers = 8;
// There are 32 characters, without I, O, 0 and 1. RandomCode takes a byte modulo 32, so the length
// of this text and that number must change together.
constexpr const char* kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Gives null for anything but an object, so callers can look into client input of any shape
// without checking its kind first.
const Engine::Json* Member(const Engine::Json& object, std::string_view key) {
    return object.kind() == Engine::JsonKind::Object ? object.Find(key) : nullptr;
}

// Absent, non-string and empty values all read as empty text. Callers that must tell absence apart
// ask Member first.
std::string Text(const Engine::Json& object, std::string_view key) {
    const Engine::Json* value = Member(object, key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

// The 16 bytes make 32 hex digits, cut into groups of 8, 4, 4, 4 and 12.
std::string RandomId() {
    const Engine::Bytes bytes = Engine::SecureRandom::Get(16);
    const std::string hex = Engine::Hex::Encode(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string RandomCode() {
    std::string code;
    // 256 is a multiple of 32, so each character is equally likely. A byte of 37 gives index 5,
    // the letter F.
    for (const uint8_t byte : Engine::SecureRandom::Get(6)) code += kCodeLetters[byte % 32];
    return code;
}

// S3 and N5 are slots; S0, N6 and S10 are not.
bool IsSlot(const std::string& slot) {
    return slot.size() == 2 && (slot[0] == 'S' || slot[0] == 'N') && slot[1] >= '1' && slot[1] <= '5';
}

std::optional<double> Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: 12 is read, but 12a and empty text are not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// -1, 0 or 1 as `a` orders before, with or after `b`; none when numbers cannot be read.
std::optional<int> Compare(const std::string& a, const std::string& b, bool numeric) {
    // As text 10 orders before 9, as numbers after it, which is why the caller must say which
    // comparison the field needs.
    if (!numeric) return a < b ? -1 : (a == b ? 0 : 1);
    const auto x = Number(a), y = Number(b);
    if (!x || !y) return std::nullopt;
    return *x < *y ? -1 : (*x == *y ? 0 : 1);
}

bool Holds(const std::string& op, int order) {
    if (op == "EQ") return order == 0;
    if (op == "NE") return order != 0;
    if (op == "LT") return order < 0;
    if (op == "LE") return order <= 0;
    if (op == "GT") return order > 0;
    if (op == "GE") return order >= 0;
    throw LobbyError(400, "ValidationError", "a filter's op is EQ, NE, LT, LE, GT or GE");
}

}  // namespace

LobbyService::LobbyService(std::function<double()> clock) : m_Clock(std::move(clock)) {}

// The id is the first 28 hex digits of the hash. Changing the prefix text or the length would give
// every returning player a different id.
std::string LobbyService::PlayerOf(const std::string& secret) {
    // The same secret always signs in as the same player; the secret itself is never kept.
    return Engine::Hex::Encode(Engine::Hash::Sha256(Engine::AsBytes("lobby player " + secret))).substr(0, 28);
}

// Builds a fresh object from the known fields alone, so whatever else a client puts into an entry
// is dropped. Null gives no entries. The index is kept only for a lobby's data, where `indexed` is
// true; a player's entries lose it.
Engine::Json LobbyService::Entries(const Engine::Json& given, bool indexed) {
    Engine::Json entries = Engine::Json::Object();
    if (given.IsNull()) return entries;
    if (given.kind() != Engine::JsonKind::Object || given.members().size() > kMaxEntries)
        throw LobbyError(400, "ValidationError", "data is an object of at most 16 entries");
    for (const Engine::JsonMember& member : given.members()) {
        const std::string value = Text(member.value, "value");
        std::string visibility = Text(member.value, "visibility");
        if (visibility.empty()) visibility = "public";
        if (member.key.empty() || member.key.size() > kMaxName || value.size() > kMaxValue)
            throw LobbyError(400, "ValidationError", "a data entry's key or value is too long");
        if (visibility != "public" && visibility != "member" && visibility != "private")
            throw LobbyError(400, "ValidationError", "visibility is public, member or private");
        Engine::Json entry = Engine::Json::Object();
        entry["value"] = value;
        entry["visibility"] = visibility;
        // Presence is tested first, so an index that is there but is no string reads as empty text
        // and is refused, not ignored.
        if (indexed && Member(member.value, "index")) {
            const std::string slot = Text(member.value, "index");
            if (!IsSlot(slot)) throw LobbyError(400, "ValidationError", "an index slot is S1 to S5 or N1 to N5");
            entry["index"] = slot;
        }
        entries.AddMember(member.key, std::move(entry));
    }
    return entries;
}

// Both "player" and its "data" may be missing, and the data is then an empty object. Bad data
// throws before the caller has added the player to a lobby.
LobbyService::Player LobbyService::NewPlayer(const std::string& playerId, const Engine::Json& request) {
    Player player;
    player.id = playerId;
    if (const Engine::Json* given = Member(request, "player"))
        if (const Engine::Json* data = Member(*given, "data")) player.data = Entries(*data, false);
    return player;
}

// The lobby is built in a local variable and enters the map only after every check has passed, so
// a refused request leaves no half-made lobby behind.
Engine::Json LobbyService::Create(const std::string& playerId, const Engine::Json& request) {
    std::lock_guard lock(m_Mutex);
    Expire();
    // Expire has run by now, so lobbies with silent hosts do not use up the limit.
    if (m_Lobbies.size() >= kMaxLobbies) throw LobbyError(429, "RateLimited", "too many lobbies are open");
    Lobby lobby;
    lobby.id = RandomId();
    lobby.code = RandomCode();
    lobby.name = Text(request, "name");
    if (lobby.name.empty() || lobby.name.size() > kMaxName)
        throw LobbyError(400, "ValidationError", "a lobby's name is 1 to 128 characters");
    const Engine::Json* most = Member(request, "maxPlayers");
    // A missing or non-integer count means 2 seats; an integer out of range is refused below, not
    // clamped.
    lobby.maxPlayers = most && most->kind() == Engine::JsonKind::Int ? most->AsInt() : 2;
    if (lobby.maxPlayers < 1 || lobby.maxPlayers > kMostPlayers)
        throw LobbyError(400, "ValidationError", "a lobby has 1 to 8 seats");
    const Engine::Json* hidden = Member(request, "isPrivate");
    lobby.isPrivate = hidden && hidden->kind() == Engine::JsonKind::Bool && hidden->AsBool();
    const Engine::Json* data = Member(request, "data");
    lobby.data = Entries(data ? *data : Engine::Json(), true);
    lobby.hostId = playerId;
    // Creation counts as the first heartbeat, giving the host the full 30 seconds before it must
    // send one.
    lobby.created = lobby.heartbeat = m_Clock();
    // Query sorts by this number. A refusal further down leaves a gap in the sequence, which does
    // not matter because only the order counts.
    lobby.order = ++m_Order;
    lobby.players.push_back(NewPlayer(playerId, request));
    // The id is copied first because the lobby is moved from in the next statement.
    const std::string id = lobby.id;
    m_Lobbies[id] = std::move(lobby);
    return View(m_Lobbies.at(id), playerId);
}

Engine::Json LobbyService::Query(const std::string& playerId, const Engine::Json& request) {
    std::lock_guard lock(m_Mutex);
    Expire();
    const Engine::Json* count = Member(request, "count");
    const int64_t most =
        std::clamp<int64_t>(count && count->kind() == Engine::JsonKind::Int ? count->AsInt() : 10, 1, kMaxResults);
    const Engine::Json* filters = Member(request, "filters");
    if (filters && filters->kind() != Engine::JsonKind::Array)
        throw LobbyError(400, "ValidationError", "filters are a list");
    // These pointers lead into the map and stay valid because the lock is held and nothing is
    // erased until the reply is built.
    std::vector<const Lobby*> found;
    for (const auto& [id, lobby] : m_Lobbies) {
        if (lobby.isPrivate || static_cast<int64_t>(lobby.players.size()) >= lobby.maxPlayers) continue;
        const bool passes = !filters || std::ranges::all_of(filters->items(), [&](const Engine::Json& filter) {
            return Passes(lobby, filter);
        });
        if (passes) found.push_back(&lobby);
    }
    // The map is ordered by random id, so creation order has to be restored before the results are
    // cut to the count.
    std::ranges::sort(found, {}, &Lobby::order);
    Engine::Json results = Engine::Json::Array();
    for (size_t i = 0; i < found.size() && static_cast<int64_t>(i) < most; ++i) results.Add(View(*found[i], playerId));
    Engine::Json reply = Engine::Json::Object();
    reply["results"] = std::move(results);
    return reply;
}

// Reduces the filter's field to the text the lobby holds for it, then compares that with the
// filter's value. Query requires every filter to pass.
bool LobbyService::Passes(const Lobby& lobby, const Engine::Json& filter) const {
    const std::string field = Text(filter, "field"), op = Text(filter, "op"), value = Text(filter, "value");
    std::string held;
    if (field == "Name") {
        held = lobby.name;
        if (op == "CONTAINS") return held.find(value) != std::string::npos;
    } else if (field == "AvailableSlots") {
        // With 4 seats and 1 player this is 3, so a GE filter with value 2 passes.
        held = std::to_string(lobby.maxPlayers - static_cast<int64_t>(lobby.players.size()));
    } else if (IsSlot(field)) {
        // Only public entries can be matched, since a match would otherwise reveal hidden data. If
        // two entries share a slot, the first one found counts.
        const auto entry = std::ranges::find_if(lobby.data.members(), [&](const Engine::JsonMember& member) {
            return Text(member.value, "index") == field && Text(member.value, "visibility") == "public";
        });
        if (entry == lobby.data.members().end()) return false;
        held = Text(entry->value, "value");
    } else {
        throw LobbyError(400, "ValidationError", "a filter's field is Name, AvailableSlots or an index slot");
    }
    // AvailableSlots and the N slots compare as numbers, the S slots as text. Name needs its own
    // test because it does not start with S either.
    const auto order = Compare(held, value, field != "Name" && field[0] != 'S');
    // When either side cannot be read as a number there is no order, and the filter fails whatever
    // its op, NE included.
    return order && Holds(op, *order);
}

Engine::Json LobbyService::Join(const std::string& playerId, const Engine::Json& request) {
    std::lock_guard lock(m_Mutex);
    Expire();
    const std::string code = Text(request, "lobbyCode");
    // A code wins over an id when both are given. Neither way looks at isPrivate, so a private
    // lobby is hidden from queries but can still be joined.
    Lobby& lobby = code.empty() ? Find(Text(request, "lobbyId")) : FindByCode(code);
    const bool member = std::ranges::any_of(lobby.players, [&](const Player& p) { return p.id == playerId; });
    // Tested before the seats, so a member who joins a full lobby again is told of the conflict
    // and not that it is full.
    if (member) throw LobbyError(409, "LobbyConflict", "the player is in the lobby already");
    if (static_cast<int64_t>(lobby.players.size()) >= lobby.maxPlayers)
        throw LobbyError(409, "LobbyFull", "the lobby is full");
    lobby.players.push_back(NewPlayer(playerId, request));
    return View(lobby, playerId);
}

Engine::Json LobbyService::Get(const std::string& playerId, const std::string& lobbyId) {
    std::lock_guard lock(m_Mutex);
    Expire();
    return View(Find(lobbyId), playerId);
}

// Only the fields present in the request change. New data replaces the player's whole set of
// entries, and a present but empty text clears the field.
Engine::Json LobbyService::UpdatePlayer(const std::string& playerId, const Engine::Json& request) {
    std::lock_guard lock(m_Mutex);
    Expire();
    Lobby& lobby = Find(Text(request, "lobbyId"));
    // A player changes its own record only.
    if (Text(request, "playerId") != playerId) throw LobbyError(403, "Forbidden", "a player updates itself only");
    const auto player = std::ranges::find(lobby.players, playerId, &Player::id);
    if (player == lobby.players.end()) throw LobbyError(404, "PlayerNotFound", "the player is not in the lobby");
    if (const Engine::Json* data = Member(request, "data")) player->data = Entries(*data, false);
    if (Member(request, "connectionInfo")) player->connectionInfo = Text(request, "connectionInfo");
    if (Member(request, "allocationId")) player->allocationId = Text(request, "allocationId");
    if (player->connectionInfo.size() > kMaxValue) throw LobbyError(400, "ValidationError", "connection info too long");
    return View(lobby, playerId);
}

// Only the host's heartbeat counts, so other members cannot keep a lobby open. Expire runs first,
// so a heartbeat that comes too late finds no lobby and cannot bring it back.
void LobbyService::Heartbeat(const std::string& playerId, const std::string& lobbyId) {
    std::lock_guard lock(m_Mutex);
    Expire();
    Lobby& lobby = Find(lobbyId);
    if (lobby.hostId != playerId) throw LobbyError(403, "Forbidden", "only the host keeps a lobby alive");
    lobby.heartbeat = m_Clock();
}

void LobbyService::Delete(const std::string& playerId, const std::string& lobbyId) {
    std::lock_guard lock(m_Mutex);
    Expire();
    // Find throws for an unknown id, so the erase below is reached only for a lobby that exists
    // and belongs to the caller.
    if (Find(lobbyId).hostId != playerId) throw LobbyError(403, "Forbidden", "only the host deletes a lobby");
    m_Lobbies.erase(lobbyId);
}

Engine::Json LobbyService::List() {
    std::lock_guard lock(m_Mutex);
    Expire();
    Engine::Json lobbies = Engine::Json::Array();
    // Viewing as the host shows the lobby's private entries, but other players' private entries
    // stay out.
    for (const auto& [id, lobby] : m_Lobbies) lobbies.Add(View(lobby, lobby.hostId));
    return lobbies;
}

void LobbyService::Clear() {
    std::lock_guard lock(m_Mutex);
    // The order counter is left running, so lobbies opened later still get higher numbers.
    m_Lobbies.clear();
}

// The reference points into the map, so it may be used only while the caller holds the lock and
// until the lobby is erased.
LobbyService::Lobby& LobbyService::Find(const std::string& lobbyId) {
    const auto found = m_Lobbies.find(lobbyId);
    if (found == m_Lobbies.end()) throw LobbyError(404, "LobbyNotFound", "no such lobby");
    return found->second;
}

LobbyService::Lobby& LobbyService::FindByCode(const std::string& code) {
    // Codes have no index of their own, so this walks the map, which kMaxLobbies keeps small. The
    // match is exact, including upper case.
    for (auto& [id, lobby] : m_Lobbies)
        if (lobby.code == code) return lobby;
    throw LobbyError(404, "LobbyNotFound", "no lobby has that code");
}

// There is no timer: silent lobbies go when the next call comes in. The caller must hold the lock
// and must call this before taking references into the map. At exactly 30 seconds a lobby still
// stands.
void LobbyService::Expire() {
    const double now = m_Clock();
    std::erase_if(m_Lobbies, [&](const auto& each) { return now - each.second.heartbeat > kHeartbeatSeconds; });
}

Engine::Json LobbyService::View(const Lobby& lobby, const std::string& viewer) const {
    const bool member = std::ranges::any_of(lobby.players, [&](const Player& p) { return p.id == viewer; });
    // Filters one set of entries for the viewer. The owner is the host for the lobby's data and
    // the player itself for a player's data, and owners see all of their own entries.
    const auto shown = [&](const Engine::Json& entries, const std::string& owner) {
        Engine::Json visible = Engine::Json::Object();
        for (const Engine::JsonMember& entry : entries.members()) {
            const std::string visibility = Text(entry.value, "visibility");
            if (visibility == "public" || (visibility == "member" && member) || owner == viewer)
                visible.AddMember(entry.key, entry.value);
        }
        return visible;
    };
    Engine::Json view = Engine::Json::Object();
    view["id"] = lobby.id;
    view["lobbyCode"] = lobby.code;
    view["name"] = lobby.name;
    view["hostId"] = lobby.hostId;
    view["maxPlayers"] = lobby.maxPlayers;
    view["availableSlots"] = lobby.maxPlayers - static_cast<int64_t>(lobby.players.size());
    view["isPrivate"] = lobby.isPrivate;
    view["data"] = shown(lobby.data, lobby.hostId);
    Engine::Json players = Engine::Json::Array();
    for (const Player& player : lobby.players) {
        Engine::Json each = Engine::Json::Object();
        each["id"] = player.id;
        // Outsiders learn only the ids of the players. Connection details and even public player
        // entries are left out for them.
        if (member) {
            each["connectionInfo"] = player.connectionInfo;
            each["allocationId"] = player.allocationId;
            each["data"] = shown(player.data, player.id);
        }
        players.Add(std::move(each));
    }
    view["players"] = std::move(players);
    return view;
}

}  // namespace Kelvo::Local
