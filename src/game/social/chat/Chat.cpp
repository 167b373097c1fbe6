/*
 * Keeps two channel lists in step: m_ChannelNames holds the channels the player belongs to,
 * m_SubscribedChannels those joined on the open connection. Data loads, alliance events and VIP
 * changes edit the first; Subscribe and Unsubscribe, coroutines that wait for the socket, bring
 * the second after it, and a closed socket empties it. Incoming lines must pass IsMember, then
 * Keep stores the newer ones and Stored saves and announces them. InitAsync has to run first,
 * since it creates the m_Data that the handlers use without a check.
 */
#include "game/social/chat/Chat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/chat/ChatData.h"
#include "game/social/chat/ChatUpdatedEvent.h"
#include "game/social/chat/WebSocketManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Tarnwick::Core::ChatHistoryReceivedEvent;
using Tarnwick::Core::ChatMessageReceivedEvent;

KELVO_REGISTER(Chat);
KELVO_REGISTER(ChatUpdatedEvent);

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::ranges::find(list, name) != list.end();
}

void Erase(std::vector<std::string>& list, const std::string& name) { std::erase(list, name); }

}  // namespace

void Chat::Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, Engine::Ref<PlayerManager> players,
                     Engine::Ref<Alliances::AllianceManager> alliances, Engine::Ref<WebSocketManager> webSocket,
                     Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                     Engine::Optional<Engine::Ref<VipManager>> vip) {
    m_Persistence = std::move(persistence);
    m_Players = std::move(players);
    m_Alliances = std::move(alliances);
    m_WebSocket = std::move(webSocket);
    m_Configurations = std::move(configurations);
    m_Vip = std::move(vip.value);
}

Engine::Task<> Chat::InitAsync() {
    co_await GameManager::InitAsync();
    // Created before the subscriptions below, because the history, message and data handlers go
    // straight to it.
    m_Data = Engine::New<ChatData>();
    m_WebSocket->CreateKelvoChatParser();
    try {
        m_Data->Load(m_Persistence->Load<KelvoChatRecord>());
    } catch (const std::exception& error) {
        // A kept record that no longer reads is started afresh; the channels' history brings the lines back.
        Engine::Log::Exception(error, "the kept chat");
    }
    disposables().Add(eventAggregator().Subscribe<ChatHistoryReceivedEvent<Message>>(this, &Chat::OnHistory));
    disposables().Add(eventAggregator().Subscribe<ChatMessageReceivedEvent<Message>>(this, &Chat::OnMessage));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &Chat::OnDataLoaded));
    // The handlers above are already live during this wait, so OnDataLoaded can run before the
    // alliance data exists and checks for it. The two events below belong to that data and can
    // only be hooked up afterwards.
    co_await m_Alliances->waitForInit();
    m_Alliances->data()->JoinedAlliance.Add(this,
                                            [this](const std::string& id) { JoinChannel(id, allianceChatHistory()); });
    m_Alliances->data()->LeftAlliance.Add(this, [this](bool, const std::optional<std::string>& id) {
        if (id) LeaveChannel(*id);
    });
    m_WebSocket->ConnectedAndSubscribed.Add(this, [this] { OnConnectedAndSubscribed().Forget(); });
    m_WebSocket->WebSocketClosed.Add(this, &Chat::OnSocketClosed);
    // Not awaited: the VIP data may come much later or not at all, and the chat's start must not
    // hang on it.
    WaitForVip().Forget();
}

