#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Kelvo {
class DravikService;
}

namespace Kelvo::PVP {

class PlayerVsPlayerLobbyManager;

/// The search for another person to play against: it first joins a lobby that somebody opened in one of the
/// player's best regions and, once that host has posted its room's join code ("room=region"), joins that room;
/// with no lobby to join it opens one, waits for somebody, picks the region both reach best, opens its room
/// there and posts the code. The rest of the match then runs through the room.
class PersonSearch : public Engine::Object {
public:
    static void Describe(Engine::Type<PersonSearch>& type) { type.Name("Kelvo::PVP::PersonSearch"); }

    /// What the lobbies are matched on: the team's power, its bracket and the versus day; the host publishes its
    /// mission too.
    struct Terms {
        int32_t teamPower = 0;
        int32_t bracketId = 0;
        int32_t day = 0;
        int32_t missionId = 0;
        std::string scenario;
        /// Whether this game has the versus mission of an id; a hosted match of another is no match to join.
        std::function<bool(int32_t)> hasMission;
    };

    PersonSearch(Engine::Ref<PlayerVsPlayerLobbyManager> lobbies, Engine::Ref<DravikService> dravik)
        : m_Lobbies(std::move(lobbies)), m_Dravik(std::move(dravik)) {}

    /// Joins, else hosts; ends once this game is on its way into a room, or when neither path found one. Fails
    /// when the hosted match is of a mission this game lacks.
    Engine::Task<> Run(Terms terms, Engine::CancellationToken token);

    /// A join code's room and region; both empty for a code without "=".
    static std::pair<std::string, std::string> SplitJoinCode(const std::string& code);

private:
    /// Joins a hosted match once its host posted the join code; gives whether this game is on its way in.
    Engine::Task<bool> SearchGameAsync(Terms terms, Engine::CancellationToken token);
    /// Opens a lobby, waits for somebody, opens the room in the region both reach best and posts its join code.
    Engine::Task<> CreateGameAndWaitForOpponentAsync(Terms terms, Engine::CancellationToken token);

    Engine::Ref<PlayerVsPlayerLobbyManager> m_Lobbies;
    Engine::Ref<DravikService> m_Dravik;
};

}  // namespace Kelvo::PVP
