#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class GUIModule;
class IGetDataServerAction;
class ServerAction;
class ServerError;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class HeroManager;
class InboxManager;
class PreloadedNameCharactersManager;
class MenuEntered;
class MenuLeft;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceJoinRequestsCache;
class AlliancePlayerData;
class AlliancePlayersCache;
class IAlliancePlayer;
class JoinRequest;
class KelvoAlliancePlayerDataRaw;
class KelvoAlliancePlayerDetailDataRaw;
class KelvoJoinAllianceRequestDataRaw;
enum class AllianceRank;

/// The game's one service for the player's alliance: it owns the player's alliance data, builds the alliance
/// levels, sends every alliance operation of the screens and applies its reply, and keeps the alliance current
/// while the menus are shown. It checks no rank: the screens offer what a rank may do, the server refuses the rest.
class AllianceManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<AllianceManager>& type) {
        type.Name("Kelvo::Alliances::AllianceManager").Base<Tarnwick::Core::GameManager>();
    }
    using Ids = AllianceConstantsConfig::Ids;

    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<HeroManager>> heroes = {},
                   Engine::Optional<Engine::Ref<InboxManager>> inbox = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;

    const Engine::Ref<AlliancePlayerData>& data() const { return m_Data; }
    bool isInAlliance() const;
    /// The level of the player's alliance, for the slots of the stores that ask for one; 0 outside an alliance.
    int32_t allianceLevel() const;
    /// The player's own id; empty before the player data loaded.
    std::string playerId() const;
    const Engine::Ref<AllianceLevels>& levels() const { return m_Levels; }
    /// Completes with true once the data exists.
    Engine::Task<bool> waitForInit() const { return m_WaitForInit.task(); }

    /// A row of the constants table, read on each call; 0 without the table.
    int32_t Constant(Ids id) const;
    /// A constant's text value; empty without one.
    std::string ConstantText(Ids id) const;
    int32_t createHardCost() const { return Constant(Ids::createGoldCost); }
    int32_t createSoftCost() const { return Constant(Ids::createBucksCost); }
    int32_t reloadTime() const { return Constant(Ids::reloadDataTime); }
    int32_t allianceNameMinChar() const { return Constant(Ids::alianceNameMinChar); }
    int32_t allianceNameMaxChar() const { return Constant(Ids::alianceNameMaxChar); }
    int32_t allianceTagLength() const { return Constant(Ids::alianceTagLength); }
    int32_t maxJoinRequestPerDay() const { return Constant(Ids::joinRequestDailyLimit); }
    /// The first rename is free.
    int32_t changeNameHardCost() const;
    /// The first change of the recruitment message is free.
    int32_t changeMessageSoftCost() const;
    /// Seconds until the refresh loop fetches next; 0 when due.
    float nextDataRefresh() const;

    Engine::Task<bool> CreateAllianceAsync(int32_t softPrice, int32_t hardPrice, std::string icon,
                                           Alliance::JoinType joinType, int32_t threshold, std::string language,
                                           std::string name, std::string tag,
                                           std::optional<std::string> recruitMessage);
    /// The alliances found, shown only; none when the search failed. A negative join type finds any.
    Engine::Task<std::optional<std::vector<Engine::Ref<Alliance>>>> SearchAlliances(std::string name,
                                                                                    std::string country,
                                                                                    int32_t joinType);
    /// Joins at once where the alliance lets the player's power in; applies otherwise.
    Engine::Task<bool> JoinAlliance(Engine::Ref<Alliance> alliance);
    /// Whether a join goes in at once rather than as an application.
    bool JoinsAtOnce(const Alliance& alliance) const;
    void LeaveAlliance();
    void DestroyAlliance();
    void ClaimAllianceLevelsReward(Engine::Ref<AllianceLevel> level);
    /// A claimed reward's experience, added to the alliance at once as the server adds it; nothing outside one.
    bool AddExperience(int64_t experience);
    /// The alliance's member count and power recounted from a list of its members, as the screens show them until
    /// the next reply.
    void UpdateCurrentAllianceMembers(const std::vector<Engine::Ref<IAlliancePlayer>>& members);
    /// A developer's grant of experience to the player's alliance; nothing changes here until the next refresh
    /// brings the alliance's new level.
    Engine::Task<bool> DebugAddAllianceXp(int64_t xp);
    /// Takes an applicant in, or turns the application down: the request leaves the requests cache and an accepted
    /// applicant joins the cached members at once; the server checks the rank and the room.
    void AcceptJoinRequest(Engine::Ref<JoinRequest> request);
    void DeclineJoinRequest(Engine::Ref<JoinRequest> request);
    /// Removes another member at once from the cached list; the server checks that the player's rank is above the
    /// member's.
    void KickPlayer(Engine::Ref<IAlliancePlayer> member, std::optional<std::string> reason = std::nullopt);
    /// One rank up or down, shown at once and sent; the server decides, and the next list brings its ranks.
    void PromotePlayer(Engine::Ref<IAlliancePlayer> member);
    void DemotePlayer(Engine::Ref<IAlliancePlayer> member);
    /// Hands the lead to a deputy: the deputy leads, the player is a deputy.
    void PromotePlayerDemoteMyself(Engine::Ref<IAlliancePlayer> member);
    /// A new name and tag, awaited: true once the server took them and the price it asks. The caller spends the
    /// price after success.
    Engine::Task<bool> UpdateAllianceName(std::string name, std::string tag, int32_t price);
    /// A new recruitment message, awaited like a rename; `updatingAllianceMessage` while it waits.
    Engine::Task<bool> UpdateAllianceMessage(std::string message, int32_t price);
    bool updatingAllianceMessage() const { return m_UpdatingMessage; }
    /// The settings changed at once on the alliance and sent; each is false, and sends nothing, for the value the
    /// alliance has, and false when the server refuses (the next refresh brings the server's value back).
    Engine::Task<bool> SetNewEmblem(int32_t emblem);
    Engine::Task<bool> SetNewCountry(std::string countryCode);
    Engine::Task<bool> SetJoinType(Alliance::JoinType joinType);
    Engine::Task<bool> SetJoinThreshold(int32_t power);
    Engine::Task<bool> SetAutoKick(bool on);
    Engine::Task<bool> SetAutoKickDays(int32_t days);
    /// The caches that follow the manager's answers to applications and kicks.
    void UseCaches(Engine::Ref<AlliancePlayersCache> members, Engine::Ref<AllianceJoinRequestsCache> requests);
    const Engine::Ref<AlliancePlayersCache>& membersCache() const { return m_MembersCache; }
    const Engine::Ref<AllianceJoinRequestsCache>& requestsCache() const { return m_RequestsCache; }
    int32_t joinRequestExpirationDays() const { return Constant(Ids::joinRequestExpireDays); }

    void StartDataUpdating(bool forced);
    void StopDataUpdating();
    /// Brings the refresh loop's next fetch forward to now.
    void ScheduleFetchingNewAllianceData();
    Engine::Task<> GetPlayerAllianceData();

    Engine::Event<const Engine::Ref<AllianceLevel>&> AllianceLevelClaimed;
    Engine::Event<> ManagementChange;
    Engine::Event<> AllianceUpdated;
    Engine::Event<> JoinRequestTooManyError;
    Engine::Event<> DebugLevelChanged;

