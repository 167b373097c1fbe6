/*
 * Keeps the player's messages in two places, the fresh inbox data and an archive, and presents
 * them as one filtered list. Reading a message moves it from the first to the second; reading and
 * claiming both change the local state at once and buffer a command for the server. New data
 * arrives through a fetch, started on entering the menu, by a periodic check, after a long pause
 * or by a server command. Each successful fetch restarts a timer that removes messages as they
 * expire. MessagesChanged tells listeners when the list should be read again.
 */
#include "game/menu/inbox/InboxManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Calendar.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "framework/server/socket/WebSocketModule.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/ClientMessageFactory.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewards.h"
#include "game/social/alliances/commands/ClaimAllianceMessageAction.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/inbox/InboxCommands.h"
#include "game/start/server/inbox/InboxActions.h"

namespace Kelvo {

KELVO_REGISTER(InboxManager);

namespace {

/// Expiries further ahead than this are left to a later fetch's timer.
constexpr int64_t kLongestTimer = 86400;

// A message without rewards does not count as claimable, whatever its claim stamp says.
bool HasUnclaimedRewards(const ClientMessage& message) {
    return !message.rewards().empty() && !message.areRewardsClaimed();
}

}  // namespace

void InboxManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::WebSocketModule>> webSocket,
                             Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                             Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                             Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                             Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    Use({std::move(playerManager.value), std::move(serverModule.value), std::move(webSocket.value),
         std::move(rewardParsing.value), std::move(campaignManager.value), std::move(gameModesUnlockManager.value),
         std::move(heroManager.value)});
}

void InboxManager::Use(Collaborators collaborators) {
    m_Services = std::move(collaborators);
    ClientMessageServices services;
    // Weak, because the lists own messages that hold these services; a strong reference would form
    // a cycle and keep the inbox alive.
    services.inboxManager = Engine::Weak<InboxManager>(this);
    services.serverTime = [this] { return ServerTimeStamp(); };
    services.rewardParsing = m_Services.rewardParsing;
    services.campaignManager = m_Services.campaignManager;
    services.gameModesUnlockManager = m_Services.gameModesUnlockManager;
    services.heroManager = m_Services.heroManager;
    const auto factory = Engine::New<ClientMessageFactory>(services);
    // Both lists share one factory and one clock, so fresh and archived messages are built alike
    // and expire by the same time.
    for (InboxMessageList* list : {&m_Data->list(), &m_Archive->list()}) {
        list->SetFactory(factory);
        list->SetClock([this] { return ServerTimeStamp(); });
    }
    // Removed before being added, so that calling Use again does not leave the handler subscribed
    // twice.
    m_Data->InboxMessagesUpdated.Remove(this, &InboxManager::OnInboxLoaded);
    m_Data->InboxMessagesUpdated.Add(this, &InboxManager::OnInboxLoaded);
}

double InboxManager::ServerTimeStamp() const {
    // A clock given with the collaborators takes precedence over the player's. With neither, time
    // is 0, so a message's remaining seconds equal its whole expiration stamp.
    if (m_Services.serverTime) return m_Services.serverTime();
    const auto& players = m_Services.playerManager;
    return players && players->serverTime() ? players->serverTime()->currentTimeStamp() : 0.0;
}

Engine::Task<> InboxManager::InitAsync() {
    Engine::Log::Info("InboxManager Initialize");
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &InboxManager::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &InboxManager::OnMenuLeft));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::ServerCommandReceivedEvent>(this, &InboxManager::OnServerCommand));
    if (m_Services.playerManager) m_Services.playerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    return GameManager::InitAsync();
}

void InboxManager::Dispose() {
    GameManager::Dispose();
    m_Data->InboxMessagesUpdated.Remove(this, &InboxManager::OnInboxLoaded);
}

void InboxManager::OnDestroy() {
    // Stops the expiry coroutine, which works on this object's lists.
    if (m_ExpirationCancellationTokenSource) m_ExpirationCancellationTokenSource->Cancel();
    GameManager::OnDestroy();
}

void InboxManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (!result) return;
    // A result without an archive leaves the current archive as it is.
    if (result->playerData && result->playerData->messageArchive) m_Archive->Load(result->playerData->messageArchive);
    m_Data->Load(result->inbox);
}

// Fresh messages come first, then the archived ones whose id is not already listed. If all pass
// the filter, fresh A and B with archived B and C give A, B, C.
InboxManager::Messages InboxManager::Collect(bool visible) const {
    Messages found;
    const auto wanted = [&](const Engine::Ref<ClientMessage>& message) {
        return message->isVisible() == visible && message->expirationSeconds() >= 1;
    };
    for (const auto& message : m_Data->messages())
        if (wanted(message)) found.push_back(message);
    const size_t fresh = found.size();
    for (const auto& message : m_Archive->messages()) {
        // Recomputed on each pass, since push_back may reallocate and invalidate iterators. The
        // range stops at the fresh messages, so archived ones are not compared with each other.
        const auto end = found.begin() + static_cast<std::ptrdiff_t>(fresh);
        const bool listed = std::any_of(found.begin(), end,
                                        [&](const auto& other) { return other->messageId() == message->messageId(); });
        if (wanted(message) && !listed) found.push_back(message);
    }
    return found;
}

InboxManager::Messages InboxManager::unsortedMessages() const { return Collect(true); }
InboxManager::Messages InboxManager::hiddenMessage() const { return Collect(false); }

InboxManager::Messages InboxManager::messages() const {
    Messages sorted = unsortedMessages();
    // Unread before read, then newest first: unread at 100, read at 300 and unread at 200 come out
    // as unread 200, unread 100, read 300. Equal stamps have no guaranteed order.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->wasSeen() != b->wasSeen()) return !a->wasSeen();
        return a->receiveTimestamp() > b->receiveTimestamp();
    });
    return sorted;
}

int InboxManager::newMessages() const {
    const Messages visible = unsortedMessages();
    return static_cast<int>(std::ranges::count_if(visible, [](const auto& message) { return !message->wasSeen(); }));
}

bool InboxManager::anyRewardToClaim() const {
    return std::ranges::any_of(messages(), [](const auto& message) { return HasUnclaimedRewards(*message); });
}

// Returns the first match in collection order, fresh before archived, which need not be the
// newest.
Engine::Ref<ClientMessage> InboxManager::importantMessage() const {
    for (const auto& message : unsortedMessages())
        if (!message->wasSeen() && message->isImportant()) return message;
    return {};
}

Engine::Ref<ClientMessage> InboxManager::GetMessage(const std::string& messageId) const {
    // Looks through the lists unfiltered, so hidden messages are found too. When both hold the id,
    // the archived one is returned.
    for (const auto* list : {&m_Archive->messages(), &m_Data->messages()})
        for (const auto& message : *list)
            if (message->messageId() == messageId) return message;
    return {};
}

// The same message object moves from the fresh data to the archive, and the server command is
// buffered after the local change. With fireGuiUpdate false the caller has to raise
// MessagesChanged itself, as ClaimAllRewards does for its whole batch.
void InboxManager::SeenMessage(const Engine::Ref<ClientMessage>& message, bool fireGuiUpdate) {
    message->SetSeen();
    m_Data->RemoveMessageFromFreshData(*message);
    m_Archive->AddMessageToArchive(message);
    m_Data->list().CacheMessageRead(message->messageId());
    m_Archive->list().CacheMessageRead(message->messageId());
    if (m_Services.serverModule)
        m_Services.serverModule->BufferAction(Engine::New<ReadMessageCommand>(message->messageId()));
    if (fireGuiUpdate) MessagesChanged.Raise();
}

