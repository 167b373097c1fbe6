#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/ArchiveInboxData.h"
#include "game/model/data/core/InboxData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ServerCommandReceivedEvent;
class ServerModule;
class WebSocketModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManager;
class ClientMessage;
class GameModesUnlockManager;
class GameReward;
class GameRewardParsing;
class HeroManager;
class MenuEntered;
class MenuLeft;
class PlayerManager;

/// The player's inbox: the fresh messages and the archive from the player data, fetched again on the server's push,
/// on entering the menu and every few seconds in the menu while the push channel is down. Marking a message read
/// or claimed goes to the server as a buffered command; every change raises `MessagesChanged`.
class InboxManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<InboxManager>& type) {
        type.Name("Kelvo::InboxManager").Base<Tarnwick::Core::GameManager>();
    }
    struct Collaborators {
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        Engine::Ref<Tarnwick::Core::WebSocketModule> webSocket;
        Engine::Ref<GameRewardParsing> rewardParsing;
        Engine::Ref<CampaignManager> campaignManager;
        Engine::Ref<GameModesUnlockManager> gameModesUnlockManager;
        Engine::Ref<HeroManager> heroManager;
        /// The server's time stamp; the player manager's clock when none is given.
        std::function<double()> serverTime = {};
    };
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::WebSocketModule>> webSocket,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);
    /// Sets what `Construct` would, for a manager made outside a scene.
    void Use(Collaborators collaborators);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;

    using Messages = std::vector<Engine::Ref<ClientMessage>>;
    /// The visible, unexpired messages: the fresh ones in the server's order, then the archived ones.
    Messages unsortedMessages() const;
    /// The invisible, unexpired messages, built the same way.
    Messages hiddenMessage() const;
    /// `unsortedMessages`, unread first, then newest first.
    Messages messages() const;
    int newMessages() const;
    bool anyRewardToClaim() const;
    Engine::Ref<ClientMessage> importantMessage() const;
    /// Found in the archive, else among the fresh messages, visible or not, expired or not.
    Engine::Ref<ClientMessage> GetMessage(const std::string& messageId) const;

    void SeenMessage(const Engine::Ref<ClientMessage>& message, bool fireGuiUpdate);
    void ClaimRewards(const Engine::Ref<ClientMessage>& message, bool fireGuiUpdate);
    /// Reads and claims every message with unclaimed rewards; gives their rewards, in message order.
    std::vector<Engine::Ref<GameReward>> ClaimAllRewards();
    /// Takes a fresh archive from another feature's reply, and tells the screens.
    void LoadArchiveData(const Engine::Ref<MessageArchiveDataRaw>& archive);

    /// Fetches the fresh messages; a fetch in flight is waited for, a few seconds at most.
    Engine::Task<> GetNewDataAsync();
    void GetNewData() { GetNewDataAsync().Forget(); }

    const Engine::Ref<InboxData>& data() const { return m_Data; }
    const Engine::Ref<ArchiveInboxData>& archiveData() const { return m_Archive; }
    bool isWaitingForMessages() const { return m_WaitingForMessages; }

    /// The polling interval in the menu, and the longest wait for a fetch in flight, in seconds.
    static constexpr float m_CheckTimePeriod = 8.f;

    Engine::Event<> MessagesChanged;

    /// Away from the game longer than this, the player finds the menu's messages fetched anew on coming back.
    static constexpr int64_t kLongAbsenceSeconds = 5 * 60;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Messages Collect(bool visible) const;
    double ServerTimeStamp() const;
    void OnInboxLoaded() { MessagesChanged.Raise(); }
    void OnMenuEntered(const Engine::Ref<MenuEntered>&);
    void OnMenuLeft(const Engine::Ref<MenuLeft>&) { m_IsInMenu = false; }
    void OnServerCommand(const Engine::Ref<Tarnwick::Core::ServerCommandReceivedEvent>& event);
    Engine::Task<> Fetch();
    Engine::Task<> CheckForDataPeriodically();
    void RestartExpirationTimer();
    Engine::Task<> MessagesExpirationUpdated(Engine::CancellationToken token);
    int64_t GetClosestExpiration() const;
    void MessageExpired();

    Collaborators m_Services;
    Engine::Ref<InboxData> m_Data = Engine::New<InboxData>();
    Engine::Ref<ArchiveInboxData> m_Archive = Engine::New<ArchiveInboxData>();
    bool m_WaitingForMessages = false;
    bool m_IsInMenu = false;
    bool m_CheckRunning = false;
    /// When the game last went into the background, on the calendar; none before the first time.
    std::optional<int64_t> m_MinimizedTime;
    std::optional<Engine::CancellationSource> m_ExpirationCancellationTokenSource;
};

}  // namespace Kelvo