Engine::Task<> Chat::WaitForVip() {
    if (!m_Vip) co_return;
    try {
        // Dispose cancels m_Life, which ends this wait before handlers are added for a manager
        // that is going away.
        co_await Engine::Wait::Until([this] { return m_Vip->data() != nullptr; }, m_Life.Token());
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The flag tells OnVipChanged whether the level may also have gone down: a level-up passes
    // false, a debug change true.
    m_Vip->data()->VipLevelUp.Add(this, [this](int, int) { OnVipChanged(false); });
    m_Vip->data()->DebugLevelChanged.Add(this, [this](int, int) { OnVipChanged(true); });
}

void Chat::Dispose() {
    // Cancelled first, so neither wait on m_Life can resume and hook up or subscribe anything
    // after the removals below.
    m_Life.Cancel();
    // The data is checked as well as the manager, since Dispose may come before InitAsync got that
    // far.
    if (m_Alliances && m_Alliances->data()) {
        m_Alliances->data()->JoinedAlliance.RemoveAll(this);
        m_Alliances->data()->LeftAlliance.RemoveAll(this);
    }
    if (m_Vip && m_Vip->data()) {
        m_Vip->data()->VipLevelUp.RemoveAll(this);
        m_Vip->data()->DebugLevelChanged.RemoveAll(this);
    }
    if (m_WebSocket) {
        m_WebSocket->ConnectedAndSubscribed.RemoveAll(this);
        m_WebSocket->WebSocketClosed.RemoveAll(this);
    }
    GameManager::Dispose();
}

// A missing table or row gives 0, so the history lengths and character limits read 0 until the
// configuration is there.
int32_t Chat::Config(ChatConfig::Ids id) const {
    const auto table = m_Configurations ? m_Configurations->GetConfig<ChatConfig>("ChatConfig") : nullptr;
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->value() : 0;
}

bool Chat::hasVipChat() const { return m_Vip && m_Vip->data() && m_Vip->data()->hasVipChat(); }

const Engine::ValueSubject<Engine::WebSocketState>& Chat::connectionState() const {
    return m_WebSocket->connectionState();
}

bool Chat::isSubscribed(const std::string& channel) const { return Contains(m_SubscribedChannels, channel); }

// Membership is the device's own view and changes at once on a join or leave, while isSubscribed
// waits for the server's answer.
bool Chat::IsMember(const std::string& channel) const { return Contains(m_ChannelNames, channel); }

std::vector<Engine::Ref<Chat::Message>> Chat::GetMessages(const std::string& channelId) const {
    std::vector<Engine::Ref<Message>> shown;
    if (!m_Data) return shown;
    const auto found = m_Data->channels().find(channelId);
    if (found == m_Data->channels().end() || !found->second || !found->second->messages) return shown;
    for (const auto& message : *found->second->messages)
        if (message && message->IsImplementedType()) shown.push_back(message);
    return shown;
}

// Runs on every data load. The IsMember checks keep a channel from being listed twice when it was
// added by an earlier load or by a join event.
void Chat::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    const auto data = m_Alliances->data();
    const bool inAlliance = data && data->alliance();
    if (hasVipChat() && !IsMember(VIP_CHANNEL_NAME)) m_ChannelNames.push_back(VIP_CHANNEL_NAME);
    if (inAlliance && !IsMember(data->alliance()->id())) m_ChannelNames.push_back(data->alliance()->id());
    // A player with neither channel stops here without InitChannels; JoinChannel calls it once a
    // channel is joined.
    if (m_ChannelNames.empty()) return;
    m_Data->InitChannels(m_ChannelNames);
    if (hasVipChat()) m_Data->SetHistorySize(VIP_CHANNEL_NAME, vipChatHistory());
    if (inAlliance) m_Data->SetHistorySize(data->alliance()->id(), allianceChatHistory());
}

void Chat::JoinChannel(const std::string& channel, int32_t historySize) {
    if (IsMember(channel)) return;
    m_ChannelNames.push_back(channel);
    m_Data->InitChannels(m_ChannelNames);
    m_Data->SetHistorySize(channel, historySize);
    // Subscribe covers the whole list, not just this channel, and waits by itself while the socket
    // is closed.
    Subscribe().Forget();
}

void Chat::LeaveChannel(const std::string& channel) {
    if (!IsMember(channel)) return;
    // The name goes first, so lines still arriving for the channel are ignored at once and a
    // running Subscribe passes over it, even before the server confirms the leave.
    Erase(m_ChannelNames, channel);
    Unsubscribe(channel).Forget();
}

void Chat::OnVipChanged(bool debug) {
    // JoinChannel ignores a channel already joined, so each further level-up that still grants the
    // chat changes nothing.
    if (hasVipChat())
        JoinChannel(VIP_CHANNEL_NAME, vipChatHistory());
    else if (debug)
        LeaveChannel(VIP_CHANNEL_NAME);
}

