#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// One open push-channel connection as the hub reaches it. Both calls may come from any thread and return at
/// once; the connection writes on its own thread.
class ChatPeer {
public:
    virtual ~ChatPeer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

/// Who may hear and post on the channels of one feature, registered from that feature's files. A channel that no
/// rule claims is closed to everyone: a made-up name opens no room of its own.
class ChatChannelRule {
public:
    enum class Verdict { NotMine, Allowed, Refused };
    /// Whether the player may use the channel, as a listener or an author.
    using Decide = std::function<Verdict(EndpointCall& call, const std::string& channel)>;
    /// Writes the author's own keys into a post's "d" from the server's records, for a channel it allowed.
    using Stamp = std::function<void(EndpointCall& call, const std::string& channel, Engine::Json& data)>;

    static void Add(Decide decide, Stamp stamp);
    static Verdict Judge(EndpointCall& call, const std::string& channel);
    static void StampPost(EndpointCall& call, const std::string& channel, Engine::Json& data);
};

/// The server's side of chat and pushes: who listens on which topic, the stored messages of every channel, and
/// the relay of new ones. Thread-safe; the database work runs through `Store`, inside one transaction each.
class ChatHub {
public:
    /// Runs work in a transaction of the server's, as a request of `playerId` (empty for the server's own).
    using Store = std::function<void(const std::string& playerId, const std::function<void(EndpointCall&)>&)>;
    /// `now` gives whole seconds of the clock the player data's "time" uses.
    ChatHub(Store store, std::function<int64_t()> now);

    /// A history holds at most this many of the newest messages.
    static constexpr int kHistoryLimit = 50;

    static void CreateTables(GameDatabase& database);

    /// False while the hub is shut: the connection is then to be closed.
    bool Join(const std::shared_ptr<ChatPeer>& peer, const std::string& playerId);
    void Leave(const std::shared_ptr<ChatPeer>& peer);
    /// Sends `destination` messages to this peer from now on, under its subscription id.
    void Listen(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription, const std::string& destination);
    void StopListening(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription);

    /// Stores a message of `author` with the "data" of the client's JSON text and relays it to the channel's
    /// listeners; the author, the time and the author's keys are the server's. False when the text is no chat
    /// message or the author may not post there.
    bool Post(const std::string& channel, const std::string& author, const std::string& messageJson);
    /// Stores and relays a message the server writes itself, inside the caller's transaction.
    void PostInside(GameDatabase& database, const std::string& channel, const std::string& author,
                    const Engine::Json& data);
    /// Whether the player may hear and post on the channel.
    bool MayUse(const std::string& playerId, const std::string& channel);
    /// Ends the player's subscriptions to the channel on every connection, as a leave or a kick does.
    void EndSubscriptions(const std::string& playerId, const std::string& channel);
    /// Listens to a channel's live messages and sends its history newer than `after`, as one step against posts:
    /// a message is either in the history or relayed afterwards, never both, never before older history.
    void ListenWithHistory(const std::shared_ptr<ChatPeer>& peer, const std::string& subscription,
                           const std::string& channel, int64_t after);
    /// Sends a command code on the player's own topic to each of its connections; gives how many heard it.
    int Push(const std::string& playerId, int32_t command);

    /// Whether a name is a player's id, whose topic only that player may hear and nobody may post to.
    bool IsPlayerTopic(const std::string& name);
    /// Closes every connection and refuses new ones until it is opened again, as an outage or a stop does.
    void Shut();
    void Open();
    size_t connectionCount() const;

    /// A MESSAGE frame's text.
    static std::string MessageFrame(const std::string& destination, const std::string& subscription,
                                    const std::string& body);

private:
    struct Listener {
        std::shared_ptr<ChatPeer> peer;
        std::string subscription;
    };
    struct Connection {
        std::string playerId;
        std::map<std::string, std::string> subscriptions;  // id to destination
    };

    void Deliver(const std::string& destination, const std::string& body);
    /// The channel's messages newer than `after`, oldest first, as a JSON array.
    std::string HistoryIn(GameDatabase& database, const std::string& channel, int64_t after);
    /// The peer's subscription to a destination; empty when it has none. The caller holds the mutex.
    std::string SubscriptionTo(const std::shared_ptr<ChatPeer>& peer, const std::string& destination) const;
    std::string Keep(GameDatabase& database, const std::string& channel, const std::string& author,
                     const Engine::Json& data);

    Store m_Run;
    std::function<int64_t()> m_Now;
    mutable std::mutex m_Mutex;
    std::map<std::shared_ptr<ChatPeer>, Connection> m_Connections;
    bool m_Shut = false;
};

}  // namespace Kelvo::Local
