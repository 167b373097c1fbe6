/*
 * Stores each message as JSON text in a table whose other columns hold just the order, the player
 * and the id. Read state and expiry live inside that text, so the lists load all of a player's
 * rows and filter them after parsing. The public methods create the table when it is missing, so
 * they need no setup call. To change a message, a caller takes it from `Find`, edits that copy and
 * hands it to `Store`.
 */
#include "local/server/inbox/ServerInbox.h"

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

namespace {

std::vector<Engine::Ref<DatabaseMessage>> Unexpired(GameDatabase& database, const std::string& player, int64_t now,
                                                    bool read) {
    // A message whose expiration equals `now` already counts as expired. Rows come in the order
    // they were posted.
    std::vector<Engine::Ref<DatabaseMessage>> messages;
    for (const GameDatabase::Row& row :
         database.Query("SELECT body FROM inbox_messages WHERE player = ? ORDER BY seq", {player})) {
        auto message = Engine::New<DatabaseMessage>();
        Engine::JsonSerializer::ReadInto(Engine::Json::Parse(row[0].value_or("{}")), *message);
        if (message->read == read && message->expiration > now) messages.push_back(message);
    }
    return messages;
}

}  // namespace

// Ids are unique per player, so two players can each have an "m1".
void ServerInbox::EnsureTable(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS inbox_messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, "
        "message_id TEXT NOT NULL, body TEXT NOT NULL, UNIQUE (player, message_id))");
}

// Whatever id, owner, time and state the given message carries are replaced, so a new message
// starts unread and unclaimed.
std::string ServerInbox::Post(GameDatabase& database, const std::string& player, DatabaseMessage message, int64_t now) {
    EnsureTable(database);
    const std::string count =
        database.Single("SELECT COUNT(*) FROM inbox_messages WHERE player = ?", {player}).value_or("0");
    // A player with three rows gets "m4" next. Expired and archived messages count too, so rows
    // have to stay in the table for the numbers to remain unique.
    message.messageId = "m" + std::to_string(std::stoll(count) + 1);
    message.playerId = player;
    message.created = now;
    message.read = false;
    message.claimed = 0;
    database.Execute("INSERT INTO inbox_messages (player, message_id, body) VALUES (?, ?, ?)",
                     {player, message.messageId, Engine::JsonSerializer::Write(message).Dump()});
    return message.messageId;
}

Engine::Json ServerInbox::Fresh(GameDatabase& database, const std::string& player, int64_t now) {
    EnsureTable(database);
    Engine::Json messages = Engine::Json::Array();
    for (const auto& message : Unexpired(database, player, now, false))
        messages.Add(Engine::JsonSerializer::Write(*message));
    Engine::Json record = Engine::Json::Object();
    record["messages"] = std::move(messages);
    return record;
}

// Keyed by id where `Fresh` gives an array, so the posting order is not part of this record.
Engine::Json ServerInbox::Archive(GameDatabase& database, const std::string& player, int64_t now) {
    EnsureTable(database);
    Engine::Json messages = Engine::Json::Object();
    for (const auto& message : Unexpired(database, player, now, true))
        messages[message->messageId] = Engine::JsonSerializer::Write(*message);
    Engine::Json record = Engine::Json::Object();
    record["messages"] = std::move(messages);
    return record;
}

// Finds expired and read messages as well, so a caller for whom expiry matters has to test it, as
// the claim command does.
Engine::Ref<DatabaseMessage> ServerInbox::Find(GameDatabase& database, const std::string& player,
                                               const std::string& messageId) {
    EnsureTable(database);
    const auto body =
        database.Single("SELECT body FROM inbox_messages WHERE player = ? AND message_id = ?", {player, messageId});
    if (!body) return {};
    auto message = Engine::New<DatabaseMessage>();
    Engine::JsonSerializer::ReadInto(Engine::Json::Parse(*body), *message);
    return message;
}

// Updates an existing row by the message's id; for an id the player does not have, no row matches
// and nothing is stored.
void ServerInbox::Store(GameDatabase& database, const std::string& player, const DatabaseMessage& message) {
    EnsureTable(database);
    database.Execute("UPDATE inbox_messages SET body = ? WHERE player = ? AND message_id = ?",
                     {Engine::JsonSerializer::Write(message).Dump(), player, message.messageId});
}

}  // namespace Kelvo::Local
