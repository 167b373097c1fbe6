/*
 * Holds one STOMP channel over a WebSocket for each member and checks who hears which chat
 * message. Open connects them all and waits for their subscriptions, Run posts on a schedule while
 * polling, and Report compares what was posted with what each listener heard. Listeners and
 * members share one index, which the socket callbacks use to find their state. The class takes no
 * lock, so its calls belong on one thread.
 */
#include "ChatCrowd.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "BenchHttp.h"
#include "framework/server/socket/StompMessage.h"

namespace Kelvo::Bench {

using Tarnwick::Core::StompHelper::StompMessage;
using Tarnwick::Core::StompHelper::StompMessageSerializer;

namespace {

// Each name serves as both subscription id and receipt id, so Receive can tell which of the two
// subscriptions a frame answers.
constexpr const char* kOwnReceipt = "own";
constexpr const char* kSpyReceipt = "spy";

std::string Frame(std::string command, std::initializer_list<std::pair<std::string, std::string>> headers,
                  std::string body = {}) {
    StompMessage frame(std::move(command), std::move(body));
    for (const auto& [name, value] : headers) frame.Set(name, value);
    return StompMessageSerializer::Serialize(frame);
}

}  // namespace

/// One member's channel and what it heard.
struct ChatCrowd::Listener {
    Engine::WebSocket socket;
    // The position in m_Alliances, not the server's id.
    size_t alliance = 0;
    bool subscribed = false;
    // Set whether the server refused or allowed the foreign subscription; an allowed one is also
    // counted in m_Outside.
    bool spyAnswered = false;
    int sequence = 0;
    Clock::time_point nextPost;
    // Deliveries by message id: one is right, and more are doubled.
    std::map<std::string, int> heard;
};

ChatCrowd::ChatCrowd(uint16_t port, std::vector<ChatMember> members) : m_Port(port), m_Members(std::move(members)) {
    // Keeps each alliance once, in the order its first member appears.
    for (const ChatMember& member : m_Members)
        if (std::find(m_Alliances.begin(), m_Alliances.end(), member.allianceId) == m_Alliances.end())
            m_Alliances.push_back(member.allianceId);
}

ChatCrowd::~ChatCrowd() {
    for (auto& listener : m_Listeners) listener->socket.Close();
}

// Posting may start only when this gives true: a message sent before a member's subscription was
// confirmed could count as missed. The state is checked once more at the end, so an answer from
// the last poll still counts.
bool ChatCrowd::Open(std::chrono::seconds within) {
    for (size_t index = 0; index < m_Members.size(); ++index) Wire(index);
    const auto deadline = Clock::now() + within;
    const auto ready = [&] {
        return std::all_of(m_Listeners.begin(), m_Listeners.end(),
                           [](const auto& listener) { return listener->subscribed && listener->spyAnswered; });
    };
    while (!ready() && Clock::now() < deadline) PollAll();
    return ready();
}

// Must be called in index order from 0, as the listener is appended and its position has to equal
// `index`.
void ChatCrowd::Wire(size_t index) {
    const ChatMember& member = m_Members[index];
    auto listener = std::make_unique<Listener>();
    listener->alliance = AllianceIndex(member.allianceId);
    Engine::WebSocket& socket = listener->socket;
    socket.SetUrl("ws://127.0.0.1:" + std::to_string(m_Port) + kVersionPath + "chat/websocket");
    socket.SetBasicCredentials(member.playerId, member.token);
    socket.SetCookie("token", member.token);
    socket.SetCookie("playerId", member.playerId);
    // The callbacks keep the index and look the listener up when they run.
    socket.Opened.Add(listener.get(),
                      [this, index] { Send(index, Frame("CONNECT", {{"accept-version", "1.2"}, {"host", ""}})); });
    socket.MessageReceived.Add(listener.get(), [this, index](const std::string& text) { Receive(index, text); });
    socket.Failed.Add(listener.get(), [this](const std::string& why) {
        std::fprintf(stderr, "a push channel failed: %s\n", why.c_str());
        ++m_Errors;
    });
    // Stored before connecting, so that a callback finds m_Listeners[index]. The listener is held
    // by pointer, so it stays at its address as the vector grows.
    m_Listeners.push_back(std::move(listener));
    m_Listeners.back()->socket.Connect();
}

void ChatCrowd::Receive(size_t index, const std::string& text) {
    Listener& listener = *m_Listeners[index];
    const auto frame = StompMessageSerializer::Deserialize(text);
    const std::string& command = frame->Command();
    const std::string receipt = (*frame)["receipt-id"];
    // Subscribing waits for this answer to CONNECT. Both subscriptions ask for a receipt, as Open
    // waits for an answer to each.
    if (command == "CONNECTED") {
        Send(index, Frame("SUBSCRIBE", {{"id", kOwnReceipt},
                                        {"destination", "/topic/" + m_Members[index].allianceId},
                                        {"receipt", kOwnReceipt}}));
        Send(index, Frame("SUBSCRIBE", {{"id", kSpyReceipt},
                                        {"destination", "/topic/" + NextAllianceOf(index)},
                                        {"receipt", kSpyReceipt}}));
    } else if (command == "RECEIPT" && receipt == kOwnReceipt) {
        listener.subscribed = true;
    } else if (command == "RECEIPT" && receipt == kSpyReceipt) {
        std::fprintf(stderr, "a player was let listen to another alliance's chat\n");
        // Marked as answered all the same, so that Open doesn't wait out its deadline for it.
        listener.spyAnswered = true;
        ++m_Outside;
    } else if (command == "ERROR" && receipt == kSpyReceipt) {
        // The expected outcome: the refusal names the receipt of the foreign subscription.
        listener.spyAnswered = true;
    } else if (command == "MESSAGE" && (*frame)["subscription"] == kOwnReceipt) {
        Heard(index, frame->Body());
    } else {
        std::fprintf(stderr, "an unexpected frame: %s %s\n", command.c_str(), (*frame)["message"].c_str());
        // A message that came through any subscription but the member's own was heard outside; any
        // other frame is an error.
        ++(command == "MESSAGE" ? m_Outside : m_Errors);
    }
}

void ChatCrowd::Heard(size_t index, const std::string& body) {
    Listener& listener = *m_Listeners[index];
    const Engine::Json message = Engine::Json::Parse(body);
    const Engine::Json* data = message.Find("d");
    const Engine::Json* text = data ? data->Find("text") : nullptr;
    // The text of a message is the id PostFrom gave it, which leads back to its alliance and
    // sending time. Text that matches no post is an error.
    const auto post = text ? m_Posts.find(text->AsString()) : m_Posts.end();
    if (post == m_Posts.end()) {
        ++m_Errors;
        return;
    }
    if (post->second.alliance != listener.alliance) {
        ++m_Outside;
        return;
    }
    // A repeated delivery counts here again, and so also in the delivered total and the delivery
    // times.
    ++listener.heard[post->first];
    ++m_Delivered;
    m_DeliveryMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - post->second.sent).count());
}

