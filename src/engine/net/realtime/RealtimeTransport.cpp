/*
 * Carries bytes between the clients of a relay room over one WebSocket, as JSON messages told
 * apart by their `op`. Starting opens the socket, `OnOpened` asks for a place in the room, and the
 * relay's "opened" answer sets `m_Seated`, which lets queued messages out. Incoming text goes from
 * `OnMessage` to `Handle`, which updates the peer lists and the clock and raises the events. A
 * lost connection leaves `m_Running` set, so `ReconnectAsync` can open the socket again and wait
 * until `m_Reconnect` turns 1 (back in) or -1 (failed).
 */
#include "engine/net/realtime/RealtimeTransport.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Ping.h"
#include "engine/net/websocket/WebSocket.h"
#include "engine/tasks/Wait.h"

namespace Engine {

KELVO_REGISTER(RealtimeTransport);

namespace {

/// How long a region's ping may take before the region counts as out of reach.
constexpr double kPingTimeout = 3;

// Swaps an http scheme for its WebSocket counterpart, keeping TLS where it was; any other scheme
// passes unchanged.
std::string SocketUrl(const std::string& serviceUrl) {
    std::string url = serviceUrl;
    if (url.starts_with("https://"))
        url = "wss://" + url.substr(8);
    else if (url.starts_with("http://"))
        url = "ws://" + url.substr(7);
    while (url.ends_with("/")) url.pop_back();
    return url + "/relay/websocket";
}

// Skips what is not a whole number of at least 0, so [3, -1, "x", 5] gives 3 and 5. A missing list
// gives an empty result.
std::vector<uint64_t> Numbers(const Json* list) {
    std::vector<uint64_t> numbers;
    if (!list || list->kind() != JsonKind::Array) return numbers;
    for (const Json& item : list->items())
        if (item.kind() == JsonKind::Int && item.AsInt() >= 0) numbers.push_back(static_cast<uint64_t>(item.AsInt()));
    return numbers;
}

}  // namespace

RealtimeTransport::RealtimeTransport() : m_Socket(std::make_unique<WebSocket>()) {
    m_Socket->Opened.Add(this, &RealtimeTransport::OnOpened);
    m_Socket->MessageReceived.Add(this, &RealtimeTransport::OnMessage);
    m_Socket->Closed.Add(this, [this](uint16_t, const std::string&) { OnClosed(); });
    m_Socket->Failed.Add(this, [this](const std::string& why) {
        // Shutdown closes the socket on purpose, so a failure after that is not reported.
        if (!m_Leaving) Failed.Raise("the relay socket failed: " + why);
    });
}

RealtimeTransport::~RealtimeTransport() = default;

void RealtimeTransport::SetServiceUrl(std::string url) { m_Url = std::move(url); }

void RealtimeTransport::SetUserId(std::string userId, std::string token) {
    m_UserId = std::move(userId);
    m_Token = std::move(token);
}

// Regions whose ping does not succeed are left out, so the result may be empty, while a failed
// region request throws. The pings run in turn: four regions out of reach can take about 4 x 3 =
// 12 seconds.
Task<std::vector<RegionPing>> RealtimeTransport::MeasurePingsAsync() {
    std::string base = m_Url;
    while (base.ends_with("/")) base.pop_back();
    const HttpResponse listed = co_await HttpClient::Shared().SendAsync(HttpRequest::Get(base + "/relay/regions"));
    if (!listed.succeeded()) throw std::runtime_error("the realtime service lists no regions");
    const Json regions = Json::Parse(listed.body);
    std::vector<RegionPing> measured;
    for (const Json& region : regions.items()) {
        if (region.kind() != JsonKind::String) continue;
        // One region at a time, so that a slow one does not lengthen the others' round trips.
        Ping ping(base + "/relay/ping/" + region.AsString(), kPingTimeout);
        co_await Wait::Until([&] { return ping.isFinished(); });
        if (ping.isDone()) measured.push_back(RegionPing{region.AsString(), ping.time()});
    }
    co_return measured;
}

void RealtimeTransport::StartHost() {
    m_Host = true;
    // Holds only until the "opened" answer brings the id the relay gives.
    m_ClientId = kHostClientId;
    Open(false);
}

void RealtimeTransport::StartClient() {
    m_Host = false;
    Open(false);
}

void RealtimeTransport::Open(bool comeBack) {
    m_Running = true;
    m_Seated = false;
    m_Leaving = false;
    m_ComingBack = comeBack;
    // A return keeps the peers and the clock of the room it goes back to. A fresh start forgets
    // them, and the -1 makes `serverTime` give 0 until the relay sends a time.
    if (!comeBack) {
        m_Peers.clear();
        m_Away.clear();
        m_Reported.clear();
        m_ClockAt = -1;
    }
    // `m_Seated` is already false here, so `OnClosed` does not report the old connection as a lost
    // seat.
    m_Socket->Close();
    m_Socket->SetUrl(SocketUrl(m_Url));
    m_Socket->SetBasicCredentials(m_UserId, m_Token);
    m_Socket->Connect();
}

void RealtimeTransport::OnOpened() {
    Json open = Json::Object();
    open["op"] = "open";
    open["room"] = m_RoomName;
    open["region"] = m_Region;
    open["host"] = m_Host;
    // Only a returning client names its id; otherwise the id comes from the relay's answer.
    if (m_ComingBack) open["client"] = m_ClientId;
    m_Socket->Send(open.Dump());
}

void RealtimeTransport::OnMessage(const std::string& text) {
    Json message;
    try {
        message = Json::Parse(text);
    } catch (const std::exception&) {
        Log::Warning("#Net# the relay sent no JSON");
        return;
    }
    const Json* op = message.Find("op");
    if (!op || op->kind() != JsonKind::String) return;
    Handle(op->AsString(), message);
}

void RealtimeTransport::Handle(const std::string& op, const Json& message) {
    const Json* client = message.Find("client");
    const uint64_t id = client && client->kind() == JsonKind::Int ? static_cast<uint64_t>(client->AsInt()) : 0;
    if (op == "opened") {
        m_ClientId = id;
        // Must come before `SyncClock` and `Flush`, which do nothing without a seat.
        m_Seated = true;
        // On a return `m_Peers` still holds the earlier peers, so ones already listed are skipped:
        // 2 kept and [2, 3] received give 2, 3.
        for (const uint64_t peer : Numbers(message.Find("peers")))
            if (std::ranges::find(m_Peers, peer) == m_Peers.end()) m_Peers.push_back(peer);
        // A first reading that ignores the travel time; the answer to `SyncClock` replaces it.
        if (const Json* now = message.Find("now"); now && now->IsNumber()) {
            m_ClockBase = now->AsFloat();
            m_ClockAt = Time::realtimeSinceStartup();
        }
        SyncClock();
        // What was queued before the seat goes out ahead of anything the listeners below send.
        Flush();
        // Copied before the events, since a listener that starts a new session would change
        // `m_ComingBack`.
        const bool cameBack = m_ComingBack;
        if (cameBack) m_Reconnect = 1;
        if (m_Host && !cameBack) RoomCreated.Raise();
        Connected.Raise();
        if (cameBack) Reconnecting.Raise(kLocalNetworkId, false);
        if (!cameBack)
            for (const uint64_t peer : std::vector<uint64_t>(m_Peers)) PeerConnected.Raise(peer);
    } else if (op == "data") {
        const Json* data = message.Find("data");
        const Json* from = message.Find("from");
        if (!data || data->kind() != JsonKind::String || !from || from->kind() != JsonKind::Int) return;
        Bytes bytes;
        try {
            bytes = Base64::Decode(data->AsString());
        } catch (const std::exception&) {
            return;
        }
        const auto* begin = reinterpret_cast<const std::byte*>(bytes.data());
        // The span points into the local `bytes`, so a listener that needs the data later must
        // copy it.
        DataReceived.Raise(static_cast<uint64_t>(from->AsInt()), std::span<const std::byte>(begin, bytes.size()));
    } else if (op == "joined") {
        if (std::ranges::find(m_Peers, id) == m_Peers.end()) m_Peers.push_back(id);
        PeerConnected.Raise(id);
    } else if (op == "away") {
        // An away peer moves between lists but is not reported as disconnected; only "left" does
        // that.
        Forget(m_Peers, id);
        if (std::ranges::find(m_Away, id) == m_Away.end()) m_Away.push_back(id);
        Reconnecting.Raise(static_cast<int64_t>(id), true);
    } else if (op == "back") {
        Forget(m_Away, id);
        if (std::ranges::find(m_Peers, id) == m_Peers.end()) m_Peers.push_back(id);
        Reconnecting.Raise(static_cast<int64_t>(id), false);
    } else if (op == "left") {
        Forget(m_Peers, id);
        Forget(m_Away, id);
        PeerDisconnected.Raise(id);
    } else if (op == "told") {
        if (std::ranges::find(m_Reported, id) == m_Reported.end()) m_Reported.push_back(id);
    } else if (op == "time") {
        const Json* now = message.Find("now");
        // A negative `m_ClockAsked` means no question is open, so the answer is ignored.
        if (!now || !now->IsNumber() || m_ClockAsked < 0) return;
        const double at = Time::realtimeSinceStartup();
        // The answer was made halfway through the round trip.
        m_ClockBase = now->AsFloat() + (at - m_ClockAsked) / 2;
        m_ClockAt = at;
        m_ClockAsked = -1;
    } else if (op == "refused") {
        const Json* reason = message.Find("reason");
        const std::string why = reason && reason->kind() == JsonKind::String ? reason->AsString() : "refused";
        // Ends the wait in `ReconnectAsync`, which then returns false.
        if (m_ComingBack) m_Reconnect = -1;
        Failed.Raise("the relay refused: " + why);
    }
}

void RealtimeTransport::OnClosed() {
    m_Dropping = false;
    const bool wasSeated = m_Seated;
    m_Seated = false;
    // The socket closed before the relay answered, so the attempt failed. A result already set
    // stays as it is.
    if (m_ComingBack && m_Reconnect == 0) m_Reconnect = -1;
    if (m_Leaving || !m_Running) return;
    // Raised only for a seat that was held, so a failed attempt to return does not report the loss
    // again.
    if (wasSeated) Reconnecting.Raise(kLocalNetworkId, true);
}

void RealtimeTransport::Shutdown() {
    m_Queue.clear();
    // Sent directly, as the queue has just been emptied, and before `Close`, while the socket can
    // still carry it.
    if (m_Seated) m_Socket->Send(R"({"op":"leave"})");
    m_Leaving = true;
    m_Running = false;
    m_Seated = false;
    m_Socket->Close();
    m_Peers.clear();
    m_Away.clear();
    m_Reported.clear();
}

void RealtimeTransport::DropWithError() {
    if (!m_Running) return;
    // Only a seated socket is sure to report its close.
    m_Dropping = m_Seated;
    m_Socket->Close(WebSocket::kAbnormal, "dropped");
}

Task<bool> RealtimeTransport::ReconnectAsync() {
    // The socket closes on the I/O thread: until it has, the dropped seat would still look held and the socket
    // would refuse to connect again.
    co_await Wait::Until([this] { return !m_Dropping || !m_Running; });
    // Shutdown also ends the wait above, and then there is no session to return to.
    if (!m_Running) co_return false;
    if (m_Seated) co_return true;
    // Reset before `Open`, or the result of an earlier attempt would end the wait below at once.
    m_Reconnect = 0;
    Open(true);
    co_await Wait::Until([this] { return m_Reconnect != 0; });
    co_return m_Reconnect == 1;
}

// Bytes 1, 2, 3 for clients 4 and 5 become `to` [4, 5] and `data` "AQID". Without a seat the
// message waits in the queue, which a reconnect keeps and Shutdown empties.
void RealtimeTransport::Send(const std::vector<uint64_t>& clients, std::span<const std::byte> bytes) {
    if (!m_Running || clients.empty()) return;
    Json message = Json::Object();
    message["op"] = "send";
    Json to = Json::Array();
    for (const uint64_t client : clients) to.Add(client);
    message["to"] = std::move(to);
    message["data"] = Base64::Encode(ByteSpan(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    m_Queue.push_back(message.Dump());
    Flush();
}

void RealtimeTransport::ReportResult(bool won) {
    if (!m_Running) return;
    Json message = Json::Object();
    message["op"] = "result";
    message["won"] = won;
    m_Queue.push_back(message.Dump());
    Flush();
}

// Sends oldest first, so messages keep their order across a lost connection.
void RealtimeTransport::Flush() {
    if (!m_Seated) return;
    while (!m_Queue.empty()) {
        m_Socket->Send(std::move(m_Queue.front()));
        m_Queue.pop_front();
    }
}

// Bypasses the queue, since time spent waiting there would count as part of the round trip.
void RealtimeTransport::SyncClock() {
    if (!m_Seated) return;
    m_ClockAsked = Time::realtimeSinceStartup();
    m_Socket->Send(R"({"op":"time"})");
}

double RealtimeTransport::serverTime() const {
    if (m_ClockAt < 0) return 0;
    return m_ClockBase + (Time::realtimeSinceStartup() - m_ClockAt);
}

void RealtimeTransport::Forget(std::vector<uint64_t>& list, uint64_t client) { std::erase(list, client); }

void RealtimeTransport::Poll() { m_Socket->Poll(); }

void RealtimeTransport::JoinFrame() {
    // Repeated calls must not make the socket join the frame twice.
    if (m_JoinedFrame) return;
    m_JoinedFrame = true;
    m_Socket->JoinFrame();
}

}  // namespace Engine