Engine::Task<> Chat::OnConnectedAndSubscribed() {
    Engine::Log::Info("Chat OnConnectedAndSubscribedToWebSocket");
    try {
        // The socket can open before the player's data has named the channels; subscribing then
        // would find no list to work through.
        co_await Engine::Wait::Until([this] { return m_Data->isInitialized(); }, m_Life.Token());
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    Engine::Log::Info("Chat OnConnectedAndSubscribedToWebSocket 2");
    co_await Subscribe();
}

void Chat::OnSocketClosed() {
    // Subscriptions end with the connection. Were the names kept, the next Subscribe would take
    // the channels for joined and skip them.
    m_SubscribedChannels.clear();
    if (m_CancellationSubscribeToken) m_CancellationSubscribeToken->Cancel();
    if (m_CancellationUnsubscribeToken) m_CancellationUnsubscribeToken->Cancel();
    m_CancellationSubscribeToken.reset();
    m_CancellationUnsubscribeToken.reset();
}

// Only the newest run counts: it cancels the one before and goes through every kept channel again,
// so a channel the older run had not reached is still handled.
Engine::Task<> Chat::Subscribe() {
    Engine::Log::Info("Chat Subscribe");
    if (m_CancellationSubscribeToken) m_CancellationSubscribeToken->Cancel();
    m_CancellationSubscribeToken.emplace();
    // Held as a local, because a later run or a close may replace or reset the field while this
    // one is suspended.
    const Engine::CancellationToken token = m_CancellationSubscribeToken->Token();
    const auto cancelled = [&] {
        if (!token.IsCancellationRequested()) return false;
        Engine::Log::Info("Chat Subscribe - was waiting too long, was cancelled");
        return true;
    };
    try {
        co_await Engine::Wait::Until([this] { return m_WebSocket->isConnected(); }, token);
    } catch (const Engine::TaskCanceled&) {
    }
    if (cancelled()) co_return;
    Engine::Log::Info("Chat Subscribe - websocket is connected subscribing to channels nr of channels {}",
                      m_Data->channels().size());
    // A copy: a leave meanwhile removes a kept channel.
    std::vector<std::string> ids;
    for (const auto& [id, channel] : m_Data->channels()) ids.push_back(id);
    try {
        for (const std::string& id : ids) {
            // With "vip" already subscribed and an alliance's channel just joined, the run skips
            // the first and joins only the second.
            if (isSubscribed(id)) {
                Engine::Log::Info("Chat Subscribe - already subscribed to {}", id);
                continue;
            }
            if (!IsMember(id)) {
                Engine::Log::Info("Chat Subscribe - {} is not in current channels", id);
                continue;
            }
            Engine::Log::Info("Chat Subscribe - subscribing to {}", id);
            // Looked up afresh by id, since the channel may have been removed while the previous
            // join was awaited.
            const auto found = m_Data->channels().find(id);
            const auto newest = found != m_Data->channels().end() && found->second ? found->second->GetNewestMessage()
                                                                                   : Engine::Ref<Message>();
            // The request carries the timestamp of the newest line held, as text: 500 goes out as
            // "500", and a channel without lines sends "0".
            const std::string since = newest ? std::to_string(newest->timestamp) : "0";
            if (co_await m_WebSocket->JoinChannelAsync(id, since)) {
                Engine::Log::Info("Chat Subscribe - subscribed to {}", id);
                // An answer that comes after a cancel is not recorded: a close has emptied the
                // list, and a later run makes its own request.
                if (!token.IsCancellationRequested()) m_SubscribedChannels.push_back(id);
            }
            if (cancelled()) co_return;
        }
    } catch (const std::exception& error) {
        // A failure ends this run. Channels joined before it stay recorded, and the rest wait for
        // the next run.
        Engine::Log::Exception(error, "the chat's subscriptions");
    }
    // A later run, or a close, owns the field by now when this one was cancelled.
    if (!token.IsCancellationRequested()) m_CancellationSubscribeToken.reset();
}

// The channel is taken by value because LeaveChannel does not await the task, and a reference
// could outlive the caller's string.
Engine::Task<> Chat::Unsubscribe(std::string channel) {
    if (m_CancellationUnsubscribeToken) m_CancellationUnsubscribeToken->Cancel();
    m_CancellationUnsubscribeToken.emplace();
    const Engine::CancellationToken token = m_CancellationUnsubscribeToken->Token();
    try {
        co_await Engine::Wait::Until([this] { return m_WebSocket->isConnected(); }, token);
    } catch (const Engine::TaskCanceled&) {
    }
    if (token.IsCancellationRequested()) {
        Engine::Log::Info("Chat Subscribe/Unsubscribe - was waiting too long, was cancelled");
        co_return;
    }
    Engine::Log::Info("Chat Subscribe/Unsubscribe - websocket is connected unsubscribing from channel {}", channel);
    // The tests run left to right, so the leave is sent only for a channel that is both kept and
    // subscribed. Its lines are dropped from the device only once the leave has succeeded.
    if (m_Data->channels().contains(channel) && isSubscribed(channel) &&
        co_await m_WebSocket->LeaveChannelAsync(channel)) {
        Erase(m_SubscribedChannels, channel);
        m_Data->RemoveChannel(channel);
        Save();
    }
    if (!token.IsCancellationRequested()) m_CancellationUnsubscribeToken.reset();
}

void Chat::OnMessage(const Engine::Ref<ChatMessageReceivedEvent<Message>>& event) {
    const std::string line =
        "Chat Received new message \"" + event->message->text() + "\" into channel \"" + event->channelId + "\"";
    // Lines can still come in for a channel just left, until the server has handled the leave.
    if (!IsMember(event->channelId)) return Engine::Log::Info("{} which is not connected to, ignoring.", line);
    Engine::Log::Info("{}", line);
    Keep(event->channelId, event->message);
    Stored(event->channelId, event->message);
}

void Chat::OnHistory(const Engine::Ref<ChatHistoryReceivedEvent<Message>>& event) {
    const std::string line = "Chat Received history: " + std::to_string(event->messages.size()) + " messages into \"" +
                             event->channelId + "\"";
    if (!IsMember(event->channelId)) return Engine::Log::Info("{} which is not connected to, ignoring.", line);
    Engine::Log::Info("{}", line);
    // The batch has to come oldest first: after a line stamped 120, Keep would drop one stamped
    // 110. The single Stored call after the loop means one save and one event for the whole batch.
    for (const auto& message : event->messages) Keep(event->channelId, message);
    Stored(event->channelId, nullptr);
}

void Chat::Keep(const std::string& channel, Engine::Ref<Message> message) {
    // The server stamps a channel's lines in order, each newer than the one before: one not newer is held already.
    const auto found = m_Data->channels().find(channel);
    const auto newest =
        found != m_Data->channels().end() && found->second ? found->second->GetNewestMessage() : Engine::Ref<Message>();
    // With 100 as the newest held, a batch of 90, 100 and 110 adds only 110. This lets history
    // overlap the stored lines without doubling them.
    if (!message || (newest && message->timestamp <= newest->timestamp)) return;
    m_Data->AddMessage(channel, std::move(message));
}

void Chat::Stored(const std::string& channel, const Engine::Ref<Message>& message) {
    Save();
    // Listeners are told after the line is in m_Data, so a GetMessages call from a handler already
    // includes it.
    eventAggregator().Publish(Engine::New<ChatUpdatedEvent>(channel));
    NewMessageInChannel.Raise(channel, message);
}

void Chat::Save() {
    if (m_Persistence && m_Data) m_Data->Save(*m_Persistence);
}

bool Chat::IsOwnMessage(const Message& message) const {
    // False while the player's data is not loaded, and for a message without an author.
    return message.author && m_Players && m_Players->data() && *message.author == m_Players->data()->raw().playerId;
}

void Chat::SendChatMessage(std::string channelName, std::string message, bool isAllianceChat) {
    SendChatMessageAsync(std::move(channelName), std::move(message), isAllianceChat).Forget();
}

Engine::Task<bool> Chat::SendChatMessageAsync(std::string channelName, std::string message, bool isAllianceChat) {
    if (!m_WebSocket->isConnected()) {
        Engine::Log::Error("#WebSocket# not connected through websocket, cant send message to channel {}", channelName);
        co_return false;
    }
    // The line is not stored here; it is kept when it comes back through OnMessage.
    auto line = Engine::New<Message>();
    line->author = m_Players->data() ? m_Players->data()->raw().playerId : std::string();
    Message::Data data;
    const auto alliance = m_Alliances->data();
    data.insert_or_assign("name", alliance ? alliance->name() : std::string());
    // The index counts from 0 and the sent level from 1: index 41 goes out as "42". Without player
    // data it is "1".
    data.insert_or_assign("l", std::to_string(m_Players->data() ? m_Players->data()->levelIndex() + 1 : 1));
    data.insert_or_assign("vl", std::to_string(m_Vip && m_Vip->data() ? m_Vip->data()->displayLevelNumber() : 0));
    if (const auto portraits = m_Players->portraitsData()) data.insert_or_assign("i", portraits->selectedPortraitId());
    data.insert_or_assign(std::string(Message::TEXT_DATA_KEY), message);
    // A line for the alliance's own channel carries the writer's rank. Elsewhere it carries the
    // alliance's id, and neither when the writer has no alliance.
    if (isAllianceChat && alliance)
        data.insert_or_assign("r", std::to_string(static_cast<int>(alliance->rank())));
    else if (alliance && alliance->alliance())
        data.insert_or_assign("ai", alliance->alliance()->id());
    line->data = std::move(data);
    const auto time = m_Players->serverTime();
    // Whole units only: 1000.9 is stamped 1000. Without a server time the stamp is 0.
    line->timestamp = time ? static_cast<int64_t>(std::floor(time->currentTimeStamp())) : 0;
    Engine::Log::Info("Chat Sending \"{}\" into \"{}\"", message, channelName);
    co_return co_await m_WebSocket->SendChatMessageAsync(channelName, line);
}

}  // namespace Kelvo