private:
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void RebuildLevels();
    /// The alliance's name with its tag, so that the machine's fonts hold every character of it before it shows.
    void PreloadName();
    void OnMenuEntered(const Engine::Ref<MenuEntered>& event);
    void OnMenuLeft(const Engine::Ref<MenuLeft>& event);
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    /// The inbox's hidden messages of an acceptance or a removal that another player made.
    void OnInboxMessagesChanged();
    Engine::Task<> StartWhenDataLoaded();
    Engine::Task<> RefreshLoop(Engine::CancellationToken token);
    /// One fetch; its reply is dropped when `token` was cancelled while it was in flight.
    Engine::Task<> FetchAllianceData(Engine::CancellationToken token);
    bool AdoptMembership(const Engine::Ref<KelvoAlliancePlayerDataRaw>& record,
                         const Engine::Ref<KelvoAllianceDataRaw>& alliance);
    Engine::Task<bool> Send(Engine::Ref<Tarnwick::Core::ServerAction> action);
    void SendAndForget(Engine::Ref<Tarnwick::Core::ServerAction> action);
    /// Writes a setting into the live alliance and sends the field that changed.
    Engine::Task<bool> ChangeSetting(std::function<void(Alliance&)> change);
    Engine::Task<bool> UpdateAllianceData(Engine::Ref<KelvoAllianceDataRaw> before,
                                          Engine::Ref<KelvoAllianceDataRaw> after);
    /// Takes the alliance of a settings reply, when it is still the player's.
    void LoadChangedAlliance(const Engine::Ref<KelvoAllianceDataRaw>& record);
    /// Shows a member's new rank at once and sends it.
    void ChangeRank(const Engine::Ref<IAlliancePlayer>& member, int step);
    double now() const;
    /// Whether the currency store dialog is on screen; the alliance store under it must not change meanwhile.
    bool IsStoreDialogOpen() const;
    int64_t heroPower() const;

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<HeroManager> m_Heroes;
    Engine::Ref<InboxManager> m_Inbox;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<AlliancePlayerData> m_Data;
    Engine::Ref<AllianceLevels> m_Levels = Engine::New<AllianceLevels>();
    Engine::Ref<PreloadedNameCharactersManager> m_Names;
    Engine::Ref<AlliancePlayersCache> m_MembersCache;
    Engine::Ref<AllianceJoinRequestsCache> m_RequestsCache;
    std::optional<Engine::CancellationSource> m_RefreshDataCancellationToken;
    double m_NextUpdateTime = 0;
    bool m_IsAcceptedToAlliance = false;
    bool m_UpdatingMessage = false;
    Engine::Completion<bool> m_WaitForInit;
};

}  // namespace Kelvo::Alliances
