#include "game/social/chat/Chat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "framework/server/socket/WebSocketModule.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Tarnwick::Core::ChatHistoryReceivedEvent;
using Tarnwick::Core::ChatMessageReceivedEvent;

KELVO_REGISTER(Chat);

void Chat::Construct(Engine::Ref<Tarnwick::Core::WebSocketModule> socket, Engine::Ref<PlayerManager> players,
                     Engine::Ref<Alliances::AllianceManager> alliances, Engine::Optional<Engine::Ref<VipManager>> vip) {
    m_Socket = std::move(socket);
    m_Players = std::move(players);
    m_Alliances = std::move(alliances);
    m_Vip = std::move(vip.value);
}

Engine::Task<> Chat::InitAsync() {
    co_await GameManager::InitAsync();
    // The player's own topic is subscribed with the channels, once the connection is made here.
    m_Socket->autoSubscribe = false;
    m_Socket->chatParser = Engine::New<Tarnwick::Core::ChatParser<Message>>(
        Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()));
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &Chat::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, [this](const Engine::Ref<MenuLeft>&) {
        m_InMenus = false;
        StopRejoining();
    }));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::WebsocketClosedEvent>(this, &Chat::OnClosed));
    disposables().Add(eventAggregator().Subscribe<ChatMessageReceivedEvent<Message>>(this, &Chat::OnMessage));
    disposables().Add(eventAggregator().Subscribe<ChatHistoryReceivedEvent<Message>>(this, &Chat::OnHistory));
    co_await m_Alliances->waitForInit();
    m_Alliances->data()->JoinedAlliance.Add(this, [this](const std::string&) { JoinChannels().Forget(); });
    m_Alliances->data()->LeftAlliance.Add(this,
                                          [this](bool, const std::optional<std::string>&) { JoinChannels().Forget(); });
    if (!m_Vip) co_return;
    // A level that grants the VIP chat joins its channel; one taken away by the developer options leaves it.
    m_Vip->data()->VipLevelUp.Add(this, [this](int, int) { JoinChannels().Forget(); });
    m_Vip->data()->DebugLevelChanged.Add(this, [this](int, int) { JoinChannels().Forget(); });
}

void Chat::Dispose() {
    StopRejoining();
    if (m_Alliances && m_Alliances->data()) {
        m_Alliances->data()->JoinedAlliance.RemoveAll(this);
        m_Alliances->data()->LeftAlliance.RemoveAll(this);
    }
    if (m_Vip && m_Vip->data()) {
        m_Vip->data()->VipLevelUp.RemoveAll(this);
        m_Vip->data()->DebugLevelChanged.RemoveAll(this);
    }
    GameManager::Dispose();
}

const std::vector<Engine::Ref<Chat::Message>>& Chat::messages(const std::string& channel) const {
    static const std::vector<Engine::Ref<Message>> kNone;
    const auto found = m_Messages.find(channel);
    return found == m_Messages.end() ? kNone : found->second;
}

void Chat::OnMenuEntered(const Engine::Ref<MenuEntered>&) {
    m_InMenus = true;
    JoinChannels().Forget();
}

std::set<std::string> Chat::WantedChannels() const {
    std::set<std::string> wanted;
    const auto data = m_Alliances->data();
    if (data && data->alliance()) wanted.insert(data->alliance()->id());
    if (m_Vip && m_Vip->data() && m_Vip->data()->hasVipChat()) wanted.insert(VIP_CHANNEL_NAME);
    return wanted;
}

