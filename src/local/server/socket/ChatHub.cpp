/*
 * Stores chat messages per channel and relays them to the connections subscribed to the channel's
 * topic. A post is parsed, judged by the registered channel rules, stripped of server keys,
 * stamped, stored and then delivered, all but the parsing inside one transaction. Connections and
 * their subscriptions live in memory under one mutex, while messages live in the database. Work
 * that needs both enters the transaction first and takes the mutex inside it. A peer must join
 * before its subscriptions count, and stays registered until it leaves.
 */
#include "local/server/socket/ChatHub.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "framework/server/socket/CoreChatMessage.h"
#include "framework/server/socket/StompMessage.h"

namespace Kelvo::Local {

namespace {

using Tarnwick::Core::CoreChatMessage;
using Tarnwick::Core::StompHelper::StompMessage;
using Tarnwick::Core::StompHelper::StompMessageSerializer;

/// The "d" (or "data") object of a client's message, each value a text; none when the message has another shape.
std::optional<Engine::Json> ReadData(const std::string& messageJson) {
    // Malformed JSON ends in the catch below, so a bad text from a client gives none instead of an
    // exception in the caller.
    try {
        const Engine::Json message = Engine::Json::Parse(messageJson);
        const Engine::Json* data = message.Find(CoreChatMessage::DATA_KEY);
        if (!data) data = message.Find("data");
        if (!data || data->kind() != Engine::JsonKind::Object) return std::nullopt;
        // One value that is no text rejects the whole message; nothing is dropped or converted.
        for (const auto& member : data->members())
            if (member.value.kind() != Engine::JsonKind::String) return std::nullopt;
        return *data;
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
}

/// Keys only the server writes; a client's copies of them are dropped.
constexpr const char* kServerKeys[] = {"t", "n", "byName", "byId", "byR", "tR", "name", "l", "vl", "r", "ai"};

// Both halves are kept together so that the rule which allows a channel is also the one that
// stamps its posts.
struct ChannelRule {
    ChatChannelRule::Decide decide;
    ChatChannelRule::Stamp stamp;
};

// A static inside the function is built on first use, so features may add rules from their own
// static initializers, whatever order the files are initialized in.
std::vector<ChannelRule>& Rules() {
    static std::vector<ChannelRule> rules;
    return rules;
}

}  // namespace

void ChatChannelRule::Add(Decide decide, Stamp stamp) {
    Rules().push_back(ChannelRule{std::move(decide), std::move(stamp)});
}

// Rules are asked in the order they were added, and the first that claims the channel decides,
// even when a later one would differ. NotMine is never returned: a channel nobody claims comes
// back as Refused.
ChatChannelRule::Verdict ChatChannelRule::Judge(EndpointCall& call, const std::string& channel) {
    for (const ChannelRule& rule : Rules())
        if (const Verdict verdict = rule.decide(call, channel); verdict != Verdict::NotMine) return verdict;
    return Verdict::Refused;
}

void ChatChannelRule::StampPost(EndpointCall& call, const std::string& channel, Engine::Json& data) {
    // Removal has to come before the stamp: afterwards it would delete the server's own values,
    // and without it a client could supply keys the rule leaves unset.
    for (const char* key : kServerKeys) data.Remove(key);
    for (const ChannelRule& rule : Rules())
        if (rule.decide(call, channel) == Verdict::Allowed) return rule.stamp(call, channel, data);
}

ChatHub::ChatHub(Store store, std::function<int64_t()> now) : m_Run(std::move(store)), m_Now(std::move(now)) {}

void ChatHub::CreateTables(GameDatabase& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS chat_messages (channel TEXT NOT NULL, timestamp INTEGER NOT NULL, body TEXT NOT "
        "NULL, PRIMARY KEY (channel, timestamp))");
}

// The subscription id is the receiving client's own, so one message needs a separate frame for
// each subscription.
std::string ChatHub::MessageFrame(const std::string& destination, const std::string& subscription,
                                  const std::string& body) {
    StompMessage frame("MESSAGE", body);
    frame.Set("destination", destination);
    frame.Set("subscription", subscription);
    return StompMessageSerializer::Serialize(frame);
}

bool ChatHub::Join(const std::shared_ptr<ChatPeer>& peer, const std::string& playerId) {
    std::lock_guard lock(m_Mutex);
    if (m_Shut) return false;
    m_Connections[peer].playerId = playerId;
    return true;
}

void ChatHub::Leave(const std::shared_ptr<ChatPeer>& peer) {
    std::lock_guard lock(m_Mutex);
    m_Connections.erase(peer);
}

// A peer that has not joined or has already left is ignored. Reusing a subscription id replaces
// its destination.
void ChatHub::Listen(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription,
                     const std::string& destination) {
    std::lock_guard lock(m_Mutex);
    if (auto found = m_Connections.find(peer); found != m_Connections.end())
        found->second.subscriptions[subscription] = destination;
}

void ChatHub::StopListening(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription) {
    std::lock_guard lock(m_Mutex);
    if (auto found = m_Connections.find(peer); found != m_Connections.end())
        found->second.subscriptions.erase(subscription);
}

bool ChatHub::Post(const std::string& channel, const std::string& author, const std::string& messageJson) {
    std::optional<Engine::Json> data = ReadData(messageJson);
    if (!data) return false;
    bool posted = false;
    // Relayed inside the transaction, as a history is read inside one: a listener gets each message once.
    m_Run(author, [&](EndpointCall& call) {
        // Checking for Refused is enough, as Judge turns an unclaimed channel into it. Returning
        // here leaves posted false and stores nothing.
        if (ChatChannelRule::Judge(call, channel) == ChatChannelRule::Verdict::Refused) return;
        ChatChannelRule::StampPost(call, channel, *data);
        PostInside(call.database, channel, author, *data);
        posted = true;
    });
    return posted;
}

void ChatHub::PostInside(GameDatabase& database, const std::string& channel, const std::string& author,
                         const Engine::Json& data) {
    // The message is stored before anything is sent, because Keep runs to produce the argument; if
    // it throws, no listener hears of the message.
    Deliver("/topic/" + channel, Keep(database, channel, author, data));
}

std::string ChatHub::Keep(GameDatabase& database, const std::string& channel, const std::string& author,
                          const Engine::Json& data) {
    // An empty channel counts as 0. With the newest at 100 and the clock also at 100, the new
    // message gets 101; with the newest at 104 and the clock at 99, it gets 105. Times in a
    // channel therefore only rise, which the table's primary key and the history's "newer than"
    // test rely on.
    const int64_t newest =
        std::stoll(database.Single("SELECT COALESCE(MAX(timestamp), 0) FROM chat_messages WHERE channel = ?", {channel})
                       .value_or("0"));
    // Times are ids too: the newest a client holds is where its history starts, so no two are equal.
    const int64_t timestamp = std::max(m_Now(), newest + 1);
    Engine::Json message = Engine::Json::Object();
    message[CoreChatMessage::AUTHOR_KEY] = author;
    message[CoreChatMessage::DATA_KEY] = data;
    message[CoreChatMessage::TIMESTAMP_KEY] = timestamp;
    std::string body = message.Dump();
    database.Execute("INSERT INTO chat_messages (channel, timestamp, body) VALUES (?, ?, ?)",
                     {channel, std::to_string(timestamp), body});
    return body;
}

bool ChatHub::MayUse(const std::string& playerId, const std::string& channel) {
    bool allowed = false;
    m_Run(playerId, [&](EndpointCall& call) {
        allowed = ChatChannelRule::Judge(call, channel) != ChatChannelRule::Verdict::Refused;
    });
    return allowed;
}

// Both the live topic and the history topic go, on each of the player's connections; their other
// subscriptions stay.
void ChatHub::EndSubscriptions(const std::string& playerId, const std::string& channel) {
    const std::string live = "/topic/" + channel;
    const std::string history = "/user/topic/" + channel;
    std::lock_guard lock(m_Mutex);
    for (auto& [peer, connection] : m_Connections) {
        if (connection.playerId != playerId) continue;
        std::erase_if(connection.subscriptions,
                      [&](const auto& entry) { return entry.second == live || entry.second == history; });
    }
}

std::string ChatHub::HistoryIn(GameDatabase& database, const std::string& channel, int64_t after) {
    std::vector<GameDatabase::Row> rows = database.Query(
        "SELECT body FROM chat_messages WHERE channel = ? AND timestamp > ? ORDER BY timestamp DESC LIMIT ?",
        {channel, std::to_string(after), std::to_string(kHistoryLimit)});
    // The query sorts newest first so that the limit cuts off the oldest: of 60 matching messages
    // the first 10 are left out. Reversing then puts the remaining 50 in reading order.
    std::reverse(rows.begin(), rows.end());
    std::string array = "[";
    for (const GameDatabase::Row& row : rows) {
        // The bodies are JSON texts already and are joined as they are. A length above 1 means an
        // element follows the bracket, so a comma is due; no rows give "[]".
        if (array.size() > 1) array += ',';
        array += row[0].value_or("null");
    }
    return array + "]";
}

// Does not lock, since std::mutex cannot be taken twice by one thread. With several matching
// subscriptions the lowest id is given.
std::string ChatHub::SubscriptionTo(const std::shared_ptr<ChatPeer>& peer, const std::string& destination) const {
    auto found = m_Connections.find(peer);
    if (found == m_Connections.end()) return {};
    for (const auto& [id, listened] : found->second.subscriptions)
        if (listened == destination) return id;
    return {};
}

void ChatHub::ListenWithHistory(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription,
                                const std::string& channel, int64_t after) {
    // Posts store and relay inside a transaction; here the history is read and the listener added inside one
    // too, so no post falls between them.
    m_Run({}, [&](EndpointCall& call) {
        const std::string history = HistoryIn(call.database, channel, after);
        // Taken inside the transaction, the same order as a post, which locks in Deliver; the
        // reverse order could leave the two waiting for each other. Held until the history is
        // sent, it also keeps a live message from being sent to the peer first.
        std::lock_guard lock(m_Mutex);
        auto found = m_Connections.find(peer);
        // The peer may have left while the history was read.
        if (found == m_Connections.end()) return;
        found->second.subscriptions[subscription] = "/topic/" + channel;
        const std::string historyDestination = "/user/topic/" + channel;
        const std::string historySubscription = SubscriptionTo(peer, historyDestination);
        // The history goes out under the peer's subscription to the history topic, so that one
        // must exist beforehand; without it only live messages follow.
        if (!historySubscription.empty()) peer->Send(MessageFrame(historyDestination, historySubscription, history));
    });
}

int ChatHub::Push(const std::string& playerId, int32_t command) {
    const std::string destination = "/topic/" + playerId;
    int heard = 0;
    std::lock_guard lock(m_Mutex);
    for (const auto& [peer, connection] : m_Connections) {
        if (connection.playerId != playerId) continue;
        for (const auto& [id, listened] : connection.subscriptions)
            if (listened == destination) {
                peer->Send(MessageFrame(destination, id, std::to_string(command)));
                // Counts subscriptions, so a connection listening to the topic under two ids adds
                // two.
                ++heard;
            }
    }
    return heard;
}

// Sending under the mutex relies on Send returning at once, as a slow peer would otherwise hold up
// the whole hub. The caller must not hold the mutex already.
void ChatHub::Deliver(const std::string& destination, const std::string& body) {
    std::lock_guard lock(m_Mutex);
    for (const auto& [peer, connection] : m_Connections)
        for (const auto& [id, listened] : connection.subscriptions)
            if (listened == destination) peer->Send(MessageFrame(destination, id, body));
}

bool ChatHub::IsPlayerTopic(const std::string& name) {
    bool player = false;
    m_Run({}, [&](EndpointCall& call) {
        player = call.database.Single("SELECT id FROM players WHERE id = ?", {name}).has_value();
    });
    return player;
}

void ChatHub::Shut() {
    std::lock_guard lock(m_Mutex);
    // Set under the mutex that Join takes, so a peer is either registered in time to be closed
    // below or turned away. Closing does not remove the entries; Leave does.
    m_Shut = true;
    for (const auto& [peer, connection] : m_Connections) peer->Close();
}

void ChatHub::Open() {
    std::lock_guard lock(m_Mutex);
    m_Shut = false;
}

// Connections closed by Shut still count until they leave.
size_t ChatHub::connectionCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Connections.size();
}

}  // namespace Kelvo::Local