// Does not check for an earlier claim; callers do that first, since a second call would stamp the
// message again and buffer another command.
void InboxManager::ClaimRewards(const Engine::Ref<ClientMessage>& message, bool fireGuiUpdate) {
    // One alliance experience reward among several is enough to send the whole message through the
    // alliance claim. Exactly one of the two commands is buffered.
    const bool allianceExperience = std::ranges::any_of(
        message->rewards(), [](const auto& reward) { return reward.template Is<GameRewardAllianceXP>(); });
    const auto now = static_cast<int64_t>(std::floor(ServerTimeStamp()));
    message->SetClaimed(now);
    m_Data->list().CacheMessageClaimed(message->messageId(), now);
    m_Archive->list().CacheMessageClaimed(message->messageId(), now);
    // The server adds a message's alliance experience to the alliance through the alliance's own claim.
    if (m_Services.serverModule && allianceExperience)
        m_Services.serverModule->BufferAction(Engine::New<Alliances::ClaimAllianceMessageAction>(message->messageId()));
    else if (m_Services.serverModule)
        m_Services.serverModule->BufferAction(Engine::New<ClaimMessageCommand>(message->messageId()));
    if (fireGuiUpdate) MessagesChanged.Raise();
}

std::vector<Engine::Ref<GameReward>> InboxManager::ClaimAllRewards() {
    // A copy: marking a message read moves it between the lists being walked.
    Messages claimable;
    for (const auto& message : messages())
        if (HasUnclaimedRewards(*message)) claimable.push_back(message);
    bool changed = false;
    // Reading comes first and silently, so a message claimed in a batch also counts as seen and
    // has moved to the archive.
    for (const auto& message : claimable)
        if (!message->wasSeen()) {
            SeenMessage(message, false);
            changed = true;
        }
    std::vector<Engine::Ref<GameReward>> rewards;
    for (const auto& message : claimable) {
        // Checked again just before claiming, so a message stamped since the list was collected is
        // neither paid out nor sent twice.
        if (message->areRewardsClaimed()) continue;
        rewards.insert(rewards.end(), message->rewards().begin(), message->rewards().end());
        ClaimRewards(message, false);
    }
    // One event for the whole batch, and none when nothing was read or claimed.
    if (changed || !rewards.empty()) MessagesChanged.Raise();
    return rewards;
}

void InboxManager::LoadArchiveData(const Engine::Ref<MessageArchiveDataRaw>& archive) {
    m_Archive->Load(archive);
    MessagesChanged.Raise();
}

void InboxManager::OnMenuEntered(const Engine::Ref<MenuEntered>&) {
    m_IsInMenu = true;
    // Leaving and re-entering the menu within one wait finds the old loop still running. It sees
    // the menu flag set again and carries on, so a second loop is not started.
    if (!m_CheckRunning) CheckForDataPeriodically().Forget();
}

void InboxManager::OnApplicationPause(bool paused) {
    const int64_t now = Engine::Calendar::gameSeconds();
    if (paused) {
        m_MinimizedTime = now;
        return;
    }
    // With no pause recorded yet, a resume counts as a long absence. Otherwise the gap must exceed
    // kLongAbsenceSeconds; one of exactly that length does not fetch.
    const bool longAbsence = !m_MinimizedTime || now - *m_MinimizedTime > kLongAbsenceSeconds;
    if (longAbsence && m_IsInMenu) GetNewData();
}

void InboxManager::OnServerCommand(const Engine::Ref<Tarnwick::Core::ServerCommandReceivedEvent>& event) {
    // Runs in or out of the menu. This is the push that lets the periodic check stay idle while
    // the socket is up.
    if (event && event->command == Tarnwick::Core::ServerCommandReceivedEvent::GET_ALL_MESSAGES) GetNewData();
}

// A call made during another fetch is not merged with it: it waits for the flag to clear and then
// fetches on its own, so data that changed meanwhile is still picked up.
Engine::Task<> InboxManager::GetNewDataAsync() {
    if (m_Services.playerManager) co_await m_Services.playerManager->waitForPlayerData();
    if (m_WaitingForMessages) {
        Engine::Log::Info("InboxManager Already waiting for new data (waiting till previous finishes)");
        float waited = 0;
        while (m_WaitingForMessages) {
            if (waited > m_CheckTimePeriod) {
                // After more than one check period the running fetch is presumed stuck. Clearing
                // the flag lets later calls through, while this one gives up without fetching.
                m_WaitingForMessages = false;
                Engine::Log::Warning("InboxManager Already waiting for {:.2f} seconds aborting wait", waited);
                co_return;
            }
            co_await Engine::Wait::NextFrame();
            waited += Engine::Time::deltaTime();
        }
    }
    co_await Fetch();
}