Engine::Task<> Chat::JoinChannels() {
    // Channels are joined only in the menus; a mission keeps no socket open.
    if (m_Joining || !m_InMenus || m_Background) co_return;
    co_await m_Players->waitForPlayerData();
    const std::set<std::string> wanted = WantedChannels();
    if (wanted == m_Joined && (wanted.empty() || m_Socket->isConnected())) co_return;
    m_Joining = true;
    std::set<std::string> gone;
    for (const std::string& channel : m_Joined)
        if (!wanted.contains(channel)) gone.insert(channel);
    co_await LeaveChannels(std::move(gone));
    if (!m_Socket->isConnected()) m_Joined.clear();
    const auto login = m_Players->playerLoginInfo();
    const bool fresh = m_Joined.empty();
    if (!wanted.empty() && login && co_await m_Socket->ConnectAsync(m_Players->data()->raw().playerId, login->token) &&
        (!fresh || co_await m_Socket->SubscribeAsync())) {
        // The set is a copy: a leave that comes meanwhile changes the joined ones, not this list.
        for (const std::string& channel : wanted) {
            if (m_Joined.contains(channel)) continue;
            const auto& heard = messages(channel);
            const std::string newest = heard.empty() ? "0" : std::to_string(heard.back()->timestamp);
            if (co_await m_Socket->JoinChannelAsync(channel, newest)) m_Joined.insert(channel);
        }
    }
    if (!m_Joined.empty()) m_Backoff = kFirstBackoff;
    m_Joining = false;
    // What changed while this run waited is taken up by the next one.
    if (WantedChannels() != wanted) JoinChannels().Forget();
}

Engine::Task<> Chat::LeaveChannels(std::set<std::string> channels) {
    for (const std::string& channel : channels) {
        m_Joined.erase(channel);
        if (m_Socket->isConnected()) co_await m_Socket->LeaveChannelAsync(channel);
    }
}

void Chat::OnApplicationFocus(bool focused) {
    if (m_Background == !focused) return;
    m_Background = !focused;
    if (m_Background) {
        StopRejoining();
        m_Joined.clear();
        if (m_Socket && (m_Socket->isConnected() || m_Socket->isConnecting())) m_Socket->Disconnect();
    } else if (m_InMenus) {
        m_Backoff = kFirstBackoff;
        JoinChannels().Forget();
    }
}

void Chat::OnClosed(const Engine::Ref<Tarnwick::Core::WebsocketClosedEvent>&) {
    m_Joined.clear();
    if (!m_InMenus || m_Background || m_Rejoin) return;
    m_Rejoin.emplace();
    RejoinAfter(m_Backoff, m_Rejoin->Token()).Forget();
    m_Backoff = std::min(m_Backoff * 2, kLongestBackoff);
}

Engine::Task<> Chat::RejoinAfter(double seconds, Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::RealSeconds(seconds, token);
    } catch (const Engine::TaskCanceled&) {
        co_return;
    }
    // The wait ended by itself: its source is still this run's.
    m_Rejoin.reset();
    co_await JoinChannels();
}

void Chat::StopRejoining() {
    if (!m_Rejoin) return;
    m_Rejoin->Cancel();
    m_Rejoin.reset();
}

bool Chat::IsOwnMessage(const Message& message) const {
    return message.author && m_Players && m_Players->data() && *message.author == m_Players->data()->raw().playerId;
}

void Chat::SendChatMessage(const std::string& channel, const std::string& text) {
    if (!isJoined(channel) || text.empty()) return;
    auto message = Engine::New<Message>();
    message->data = Message::Data();
    (*message->data)[std::string(Message::TEXT_DATA_KEY)] = text;
    m_Socket->SendChatMessageAsync(channel, message).Forget();
}

void Chat::OnMessage(const Engine::Ref<ChatMessageReceivedEvent<Message>>& event) {
    Add(event->channelId, event->message);
    MessagesChanged.Raise(event->channelId);
}

void Chat::OnHistory(const Engine::Ref<ChatHistoryReceivedEvent<Message>>& event) {
    for (const auto& message : event->messages) Add(event->channelId, message);
    MessagesChanged.Raise(event->channelId);
}

void Chat::Add(const std::string& channel, Engine::Ref<Message> message) {
    // Lines come in the server's order, each stamped newer than the one before; anything older is heard already.
    auto& lines = m_Messages[channel];
    if (!message->IsImplementedType() || (!lines.empty() && message->timestamp <= lines.back()->timestamp)) return;
    lines.push_back(std::move(message));
}

}  // namespace Kelvo
