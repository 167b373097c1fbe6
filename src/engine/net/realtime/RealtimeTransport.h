#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/net/realtime/RegionPing.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Json;
class WebSocket;

/// The realtime service's side of a match: a room of a host and a guest on the service's relay, in a region.
/// It opens or joins the room named by `roomName` on a web socket signed in as `userId`, forwards byte messages
/// to chosen clients, keeps an estimate of the room's clock, reports players who drop and come back, and can
/// restore a lost connection once per call. Notifications reach the main loop through `Poll` (or the frame loop,
/// after `JoinFrame`).
///
/// Client ids are the room's seats: the host is 0. A transport-level network id is the same number, and -1 for
/// the local client.
class RealtimeTransport : public Object {
public:
    static void Describe(Type<RealtimeTransport>& type) { type.Name("Engine::RealtimeTransport"); }

    RealtimeTransport();
    ~RealtimeTransport() override;

    static constexpr int64_t kLocalNetworkId = -1;
    static constexpr uint64_t kHostClientId = 0;

    /// The service's address ("http://127.0.0.1:8640"); its relay socket and ping targets live beneath it.
    void SetServiceUrl(std::string url);
    /// The identity the room knows the local player by, and the secret that proves it.
    void SetUserId(std::string userId, std::string token);
    const std::string& userId() const { return m_UserId; }
    void SetRoomName(std::string name) { m_RoomName = std::move(name); }
    const std::string& roomName() const { return m_RoomName; }
    /// The region the next connection uses.
    void SetFixedRegion(std::string region) { m_Region = std::move(region); }
    const std::string& fixedRegion() const { return m_Region; }

    /// Every region of the service with its round trip in milliseconds; regions that did not answer are left out.
    /// Throws when the service lists no regions.
    Task<std::vector<RegionPing>> MeasurePingsAsync();

    /// Opens the room as its host, or joins it as the guest.
    void StartHost();
    void StartClient();
    /// Leaves the room and closes the socket, discarding what was not sent.
    void Shutdown();
    /// Discards the messages waiting to go out.
    void ClearQueue() { m_Queue.clear(); }
    /// Drops the connection as a lost network would: the seat stays the player's for a while.
    void DropWithError();
    /// Tries once to take the local player's seat again on a new socket; true once it is back.
    Task<bool> ReconnectAsync();

    /// Tells the room how the match ended for the local player, which the service judges the match by.
    void ReportResult(bool won);

    /// Sends bytes to the given clients; while the socket is not in the room they wait in order.
    void Send(const std::vector<uint64_t>& clients, std::span<const std::byte> bytes);

    bool isHost() const { return m_Host; }
    /// In the room, on an open socket.
    bool isConnected() const { return m_Seated; }
    bool isRunning() const { return m_Running; }
    uint64_t localClientId() const { return m_ClientId; }
    /// The other seats that hold a connected player now.
    const std::vector<uint64_t>& connectedPeers() const { return m_Peers; }
    /// The other seats whose player dropped and may come back.
    const std::vector<uint64_t>& awayPeers() const { return m_Away; }
    /// The other seats that have told the room how the match ended for them.
    const std::vector<uint64_t>& reportedPeers() const { return m_Reported; }
    /// The room's clock in seconds, as the last answer of the service and the real time since tell it; 0 before.
    double serverTime() const;

    void Poll();
    void JoinFrame();

    /// The host's room exists.
    Event<> RoomCreated;
    /// The local client is in the room (again).
    Event<> Connected;
    Event<uint64_t> PeerConnected;
    /// A player dropped for good or left.
    Event<uint64_t> PeerDisconnected;
    /// A player lost the connection (true) or came back (false); -1 is the local client.
    Event<int64_t, bool> Reconnecting;
    Event<uint64_t, std::span<const std::byte>> DataReceived;
    /// The service refused or the socket failed; the reason.
    Event<const std::string&> Failed;

private:
    void Open(bool comeBack);
    void OnOpened();
    void OnMessage(const std::string& text);
    void OnClosed();
    void Handle(const std::string& op, const Json& message);
    void Flush();
    void SyncClock();
    void Forget(std::vector<uint64_t>& list, uint64_t client);

    std::unique_ptr<WebSocket> m_Socket;
    std::string m_Url;
    std::string m_UserId;
    std::string m_Token;
    std::string m_RoomName;
    std::string m_Region = "eu";
    std::deque<std::string> m_Queue;
    std::vector<uint64_t> m_Peers;
    std::vector<uint64_t> m_Away;
    std::vector<uint64_t> m_Reported;
    uint64_t m_ClientId = 0;
    bool m_Host = false;
    bool m_Running = false;
    bool m_Seated = false;
    bool m_ComingBack = false;
    bool m_Leaving = false;
    /// A drop was asked for and its socket has not closed yet.
    bool m_Dropping = false;
    /// The answer of a reconnect under way: 0 waiting, 1 back, -1 failed.
    int m_Reconnect = 0;
    double m_ClockBase = 0;
    double m_ClockAt = -1;
    double m_ClockAsked = -1;
    bool m_JoinedFrame = false;
};

}  // namespace Engine
