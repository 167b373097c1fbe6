#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

/// One open push-channel connection as the hub reaches it. Both calls may come from any thread and return at
/// once; the connection writes on its own thread.
class ChatPeer {
public:
    virtual ~ChatPeer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

/// The server's side of chat and pushes: who listens on which topic, the stored messages of every channel, and
/// the relay of new ones. Thread-safe; the database work runs through `Store`, inside one transaction each.
class ChatHub {
public:
    /// Runs database work in a transaction of the server's.
    using Store = std::function<void(const std::function<void(GameDatabase&)>&)>;
    ChatHub(Store store, std::function<int64_t()> nowMilliseconds);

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
    /// listeners; the author and the time are the server's. False when the text is no chat message.
    bool Post(const std::string& channel, const std::string& author, const std::string& messageJson);
    /// The channel's messages newer than `after`, oldest first, as a JSON array.
    std::string History(const std::string& channel, int64_t after);
    /// Sends the history on the peer's "/user/topic/<channel>" subscription, when it has one.
    void SendHistory(const std::shared_ptr<ChatPeer>& peer, const std::string& channel, int64_t after);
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

    Store m_Store;
    std::function<int64_t()> m_Now;
    mutable std::mutex m_Mutex;
    std::map<std::shared_ptr<ChatPeer>, Connection> m_Connections;
    bool m_Shut = false;
};

}  // namespace Kelvo::Local
