#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/data/Json.h"

namespace Kelvo::Local {

/// The server's lobby service: players signed in anonymously open lobbies of a few seats that others find by
/// their indexed data and join. A lobby whose host sends no heartbeat for `kHeartbeatSeconds` is removed.
///
/// Data entries are {"value": text, "visibility": "public" | "member" | "private"}, a lobby's also with "index",
/// one of the slots S1 to S5 (compared as text) and N1 to N5 (as numbers) that queries filter on. A player sees
/// public entries, a member also the members' entries, and each player its own private ones. Refusals throw
/// `LobbyError`. Thread-safe.
class LobbyService {
public:
    /// `clock` gives seconds.
    explicit LobbyService(std::function<double()> clock);

    static constexpr double kHeartbeatSeconds = 30;
    static constexpr int kMaxResults = 100;

    /// The stable id of the player whose sign-in secret this is.
    static std::string PlayerOf(const std::string& secret);

    Engine::Json Create(const std::string& playerId, const Engine::Json& request);
    /// Public lobbies with a free seat that pass every filter ({"field", "op": EQ NE LT LE GT GE, "value"}),
    /// oldest first, at most "count" (1 to 100).
    Engine::Json Query(const std::string& playerId, const Engine::Json& request);
    /// By "lobbyId" or "lobbyCode".
    Engine::Json Join(const std::string& playerId, const Engine::Json& request);
    Engine::Json Get(const std::string& playerId, const std::string& lobbyId);
    /// A player sets its own "data", "connectionInfo" and "allocationId".
    Engine::Json UpdatePlayer(const std::string& playerId, const Engine::Json& request);
    void Heartbeat(const std::string& playerId, const std::string& lobbyId);
    void Delete(const std::string& playerId, const std::string& lobbyId);

    /// Every lobby as its host sees it, for the control's listing; and their end.
    Engine::Json List();
    void Clear();

private:
    struct Player {
        std::string id;
        Engine::Json data = Engine::Json::Object();
        std::string connectionInfo;
        std::string allocationId;
    };
    struct Lobby {
        std::string id;
        std::string code;
        std::string name;
        std::string hostId;
        int64_t maxPlayers = 2;
        bool isPrivate = false;
        double created = 0;
        double heartbeat = 0;
        uint64_t order = 0;
        Engine::Json data = Engine::Json::Object();
        std::vector<Player> players;
    };

    Lobby& Find(const std::string& lobbyId);
    Lobby& FindByCode(const std::string& code);
    void Expire();
    bool Passes(const Lobby& lobby, const Engine::Json& filter) const;
    Engine::Json View(const Lobby& lobby, const std::string& viewer) const;
    static Player NewPlayer(const std::string& playerId, const Engine::Json& request);
    static Engine::Json Entries(const Engine::Json& given, bool indexed);

    std::function<double()> m_Clock;
    std::mutex m_Mutex;
    std::map<std::string, Lobby> m_Lobbies;
    uint64_t m_Order = 0;
};

}  // namespace Kelvo::Local
