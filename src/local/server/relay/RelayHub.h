#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/model/versus/ReconnectBudget.h"

namespace Kelvo::Local {

class SocketConnection;

/// The server's realtime relay: rooms of one host and one guest in a region, whose messages it forwards between
/// the two seats under the sender's seat number, with a clock both seats share. A seat whose socket drops is kept
/// while its player's reconnect budget lasts, and the other seat is told; the player can take it again on a new
/// socket. Each seat
/// may tell how the match ended for it, and the relay judges the match from what both told.
///
/// Messages are JSON texts with an "op":
///   client: open {room, region, host, [client]} | send {to: [client ids], data} | time | result {won} | leave
///   relay:  opened {room, region, client, now, peers} | joined/away/back/left/told {client} | data {from, data}
///           | time {now} | refused {reason}
/// Thread-safe; each socket's thread calls in with its own connection.
class RelayHub {
public:
    using Connection = std::shared_ptr<SocketConnection>;

    /// `clock` gives seconds on a steady clock.
    explicit RelayHub(std::function<double()> clock);

    /// The regions a room may be opened in, "eu" first.
    static const std::vector<std::string>& Regions();
    /// The delay a ping to the region is answered with; false for no such region.
    bool SetPing(const std::string& region, int milliseconds);
    std::optional<int> Ping(const std::string& region) const;
    /// How often and how long in all a seat may be away before it is given up, as the players' games judge it.
    void SetReconnectBudget(const PVP::ReconnectBudget& budget);
    /// The seconds of that budget alone, as the control sets them.
    void SetSeatKeeping(double seconds);

    /// A new socket; false while the relay is shut, and the socket is then to be closed.
    bool Join(const Connection& connection);
    /// Closes every socket and takes no new ones until `Open`, as an outage or a stop does; the seats are kept.
    void Shut();
    void Open();

    /// Handles one message of a socket that the signed-in `playerId` opened.
    void Receive(const Connection& connection, const std::string& playerId, const std::string& text);
    /// The socket ended: its seat is kept for the reconnect time.
    void Dropped(const Connection& connection);

    /// Closes the player's sockets as a lost network would, and, when it closed any, keeps the player from coming
    /// back for `holdSeconds`; gives how many.
    int Drop(const std::string& playerId, double holdSeconds = 0);
    /// Forwarded messages are held back this long from now on (0 ends it).
    void DelayFrames(int milliseconds);
    /// The next `count` forwarded messages are lost.
    void LoseFrames(int count);
    /// Rooms, their seats and what each seat told, for the control's listing.
    Engine::Json Rooms() const;
    void Clear();

    /// Whether the player holds a seat of a room with both seats taken and neither left, as a match against a
    /// person has.
    bool InMatch(const std::string& playerId) const;
    /// The name of that room; none when the player holds no such seat.
    std::optional<std::string> MatchRoom(const std::string& playerId) const;
    /// Whether the room's match was given up unplayed: a seat left, or was away past its budget, before either
    /// seat told how the match ended. False for a room the relay does not know.
    bool LeftUnplayed(const std::string& room) const;
    /// How the player's latest room ended for the player, as the relay judges it: a win only when the player told
    /// a win and the other seat told a loss or was given up. None without such a room.
    std::optional<bool> Verdict(const std::string& playerId) const;

    /// The longest room name and message taken.
    static constexpr size_t kMaxRoomName = 64;
    static constexpr size_t kMaxMessage = 16 * 1024;

private:
    struct Seat {
        std::string playerId;
        Connection connection;
        /// When the socket dropped, while the seat waits for its player.
        std::optional<double> awaySince;
        /// The seat's finished absences: how many and how long in all.
        int32_t drops = 0;
        double awayBefore = 0;
        bool given = false;
        std::optional<bool> won;
    };
    struct Room {
        std::string region;
        double opened = 0;
        std::vector<Seat> seats;
        uint64_t order = 0;
    };
    struct Place {
        std::string room;
        size_t seat = 0;
    };

    static Seat NewSeat(const std::string& playerId, const Connection& connection);
    void Open(const Connection& connection, const std::string& playerId, const Engine::Json& message);
    void Forward(const Place& place, const Engine::Json& message);
    void Leave(const Place& place);
    void Refuse(const Connection& connection, const std::string& reason);
    /// Gives up the seats that waited too long. The caller holds the mutex.
    void GiveUpAway();
    /// Whether the seat has spent its reconnect budget by `now`.
    bool Spent(const Seat& seat, double now) const;
    void GiveUp(Room& room, size_t seat);
    void Tell(Room& room, size_t except, const std::string& op, size_t client);
    std::optional<Place> PlaceOf(const Connection& connection) const;
    Engine::Json Opened(const std::string& name, const Room& room, size_t seat) const;

    std::function<double()> m_Clock;
    mutable std::mutex m_Mutex;
    std::map<std::string, Room> m_Rooms;
    std::set<Connection> m_Connections;
    bool m_Shut = false;
    std::map<std::string, int> m_Pings;
    /// Players whose network is down until then.
    std::map<std::string, double> m_HeldUntil;
    PVP::ReconnectBudget m_Budget{3, 20};
    int m_Delay = 0;
    int m_Lost = 0;
    uint64_t m_Order = 0;
};

}  // namespace Kelvo::Local