Engine::Task<> InboxManager::Fetch() {
    m_WaitingForMessages = true;
    // A broken reply throws out of the request; the flag must still clear, or the next fetch is dropped.
    try {
        if (m_Services.serverModule)
            co_await m_Services.serverModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(
                Engine::New<GetAllMessagesAction>(m_Data).As<Tarnwick::Core::ServerAction>()));
        // Inside the try, so a failed fetch leaves the earlier timer running. A successful one
        // restarts it, because a new message may expire sooner than those already known.
        RestartExpirationTimer();
    } catch (const std::exception& error) {
        Engine::Log::Error("InboxManager the messages could not be fetched: {}", error.what());
    }
    m_WaitingForMessages = false;
}

Engine::Task<> InboxManager::CheckForDataPeriodically() {
    m_CheckRunning = true;
    // The first fetch happens at once; the waits only space out the later ones.
    GetNewData();
    while (true) {
        co_await Engine::Wait::Seconds(m_CheckTimePeriod);
        // Looked at only after the wait, so the loop can outlive the menu by up to one period.
        if (!isActiveAndEnabled() || !m_IsInMenu) break;
        const auto& socket = m_Services.webSocket;
        // A socket still connecting counts as pushing too, so a brief reconnect does not set off
        // polling.
        const bool pushes = socket && (socket->isConnected() || socket->isConnecting());
        if (!pushes && !m_WaitingForMessages) GetNewData();
    }
    // Lets the next MenuEntered start a new loop.
    m_CheckRunning = false;
}

void InboxManager::RestartExpirationTimer() {
    // One timer at a time: the previous one is cancelled before the next starts.
    if (m_ExpirationCancellationTokenSource) m_ExpirationCancellationTokenSource->Cancel();
    m_ExpirationCancellationTokenSource.emplace();
    MessagesExpirationUpdated(m_ExpirationCancellationTokenSource->Token()).Forget();
}

// Gives -1 when no visible message is left. Remaining times of 500, 40 and 3600 seconds give 40.
// Hidden messages do not set the timer.
int64_t InboxManager::GetClosestExpiration() const {
    int64_t closest = -1;
    for (const auto& message : messages()) {
        const int64_t seconds = message->expirationSeconds();
        if (seconds >= 1 && (closest < 0 || seconds < closest)) closest = seconds;
    }
    return closest;
}

Engine::Task<> InboxManager::MessagesExpirationUpdated(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const int64_t seconds = GetClosestExpiration();
        // Ends the timer when nothing is due or the nearest expiry is over 86400 seconds away:
        // 90000 stops it, 86400 still waits. The next successful fetch starts it again.
        if (seconds < 0 || seconds > kLongestTimer) co_return;
        try {
            // The extra hundredth puts the wake-up just past the expiry second. From 960.0 towards
            // 1000 it waits 40.01 seconds, and the floored clock then leaves 0 seconds. The loop
            // goes on to the next closest expiry.
            co_await Engine::Wait::RealSeconds(static_cast<double>(seconds) + 0.01, token);
        } catch (const Engine::TaskCanceled&) {
            co_return;
        }
        if (!token.IsCancellationRequested()) MessageExpired();
    }
}

void InboxManager::MessageExpired() {
    // Both removals run before the test; joined directly with ||, a removal from the fresh list
    // would skip the archive.
    const bool fresh = m_Data->list().RemoveExpiredMessages();
    const bool archived = m_Archive->list().RemoveExpiredMessages();
    if (fresh || archived) MessagesChanged.Raise();
}

}  // namespace Kelvo
