/*
 * Passes messages between the two players of a room and keeps the facts from which a match is
 * judged. Receive turns a socket's JSON into opening, forwarding, reporting a result or leaving;
 * Dropped starts the absence of a seat whose socket went away, and the reconnect budget decides
 * when that absence becomes a forfeit. Verdict, MatchRoom and LeftUnplayed read the outcome from
 * the seats afterwards. m_Mutex guards all of this: the entry points lock it, while helpers such
 * as Forward, Leave, GiveUp, Tell and PlaceOf rely on the caller holding it.
 */
#include "local/server/relay/RelayHub.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "local/server/socket/SocketConnection.h"

namespace Kelvo::Local {

namespace {

/// A room whose seats are all empty is forgotten this long after it opened; its judgement is asked for well
/// before.
constexpr double kRoomLifetime = 2 * 3600;
// In milliseconds; what each region starts with and what Clear goes back to.
constexpr int kDefaultPing = 40;

// A missing key and a value of another kind both give an empty string, so callers need to check
// for empty alone.
std::string Text(const Engine::Json& message, std::string_view key) {
    const Engine::Json* value = message.Find(key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

}  // namespace

// The clock must count in seconds, since its differences are compared with kRoomLifetime and the
// reconnect times. The regions entered here are the only ones that SetPing and opening a room
// accept.
RelayHub::RelayHub(std::function<double()> clock) : m_Clock(std::move(clock)) {
    for (const std::string& region : Regions()) m_Pings[region] = kDefaultPing;
}

const std::vector<std::string>& RelayHub::Regions() {
    static const std::vector<std::string> regions{"eu", "us", "asia"};
    return regions;
}

bool RelayHub::SetPing(const std::string& region, int milliseconds) {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Pings.find(region);
    if (found == m_Pings.end() || milliseconds < 0) return false;
    found->second = milliseconds;
    return true;
}

std::optional<int> RelayHub::Ping(const std::string& region) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Pings.find(region);
    if (found == m_Pings.end()) return std::nullopt;
    return found->second;
}

void RelayHub::SetReconnectBudget(const PVP::ReconnectBudget& budget) {
    std::lock_guard lock(m_Mutex);
    m_Budget = budget;
}

// Changes just the time limit of the budget; a later SetReconnectBudget replaces this value too.
void RelayHub::SetSeatKeeping(double seconds) {
    std::lock_guard lock(m_Mutex);
    m_Budget.maxReconnectTime = seconds;
}

// The flag is tested and the connection inserted under one lock, so a socket arriving during Shut
// is either refused here or closed there.
bool RelayHub::Join(const Connection& connection) {
    std::lock_guard lock(m_Mutex);
    if (m_Shut) return false;
    m_Connections.insert(connection);
    return true;
}

// The connections stay in the set until Dropped erases them. Rooms and seats are not touched here.
void RelayHub::Shut() {
    std::lock_guard lock(m_Mutex);
    m_Shut = true;
    for (const Connection& connection : m_Connections) connection->Close();
}

// Lets new connections join again; those closed by Shut are not revived.
void RelayHub::Open() {
    std::lock_guard lock(m_Mutex);
    m_Shut = false;
}

// Parsing happens before the lock is taken, so a long or broken message does not hold up the other
// sockets.
void RelayHub::Receive(const Connection& connection, const std::string& playerId, const std::string& text) {
    Engine::Json message;
    try {
        message = Engine::Json::Parse(text);
    } catch (const std::exception&) {
        return Refuse(connection, "a relay message is a JSON object");
    }
    if (message.kind() != Engine::JsonKind::Object) return Refuse(connection, "a relay message is a JSON object");
    const std::string op = Text(message, "op");
    std::lock_guard lock(m_Mutex);
    // No timer ends an absence; the next message from anyone does. It has to happen before the
    // message is handled, or a player could retake a seat whose time had already run out.
    GiveUpAway();
    if (op == "open") return Open(connection, playerId, message);
    // The seat is found by the socket and not by anything in the message, so a socket can act for
    // its own seat only.
    const std::optional<Place> place = PlaceOf(connection);
    if (!place) return Refuse(connection, "open a room first");
    Room& room = m_Rooms.at(place->room);
    Seat& seat = room.seats[place->seat];
    if (op == "send") return Forward(*place, message);
    if (op == "time") {
        Engine::Json answer = Engine::Json::Object();
        answer["op"] = "time";
        // Counted from the room's opening, so both seats read the same time whatever their own
        // clocks say.
        answer["now"] = m_Clock() - room.opened;
        return connection->Send(answer.Dump());
    }
    if (op == "result") {
        const Engine::Json* won = message.Find("won");
        // The first word counts: a seat cannot turn its loss into a win afterwards.
        if (!won || won->kind() != Engine::JsonKind::Bool || seat.won) return;
        seat.won = won->AsBool();
        // The other seat learns that this one has told, so that it asks for its reward only once both have.
        return Tell(room, place->seat, "told", place->seat);
    }
    if (op == "leave") return Leave(*place);
    Refuse(connection, "no such relay message");
}

// Three requests share this: an integer "client" takes back that seat, "host" set to true creates
// the room, and anything else joins an existing one. The number is tested first, so it wins when
// both are present.
void RelayHub::Open(const Connection& connection, const std::string& playerId, const Engine::Json& message) {
    const std::string name = Text(message, "room"), region = Text(message, "region");
    if (name.empty() || name.size() > kMaxRoomName) return Refuse(connection, "a room's name is 1 to 64 characters");
    if (!m_Pings.contains(region)) return Refuse(connection, "no such region");
    if (PlaceOf(connection)) return Refuse(connection, "the socket holds a seat already");
    const Engine::Json* host = message.Find("host");
    const Engine::Json* client = message.Find("client");
    auto found = m_Rooms.find(name);
    if (client && client->kind() == Engine::JsonKind::Int) {
        // A player coming back takes its own seat again, while it is kept.
        const int64_t number = client->AsInt();
        if (found == m_Rooms.end() || number < 0 || static_cast<size_t>(number) >= found->second.seats.size())
            return Refuse(connection, "no such seat");
        Seat& seat = found->second.seats[static_cast<size_t>(number)];
        if (seat.playerId != playerId || seat.given) return Refuse(connection, "the seat is not kept for the player");
        // Drop sets this time to keep a player out for a while. The seat's absence keeps running
        // meanwhile, so a long hold can use up the budget.
        if (const auto held = m_HeldUntil.find(playerId); held != m_HeldUntil.end() && m_Clock() < held->second)
            return Refuse(connection, "the player's network is down");
        // A seat may still hold its old socket when the player returns on a new one. Once the seat
        // holds the new socket, Dropped finds no place for the old one and counts no drop.
        if (seat.connection) seat.connection->Close();
        seat.connection = connection;
        // Finished absences add up: away from 100 to 112 adds 12 seconds, and the next absence is
        // judged on top of that.
        if (seat.awaySince) seat.awayBefore += m_Clock() - *seat.awaySince;
        seat.awaySince.reset();
        Tell(found->second, static_cast<size_t>(number), "back", static_cast<size_t>(number));
        return connection->Send(Opened(name, found->second, static_cast<size_t>(number)).Dump());
    }
    if (host && host->kind() == Engine::JsonKind::Bool && host->AsBool()) {
        if (found != m_Rooms.end()) return Refuse(connection, "the room exists");
        // Old rooms are swept out only here, when a new one is hosted. A room goes when no seat
        // has a socket and it opened more than 7200 seconds ago; until then its seats can still be
        // asked for a verdict.
        std::erase_if(m_Rooms, [&](const auto& each) {
            const bool empty =
                std::ranges::none_of(each.second.seats, [](const Seat& s) { return s.connection != nullptr; });
            return empty && m_Clock() - each.second.opened > kRoomLifetime;
        });
        Room& room = m_Rooms[name];
        room.region = region;
        room.opened = m_Clock();
        // A rising number tells which room is newer, since the order of the map says nothing about
        // that. Verdict relies on it.
        room.order = ++m_Order;
        room.seats.push_back(NewSeat(playerId, connection));
        Engine::Log::Info("#LocalServer# relay room {} opened in {}", name, region);
        return connection->Send(Opened(name, room, 0).Dump());
    }
    // A wrong region is answered like a missing room.
    if (found == m_Rooms.end() || found->second.region != region) return Refuse(connection, "no such room");
    Room& room = found->second;
    // Seats are never removed from a room, so one whose guest has left stays full and nobody can
    // take over that place.
    if (room.seats.size() >= 2) return Refuse(connection, "the room is full");
    // A player never meets himself: one account's second socket would judge its own match.
    if (room.seats.front().playerId == playerId) return Refuse(connection, "the player hosts the room");
    room.seats.push_back(NewSeat(playerId, connection));
    // The host is always seat 0 and the guest seat 1. The host hears of the guest before the guest
    // gets its own answer.
    Tell(room, 1, "joined", 1);
    connection->Send(Opened(name, room, 1).Dump());
}

RelayHub::Seat RelayHub::NewSeat(const std::string& playerId, const Connection& connection) {
    Seat seat;
    seat.playerId = playerId;
    seat.connection = connection;
    return seat;
}

// Passes on the "data" string alone; a missing or non-string value goes out as an empty string.
void RelayHub::Forward(const Place& place, const Engine::Json& message) {
    Room& room = m_Rooms.at(place.room);
    const Engine::Json* to = message.Find("to");
    const std::string data = Text(message, "data");
    if (!to || to->kind() != Engine::JsonKind::Array)
        return Refuse(room.seats[place.seat].connection, "send names its clients");
    Engine::Json forwarded = Engine::Json::Object();
    forwarded["op"] = "data";
    // The sender is the relay's word, never the message's.
    forwarded["from"] = place.seat;
    forwarded["data"] = data;
    const std::string text = forwarded.Dump();
    // A target that is not an integer, lies outside the room, is the sender itself or has no
    // socket is skipped without an answer, and the others still get the frame.
    for (const Engine::Json& target : to->items()) {
        if (target.kind() != Engine::JsonKind::Int) continue;
        const int64_t number = target.AsInt();
        if (number < 0 || static_cast<size_t>(number) >= room.seats.size() || static_cast<size_t>(number) == place.seat)
            continue;
        const Seat& seat = room.seats[static_cast<size_t>(number)];
        if (!seat.connection) continue;
        // Counts down only for frames that would have gone out, one per target. With m_Lost at 2,
        // the next two deliveries vanish and the third arrives.
        if (m_Lost > 0) {
            --m_Lost;
            continue;
        }
        seat.connection->SendLater(text, m_Delay);
    }
}

void RelayHub::Leave(const Place& place) {
    Room& room = m_Rooms.at(place.room);
    // GiveUp clears the seat's connection, so a copy is kept to close it. With the seat already
    // empty, the later Dropped finds no place and counts no drop against a player who left on
    // purpose.
    const Connection connection = room.seats[place.seat].connection;
    GiveUp(room, place.seat);
    if (connection) connection->Close();
}

// Called for a socket that is gone. It leaves m_Connections even if it never held a seat; a seat
// it did hold is kept, marked away, until the budget is spent.
void RelayHub::Dropped(const Connection& connection) {
    std::lock_guard lock(m_Mutex);
    m_Connections.erase(connection);
    const std::optional<Place> place = PlaceOf(connection);
    if (!place) return;
    Room& room = m_Rooms.at(place->room);
    Seat& seat = room.seats[place->seat];
    seat.connection.reset();
    // The running absence starts at this moment with length 0, so the check at the end can only
    // trip on the number of drops or on time from earlier absences.
    seat.awaySince = m_Clock();
    ++seat.drops;
    Engine::Log::Info("#LocalServer# relay seat {} of room {} dropped", place->seat, place->room);
    Tell(room, place->seat, "away", place->seat);
    // One drop too many forfeits at once, as the players' games count it.
    if (Spent(seat, m_Clock())) GiveUp(room, place->seat);
}

// GiveUp changes seats but removes none, so both loops stay valid while it runs.
void RelayHub::GiveUpAway() {
    const double now = m_Clock();
    for (auto& [name, room] : m_Rooms)
        for (size_t i = 0; i < room.seats.size(); ++i)
            if (room.seats[i].awaySince && Spent(room.seats[i], now)) GiveUp(room, i);
}

// Earlier and running absence are passed separately: with awayBefore 12, awaySince 100 and now
// 105, the budget judges 12 and 5 seconds. Nothing is changed, so the const queries can ask it
// too.
bool RelayHub::Spent(const Seat& seat, double now) const {
    const double running = seat.awaySince ? now - *seat.awaySince : 0;
    return m_Budget.Spent(seat.drops, seat.awayBefore, running);
}

// Final for the seat, since Open refuses one that is given. A second call does nothing, so "left"
// is told once. The player, the drops and a reported result stay for the verdict.
void RelayHub::GiveUp(Room& room, size_t seat) {
    Seat& given = room.seats[seat];
    if (given.given) return;
    given.given = true;
    given.awaySince.reset();
    given.connection.reset();
    Tell(room, seat, "left", seat);
}

// `except` is the seat that is not told and `client` the seat the news is about; seats without a
// socket are passed over.
void RelayHub::Tell(Room& room, size_t except, const std::string& op, size_t client) {
    Engine::Json news = Engine::Json::Object();
    news["op"] = op;
    news["client"] = client;
    const std::string text = news.Dump();
    for (size_t i = 0; i < room.seats.size(); ++i)
        if (i != except && room.seats[i].connection) room.seats[i].connection->Send(text);
}

void RelayHub::Refuse(const Connection& connection, const std::string& reason) {
    if (!connection) return;
    Engine::Json refusal = Engine::Json::Object();
    refusal["op"] = "refused";
    refusal["reason"] = reason;
    connection->Send(refusal.Dump());
}

// The connection must not be null, because an empty seat holds null and would match. A socket has
// at most one seat, as Open refuses a second, so the first match is the answer.
std::optional<RelayHub::Place> RelayHub::PlaceOf(const Connection& connection) const {
    for (const auto& [name, room] : m_Rooms)
        for (size_t i = 0; i < room.seats.size(); ++i)
            if (room.seats[i].connection == connection) return Place{name, i};
    return std::nullopt;
}

// The answer to hosting, joining and coming back alike. "peers" lists the other seats connected
// right now; later changes arrive as "joined", "back", "away" or "left".
Engine::Json RelayHub::Opened(const std::string& name, const Room& room, size_t seat) const {
    Engine::Json opened = Engine::Json::Object();
    opened["op"] = "opened";
    opened["room"] = name;
    opened["region"] = room.region;
    opened["client"] = seat;
    opened["now"] = m_Clock() - room.opened;
    Engine::Json peers = Engine::Json::Array();
    for (size_t i = 0; i < room.seats.size(); ++i)
        if (i != seat && room.seats[i].connection) peers.Add(i);
    opened["peers"] = std::move(peers);
    return opened;
}

// Closes the player's sockets in all rooms and returns how many there were. The seats are not
// marked away here; that is the work of Dropped.
int RelayHub::Drop(const std::string& playerId, double holdSeconds) {
    std::lock_guard lock(m_Mutex);
    int dropped = 0;
    for (auto& [name, room] : m_Rooms)
        for (Seat& seat : room.seats)
            if (seat.playerId == playerId && seat.connection) {
                seat.connection->Close();
                ++dropped;
            }
    // The network goes down with the sockets it drops: a drop that finds none holds nobody out, so that a caller
    // who came too early can try again once the player is back.
    if (dropped > 0 && holdSeconds > 0) m_HeldUntil[playerId] = m_Clock() + holdSeconds;
    return dropped;
}

// Applies to every forwarded frame until it is set again, while the relay's own news and answers
// go out undelayed. A negative value counts as 0.
void RelayHub::DelayFrames(int milliseconds) {
    std::lock_guard lock(m_Mutex);
    m_Delay = std::max(milliseconds, 0);
}

void RelayHub::LoseFrames(int count) {
    std::lock_guard lock(m_Mutex);
    m_Lost = std::max(count, 0);
}

Engine::Json RelayHub::Rooms() const {
    std::lock_guard lock(m_Mutex);
    Engine::Json rooms = Engine::Json::Array();
    for (const auto& [name, room] : m_Rooms) {
        Engine::Json entry = Engine::Json::Object();
        entry["room"] = name;
        entry["region"] = room.region;
        Engine::Json seats = Engine::Json::Array();
        for (const Seat& seat : room.seats) {
            Engine::Json each = Engine::Json::Object();
            each["player"] = seat.playerId;
            each["connected"] = static_cast<bool>(seat.connection);
            each["given"] = seat.given;
            each["drops"] = seat.drops;
            // Null until the seat has reported, which keeps "not told yet" apart from a reported
            // loss.
            each["won"] = seat.won ? Engine::Json(*seat.won) : Engine::Json();
            seats.Add(std::move(each));
        }
        entry["seats"] = std::move(seats);
        rooms.Add(std::move(entry));
    }
    return rooms;
}

void RelayHub::Clear() {
    std::lock_guard lock(m_Mutex);
    // The sockets are closed while the seats still hold them; once the rooms are gone, Dropped
    // finds no place for them and has no seat to mark.
    for (auto& [name, room] : m_Rooms)
        for (Seat& seat : room.seats)
            if (seat.connection) seat.connection->Close();
    m_Rooms.clear();
    for (auto& [region, ping] : m_Pings) ping = kDefaultPing;
    m_Delay = 0;
    m_Lost = 0;
}

// Takes no lock itself, since MatchRoom does.
bool RelayHub::InMatch(const std::string& playerId) const { return MatchRoom(playerId).has_value(); }

// A seat that is merely away still counts as in the match, as its player may come back; only a
// given seat ends it.
std::optional<std::string> RelayHub::MatchRoom(const std::string& playerId) const {
    std::lock_guard lock(m_Mutex);
    // A room that either seat left is over: a later match of the player is not played in it.
    const auto found = std::ranges::find_if(m_Rooms, [&](const auto& each) {
        const auto& seats = each.second.seats;
        return seats.size() == 2 && std::ranges::none_of(seats, &Seat::given) &&
               std::ranges::any_of(seats, [&](const Seat& seat) { return seat.playerId == playerId; });
    });
    if (found == m_Rooms.end()) return std::nullopt;
    return found->first;
}

// True when a seat was given up or has spent its budget and neither seat reported a result. An
// unknown room gives false.
bool RelayHub::LeftUnplayed(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    const auto found = m_Rooms.find(name);
    if (found == m_Rooms.end()) return false;
    const auto& seats = found->second.seats;
    const double now = m_Clock();
    // Spent is asked as well because `given` is set only when a message or a drop comes in; a
    // quiet relay would otherwise still show the seat as kept.
    const bool left = std::ranges::any_of(
        seats, [&](const Seat& seat) { return seat.given || (seat.awaySince && Spent(seat, now)); });
    return left && std::ranges::none_of(seats, [](const Seat& seat) { return seat.won.has_value(); });
}

// Nothing is returned when the player has no room with two seats. Otherwise the newest such room
// decides, and an older result cannot stand in for it.
std::optional<bool> RelayHub::Verdict(const std::string& playerId) const {
    std::lock_guard lock(m_Mutex);
    const Room* latest = nullptr;
    size_t mine = 0;
    for (const auto& [name, room] : m_Rooms)
        for (size_t i = 0; i < room.seats.size(); ++i)
            if (room.seats[i].playerId == playerId && room.seats.size() == 2 &&
                (!latest || room.order > latest->order)) {
                latest = &room;
                mine = i;
            }
    if (!latest) return std::nullopt;
    const Seat& me = latest->seats[mine];
    // With exactly two seats, 1 - mine is the opponent: 1 for the host and 0 for the guest.
    const Seat& other = latest->seats[1 - mine];
    const double now = m_Clock();
    const bool otherGone = other.given || (other.awaySince && Spent(other, now));
    // The opponent's own word comes before its absence: one that reported a win and then left has
    // not lost. One that left without a word has.
    const bool otherLost = other.won ? !*other.won : otherGone;
    // A win needs both sides to agree. If both report a win, both get false, and a player who
    // reported nothing gets false even when the opponent is gone.
    return me.won.value_or(false) && otherLost;
}

}  // namespace Kelvo::Local