// The result comes through the callback; a failed send counts as an error and makes Sound() false.
void ChatCrowd::Send(size_t index, const std::string& frame) {
    m_Listeners[index]->socket.Send(frame, [this](bool sent) {
        if (!sent) ++m_Errors;
    });
}

void ChatCrowd::Run(Clock::time_point until, std::chrono::milliseconds every, std::chrono::milliseconds settle) {
    const auto start = Clock::now();
    // Spreads the first posts evenly over one interval: with 200 listeners and 5000 ms, listener
    // 40 first posts after 1000 ms.
    for (size_t index = 0; index < m_Listeners.size(); ++index)
        m_Listeners[index]->nextPost = start + every * static_cast<int64_t>(index) / m_Listeners.size();
    while (Clock::now() < until) {
        for (size_t index = 0; index < m_Listeners.size(); ++index) {
            Listener& listener = *m_Listeners[index];
            if (Clock::now() < listener.nextPost) continue;
            PostFrom(index);
            // Counted from the planned time, so a late round doesn't lower the posting rate.
            listener.nextPost += every;
        }
        PollAll();
    }
    // Posts nothing more but keeps polling, so that messages sent just before the end can arrive
    // and aren't tallied as missed.
    const auto settled = Clock::now() + settle;
    while (Clock::now() < settled) PollAll();
}

void ChatCrowd::PostFrom(size_t index) {
    Listener& listener = *m_Listeners[index];
    // The dot keeps ids apart: member 1's message 11 is "m1.11" and member 11's message 1 is
    // "m11.1".
    const std::string id = "m" + std::to_string(index) + "." + std::to_string(listener.sequence++);
    // Recorded before sending, so that Heard finds the post whenever it comes back and the time
    // includes the sending.
    m_Posts[id] = Post{listener.alliance, Clock::now()};
    Engine::Json message = Engine::Json::Object();
    message["d"]["text"] = id;
    Send(index, Frame("SEND", {{"destination", "/msg/" + m_Members[index].allianceId}}, message.Dump()));
}

void ChatCrowd::PollAll() {
    for (auto& listener : m_Listeners) listener->socket.Poll();
    // Keeps the waiting loops from spinning; delivery times include this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string ChatCrowd::NextAllianceOf(size_t index) const {
    const size_t own = AllianceIndex(m_Members[index].allianceId);
    // Wraps around: with three alliances, members of the last, index 2, ask for the first.
    return m_Alliances[(own + 1) % m_Alliances.size()];
}

size_t ChatCrowd::AllianceIndex(const std::string& allianceId) const {
    return static_cast<size_t>(std::find(m_Alliances.begin(), m_Alliances.end(), allianceId) - m_Alliances.begin());
}

Engine::Json ChatCrowd::Report(double seconds) {
    // The totals are added to, so a second call without this guard would count each miss twice.
    if (!m_Tallied) {
        for (const auto& [id, post] : m_Posts)
            for (const auto& listener : m_Listeners) {
                // The poster is expected to hear its own message too, so one post in an alliance
                // of ten calls for ten deliveries.
                if (listener->alliance != post.alliance) continue;
                const auto heard = listener->heard.find(id);
                const int times = heard == listener->heard.end() ? 0 : heard->second;
                m_Missed += times == 0 ? 1 : 0;
                // Three deliveries of one message to one listener count as two doubled, none as
                // one missed.
                m_Doubled += std::max(0, times - 1);
            }
        m_Tallied = true;
    }
    Engine::Json report = Engine::Json::Object();
    report["posted"] = static_cast<int64_t>(m_Posts.size());
    report["posted_per_second"] = static_cast<double>(m_Posts.size()) / seconds;
    report["delivered"] = m_Delivered;
    report["delivered_per_second"] = static_cast<double>(m_Delivered) / seconds;
    report["delivery_p50_ms"] = Percentile(m_DeliveryMs, 0.5);
    report["delivery_p99_ms"] = Percentile(m_DeliveryMs, 0.99);
    report["missed"] = m_Missed;
    report["doubled"] = m_Doubled;
    report["heard_outside"] = m_Outside;
    report["errors"] = m_Errors;
    return report;
}

bool ChatCrowd::Sound() const {
    // False until Report has tallied, and also when nothing was posted, so an idle chat doesn't
    // pass as a good one.
    return m_Tallied && m_Missed == 0 && m_Doubled == 0 && m_Outside == 0 && m_Errors == 0 && !m_Posts.empty();
}

}  // namespace Kelvo::Bench
