#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"

namespace Kelvo {
class DatabaseMessage;
}

namespace Kelvo::Local {

class GameDatabase;

/// The messages the server keeps for each player. A message is fresh until the player reads it, then archived;
/// an expired one is left out of both lists. Its read and claimed state are the server's.
class ServerInbox {
public:
    /// Stores a new message for the player under an id of the server's own, received `now`; gives the id.
    static std::string Post(GameDatabase& database, const std::string& player, DatabaseMessage message, int64_t now);
    /// The unread, unexpired messages as the inbox record, oldest first.
    static Engine::Json Fresh(GameDatabase& database, const std::string& player, int64_t now);
    /// The read, unexpired messages as the archive record, by id.
    static Engine::Json Archive(GameDatabase& database, const std::string& player, int64_t now);
    /// One message of the player's; none when the player has no message of that id.
    static Engine::Ref<DatabaseMessage> Find(GameDatabase& database, const std::string& player,
                                             const std::string& messageId);
    static void Store(GameDatabase& database, const std::string& player, const DatabaseMessage& message);

private:
    static void EnsureTable(GameDatabase& database);
};

}  // namespace Kelvo::Local
