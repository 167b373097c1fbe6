/*
 * Keeps the player's alliance in step with the server and carries out what the player does in it.
 * m_Data holds the membership, and isInAlliance guards nearly every action on it. Some actions
 * change the local state first and send the request without waiting, while others wait for the
 * reply and load the record it brings. A refresh loop, alive while m_RefreshDataCancellationToken
 * is set, fetches the alliance periodically; menu events, server errors and inbox messages start
 * it, stop it or hurry it. Screens listen to AllianceUpdated.
 */
#include "game/social/alliances/manager/AllianceManager.h"

#include "game/start/profile/PreloadedNameCharactersManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/alliance/AllianceServerActions.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/tables/alliance/AllianceLevelsConfig.h"
#include "game/social/alliances/commands/DebugAddAllianceXpAction.h"
#include "game/social/alliances/manager/KelvoUpdateAllianceParametersServerAction.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/IAlliancePlayer.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"
#include "game/social/alliances/requests/JoinRequest.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceManager);

namespace {

using namespace Tarnwick::Core;
using CreateAction = CreateAllianceServerAction<KelvoAllianceDataRaw, KelvoAlliancePlayerDataRaw>;
using SearchAction = SearchAllianceServerAction<KelvoAllianceDataRaw>;
using JoinAction = JoinAllianceServerAction<KelvoAllianceDataRaw, KelvoAlliancePlayerDataRaw>;
using FetchAction = GetAllianceDataServerAction<KelvoAllianceDataRaw, DatabasePlayerData>;

}  // namespace

// The server module, player manager and configurations are required. The optional services may be
// null, so their uses are guarded: without heroes the power counts as 0, and without an inbox its
// messages are not followed.
void AllianceManager::Construct(Engine::Ref<ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                                Engine::Ref<ConfigurationsModule> configurations,
                                Engine::Optional<Engine::Ref<HeroManager>> heroes,
                                Engine::Optional<Engine::Ref<InboxManager>> inbox,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                Engine::Optional<Engine::Ref<PreloadedNameCharactersManager>> names) {
    m_GuiModule = std::move(guiModule.value);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Configurations = std::move(configurations);
    m_Heroes = std::move(heroes.value);
    m_Inbox = std::move(inbox.value);
    m_Names = std::move(names.value);
}

Engine::Task<> AllianceManager::InitAsync() {
    co_await GameManager::InitAsync();
    m_Data = Engine::New<AlliancePlayerData>();
    // The level table is shared: ProcessPlayerData and RebuildLevels fill the same m_Levels that
    // this data and the alliances found by a search refer to.
    m_Data->UseLevels(m_Levels);
    // Completed only once m_Data exists, so whoever waits for it finds the data object in place.
    m_WaitForInit.TryComplete(true);
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    disposables().Add(eventAggregator().Subscribe<IGetDataServerAction>(this, &AllianceManager::OnDataLoaded));
    disposables().Add(eventAggregator().Subscribe<MenuEntered>(this, &AllianceManager::OnMenuEntered));
    disposables().Add(eventAggregator().Subscribe<MenuLeft>(this, &AllianceManager::OnMenuLeft));
    disposables().Add(eventAggregator().Subscribe<ServerError>(this, &AllianceManager::OnServerError));
    if (m_Inbox) m_Inbox->MessagesChanged.Add(this, &AllianceManager::OnInboxMessagesChanged);
    AllianceUpdated.Add(this, &AllianceManager::PreloadName);
}

void AllianceManager::PreloadName() {
    if (m_Names && isInAlliance()) m_Names->Preload({m_Data->alliance()->nameWithTag()});
}

// The refresh loop is cancelled first because its wait calls back into this object. The handlers
// on the inbox and on AllianceUpdated were added by hand in InitAsync, so they are removed by hand
// here.
void AllianceManager::Dispose() {
    StopDataUpdating();
    if (m_Inbox) m_Inbox->MessagesChanged.RemoveAll(this);
    AllianceUpdated.RemoveAll(this);
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
}

bool AllianceManager::isInAlliance() const { return m_Data && m_Data->alliance(); }

// Gives 0 both outside an alliance and when the alliance has no current level.
int32_t AllianceManager::allianceLevel() const {
    const auto level = isInAlliance() ? m_Data->alliance()->currentLevel() : nullptr;
    return level ? level->number : 0;
}

std::string AllianceManager::playerId() const {
    return m_PlayerManager && m_PlayerManager->data() ? m_PlayerManager->data()->raw().playerId : std::string();
}

// A missing table or row reads as 0, so a price taken from here is then zero; ConstantText gives
// an empty string in the same cases.
int32_t AllianceManager::Constant(Ids id) const {
    const auto table = m_Configurations->GetConfig<AllianceConstantsConfig>("AllianceConstantsConfig");
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->intValue() : 0;
}

std::string AllianceManager::ConstantText(Ids id) const {
    const auto table = m_Configurations->GetConfig<AllianceConstantsConfig>("AllianceConstantsConfig");
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->stringValue() : std::string();
}

// The first change is free: with 0 changes made the cost is 0, and from 1 on it is the configured
// price. UpdateAllianceName raises that count after a successful rename.
int32_t AllianceManager::changeNameHardCost() const {
    return isInAlliance() && m_Data->alliance()->numberOfNameChanges() != 0 ? Constant(Ids::changeNameGoldPrice) : 0;
}

int32_t AllianceManager::changeMessageSoftCost() const {
    return isInAlliance() && m_Data->alliance()->numberOfMessageChanges() != 0 ? Constant(Ids::changeMessageBuckPrice)
                                                                               : 0;
}

// Changes only the total held here and sends nothing to the server. The return value tells the
// caller whether there was an alliance to add to.
bool AllianceManager::AddExperience(int64_t experience) {
    if (!isInAlliance()) {
        Engine::Log::Warning("Can not claim reward locally Player is not in alliance");
        return false;
    }
    const auto& alliance = m_Data->alliance();
    alliance->SetTotalExperience(alliance->totalExperience() + experience);
    AllianceUpdated.Raise();
    return true;
}

// Derives the count and the total power from a member list and writes them into the alliance, so
// screens showing the alliance agree with the list without another fetch.
void AllianceManager::UpdateCurrentAllianceMembers(const std::vector<Engine::Ref<IAlliancePlayer>>& members) {
    if (!isInAlliance()) return;
    int64_t power = 0;
    for (const auto& member : members)
        if (member) power += member->power();
    m_Data->alliance()->UpdateCountAndPower(static_cast<int32_t>(members.size()), static_cast<int32_t>(power));
    AllianceUpdated.Raise();
}

// Answers whether the server granted the amount; the total held here is left as it is, unlike in
// AddExperience.
Engine::Task<bool> AllianceManager::DebugAddAllianceXp(int64_t xp) {
    if (!isInAlliance()) co_return false;
    co_return co_await Send(Engine::New<DebugAddAllianceXpAction>(xp, m_Data->alliance()->id()));
}

double AllianceManager::now() const { return m_PlayerManager->serverTime()->currentTimeStamp(); }

// Never negative: with the next update due at 1000 and the clock at 1005, as when an open store
// dialog holds the fetch back, this gives 0.
float AllianceManager::nextDataRefresh() const { return static_cast<float>(std::max(m_NextUpdateTime - now(), 0.0)); }

int64_t AllianceManager::heroPower() const { return m_Heroes ? m_Heroes->totalHeroesPower() : 0; }

void AllianceManager::OnDataLoaded(const Engine::Ref<IGetDataServerAction>&) { RebuildLevels(); }

// Without a table the levels are cleared, not left from an earlier configuration;
// ProcessPlayerData then tries again, since it rebuilds whenever they are empty.
void AllianceManager::RebuildLevels() {
    const auto table = m_Configurations->GetConfig<AllianceLevelsConfig>("AllianceLevelsConfig");
    if (table)
        m_Levels->Build(*table);
    else
        m_Levels->Clear();
}

// Takes the alliance and the player's record from a result, either of which may be missing. A
// missing part leaves what is held untouched, so leaving an alliance is not done here but by the
// callers of LeaveAlliance. The event comes last, when both parts are loaded and listeners can
// read them together.
void AllianceManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (!result) return;
    // The levels are needed by the alliance at once, before the data action itself is published.
    if (m_Levels->empty()) RebuildLevels();
    if (result->alliance) {
        if (result->alliance->titansData) m_Levels->MarkTitanUnlocks(*result->alliance->titansData);
        // The accepted flag is set by an inbox message or a server error before the alliance
        // itself is known. It is used up by the first result that brings an alliance; results
        // without one leave it waiting.
        m_Data->LoadAlliance(result->alliance, m_IsAcceptedToAlliance);
        m_IsAcceptedToAlliance = false;
    }
    if (result->playerData) m_Data->Load(result->playerData->alliancePlayerData);
    // Screens that show the alliance follow every reply that brings it, the refresh loop's too.
    if (result->alliance) AllianceUpdated.Raise();
}

// Waits for the request and gives the action's own verdict. Success does not promise a result
// object, which is why callers that read serverResult test it as well.
Engine::Task<bool> AllianceManager::Send(Engine::Ref<ServerAction> action) {
    co_await m_ServerModule->LoadRequest(Engine::New<ServerRequest>(action));
    co_return action->isSuccess();
}

// The caller learns nothing of the outcome, so this serves actions whose local effect is already
// applied; errors of interest arrive through OnServerError.
void AllianceManager::SendAndForget(Engine::Ref<ServerAction> action) {
    m_ServerModule->LoadRequest(Engine::New<ServerRequest>(std::move(action))).Forget();
}

// Turns the reply to a create or join into membership. The data is loaded before
// StartDataUpdating(false), which would do nothing while the player still counts as outside an
// alliance. The same records also go to the player manager, wrapped as a normal data result.
bool AllianceManager::AdoptMembership(const Engine::Ref<KelvoAlliancePlayerDataRaw>& record,
                                      const Engine::Ref<KelvoAllianceDataRaw>& alliance) {
    m_Data->Load(record);
    m_Data->LoadAlliance(alliance, true);
    auto result = Engine::New<GetKelvoDataResult>();
    result->playerData = Engine::New<DatabasePlayerData>();
    result->playerData->alliancePlayerData = record;
    result->alliance = alliance;
    m_PlayerManager->UpdateAlliancePlayerData(result);
    StartDataUpdating(false);
    return true;
}

Engine::Task<bool> AllianceManager::CreateAllianceAsync(int32_t softPrice, int32_t hardPrice, std::string icon,
                                                        Alliance::JoinType joinType, int32_t threshold,
                                                        std::string language, std::string name, std::string tag,
                                                        std::optional<std::string> recruitMessage) {
    auto action =
        Engine::New<CreateAction>(softPrice, hardPrice, std::move(icon), joinType == Alliance::JoinType::Now, threshold,
                                  std::move(language), std::move(name), std::move(tag), std::move(recruitMessage));
    // Both a refused request and a reply without a result end here, before any local state has
    // changed.
    if (!co_await Send(action.As<ServerAction>()) || !action->serverResult()) co_return false;
    co_return AdoptMembership(action->serverResult()->alliancePlayerData, action->serverResult()->alliance);
}

// Gives nullopt when the request failed and an empty list when nothing matched, so a caller can
// tell the two apart. The player's hero power is sent along with the search terms.
Engine::Task<std::optional<std::vector<Engine::Ref<Alliance>>>> AllianceManager::SearchAlliances(std::string name,
                                                                                                 std::string country,
                                                                                                 int32_t joinType) {
    auto action = Engine::New<SearchAction>(std::move(name), std::move(country), joinType, heroPower());
    if (!co_await Send(action.As<ServerAction>()) || !action->serverResult()) co_return std::nullopt;
    std::vector<Engine::Ref<Alliance>> found;
    for (const auto& record : action->serverResult()->alliances) {
        auto alliance = Engine::New<Alliance>(m_Levels);
        alliance->Load(record);
        found.push_back(std::move(alliance));
    }
    co_return found;
}

// Decides between joining and applying. With a required power of 5000, a player with 5000 joins an
// open alliance at once, while one with 4999 has to send a request; an alliance of another join
// type takes requests whatever the power.
bool AllianceManager::JoinsAtOnce(const Alliance& alliance) const {
    return alliance.joinType() == Alliance::JoinType::Now && heroPower() >= alliance.requiredPower();
}

// True means that the server took the join or the application. After an application the player is
// still outside the alliance, so callers should check isInAlliance before treating true as
// membership.
Engine::Task<bool> AllianceManager::JoinAlliance(Engine::Ref<Alliance> alliance) {
    if (JoinsAtOnce(*alliance)) {
        auto action = Engine::New<JoinAction>(alliance->id());
        if (!co_await Send(action.As<ServerAction>()) || !action->serverResult()) co_return false;
        co_return AdoptMembership(action->serverResult()->playerData, action->serverResult()->alliance);
    }
    // The count held may be of an earlier day: the server's record, which starts over each day, decides.
    if (m_Data->requestSendToday() >= maxJoinRequestPerDay()) co_await FetchAllianceData({});
    // Checked again because the fetch may have loaded a fresh count. With a limit of 5 and 5 held,
    // a server count of 0 lets the application through, while another 5 raises the error and sends
    // nothing.
    if (m_Data->requestSendToday() >= maxJoinRequestPerDay()) {
        JoinRequestTooManyError.Raise();
        co_return false;
    }
    // Counted before the reply; the server's count replaces it at the next load.
    m_Data->IncreaseNumberOfSendRequests();
    co_return co_await Send(Engine::New<RequestJoinAllianceServerAction>(alliance->id(), alliance->name()));
}

// The id is copied first because the alliance is gone from m_Data after LeaveAlliance, yet the
// request needs it. The loop is stopped before sending, so a fetch already under way is dropped
// when it returns and does not bring the old alliance back.
void AllianceManager::LeaveAlliance() {
    if (!isInAlliance()) return;
    const std::string id = m_Data->alliance()->id();
    // False marks a departure the player chose; the places where the server or an inbox message
    // reports the loss pass true.
    m_Data->LeaveAlliance(false);
    StopDataUpdating();
    SendAndForget(Engine::New<LeaveAllianceServerAction>(id));
}

void AllianceManager::DestroyAlliance() {
    if (!isInAlliance()) return;
    const std::string id = m_Data->alliance()->id();
    m_Data->LeaveAlliance(false);
    StopDataUpdating();
    SendAndForget(Engine::New<DissoluteAllianceServerAction>(id));
}

// The reward is granted locally before the request goes out, and listeners hear of it without
// waiting for the server's answer.
void AllianceManager::ClaimAllianceLevelsReward(Engine::Ref<AllianceLevel> level) {
    if (!isInAlliance() || !level) return;
    m_Data->ClaimLevelRewardsLocally(*level);
    SendAndForget(Engine::New<ClaimAllianceLevelRewardsServerAction>(m_Data->alliance()->id(), level->number));
    AllianceLevelClaimed.Raise(level);
}

// A null argument keeps the cache already held, so the two can be supplied in separate calls.
void AllianceManager::UseCaches(Engine::Ref<AlliancePlayersCache> members,
                                Engine::Ref<AllianceJoinRequestsCache> requests) {
    if (members) m_MembersCache = std::move(members);
    if (requests) m_RequestsCache = std::move(requests);
}

// Both caches change before the request is sent, so the lists show the applicant as a member at
// once. Either cache may be absent, and the request is sent all the same.
void AllianceManager::AcceptJoinRequest(Engine::Ref<JoinRequest> request) {
    if (!isInAlliance() || !request) return;
    if (m_RequestsCache) m_RequestsCache->RemoveJoinRequest(request);
    if (m_MembersCache) m_MembersCache->AcceptPlayer(request);
    SendAndForget(Engine::New<AddPlayerToAllianceServerAction>(request->playerId(), m_Data->alliance()->id(), true));
}

void AllianceManager::DeclineJoinRequest(Engine::Ref<JoinRequest> request) {
    if (!isInAlliance() || !request) return;
    if (m_RequestsCache) m_RequestsCache->RemoveJoinRequest(request);
    SendAndForget(Engine::New<DeclineJoinAllianceRequestServerAction>(request->playerId(), m_Data->alliance()->id()));
}

// The player's own entry is refused here; leaving goes through LeaveAlliance, which also clears
// the local membership.
void AllianceManager::KickPlayer(Engine::Ref<IAlliancePlayer> member, std::optional<std::string> reason) {
    if (!isInAlliance() || !member || member->isCurrentPlayer()) return;
    const std::string allianceId = m_Data->alliance()->id();
    if (m_MembersCache) m_MembersCache->KickPlayer(allianceId, member->id());
    SendAndForget(Engine::New<KickPlayerFromAllianceServerAction>(member->id(), allianceId, std::move(reason)));
}

// Moves the rank by the given step but keeps it between Member and Leader, so demoting a Member
// leaves a Member. The member object changes at once, and ManagementChange tells the screens after
// the request is handed over.
void AllianceManager::ChangeRank(const Engine::Ref<IAlliancePlayer>& member, int step) {
    if (!isInAlliance() || !member || member->isCurrentPlayer()) return;
    const int rank = std::clamp(static_cast<int>(member->rank()) + step, static_cast<int>(AllianceRank::Member),
                                static_cast<int>(AllianceRank::Leader));
    member->ChangeRank(static_cast<AllianceRank>(rank));
    SendAndForget(Engine::New<UpdateAlliancePlayerRankServerAction>(member->id(), rank, m_Data->alliance()->id()));
    ManagementChange.Raise();
}

void AllianceManager::PromotePlayer(Engine::Ref<IAlliancePlayer> member) { ChangeRank(member, 1); }

void AllianceManager::DemotePlayer(Engine::Ref<IAlliancePlayer> member) { ChangeRank(member, -1); }

void AllianceManager::PromotePlayerDemoteMyself(Engine::Ref<IAlliancePlayer> member) {
    // ChangeRank makes the same checks, but they are needed here too: otherwise the player would
    // be demoted locally for a member whom ChangeRank then refuses.
    if (!isInAlliance() || !member || member->isCurrentPlayer()) return;
    // The server moves the leader down itself; the player's own view follows at once.
    if (m_Data->rank() == AllianceRank::Leader) m_Data->DemoteMyself();
    ChangeRank(member, 1);
}

Engine::Task<bool> AllianceManager::UpdateAllianceName(std::string name, std::string tag, int32_t price) {
    if (!isInAlliance()) co_return false;
    // The snapshot preserves the old name, tag and id across the wait: the request carries the old
    // values beside the new, and the id is compared afterwards.
    const auto before = m_Data->alliance()->MakeSnapShot();
    auto action = Engine::New<UpdateAllianceNameServerAction<KelvoAllianceDataRaw>>(
        price, std::move(name), before->name, std::move(tag), before->tag);
    if (!co_await Send(action.As<ServerAction>())) co_return false;
    // The player may have left or changed alliance while the request was under way, so the change
    // is counted only on the alliance it was made for. The server's record, if the reply has one,
    // is loaded after this and has the last word.
    if (isInAlliance() && m_Data->alliance()->id() == before->id) {
        const auto alliance = m_Data->alliance();
        alliance->SetNumberOfNameChanges(alliance->numberOfNameChanges() + 1);
    }
    if (action->serverResult()) LoadChangedAlliance(action->serverResult()->alliance);
    co_return true;
}

Engine::Task<bool> AllianceManager::UpdateAllianceMessage(std::string message, int32_t price) {
    if (!isInAlliance()) co_return false;
    const std::string id = m_Data->alliance()->id();
    auto action =
        Engine::New<UpdateAllianceRecruitmentMessageServerAction<KelvoAllianceDataRaw>>(price, std::move(message));
    // Raised only while the request is in flight, and lowered before the result is examined, so a
    // refusal also ends the updating state.
    m_UpdatingMessage = true;
    const bool sent = co_await Send(action.As<ServerAction>());
    m_UpdatingMessage = false;
    if (!sent) co_return false;
    if (isInAlliance() && m_Data->alliance()->id() == id) {
        const auto alliance = m_Data->alliance();
        alliance->SetNumberOfMessageChanges(alliance->numberOfMessageChanges() + 1);
    }
    if (action->serverResult()) LoadChangedAlliance(action->serverResult()->alliance);
    co_return true;
}

// Ignores a record of any alliance but the current one, which protects against replies that arrive
// after a leave or a switch. Screens are told only when a record was really loaded.
void AllianceManager::LoadChangedAlliance(const Engine::Ref<KelvoAllianceDataRaw>& record) {
    if (!record || !isInAlliance() || record->id != m_Data->alliance()->id()) return;
    m_Data->LoadAlliance(record, false);
    AllianceUpdated.Raise();
}

// Choosing the emblem already set gives false without a request. The test for an alliance matters
// as well, since ChangeSetting uses the alliance without checking; the setters below follow the
// same pattern.
Engine::Task<bool> AllianceManager::SetNewEmblem(int32_t emblem) {
    if (!isInAlliance() || m_Data->alliance()->icon() == emblem) co_return false;
    co_return co_await ChangeSetting([emblem](Alliance& alliance) { alliance.SetIcon(emblem); });
}

Engine::Task<bool> AllianceManager::SetNewCountry(std::string countryCode) {
    if (!isInAlliance() || m_Data->alliance()->country() == countryCode) co_return false;
    co_return co_await ChangeSetting([countryCode](Alliance& alliance) { alliance.SetCountry(countryCode); });
}

Engine::Task<bool> AllianceManager::SetJoinType(Alliance::JoinType joinType) {
    if (!isInAlliance() || m_Data->alliance()->joinType() == joinType) co_return false;
    co_return co_await ChangeSetting([joinType](Alliance& alliance) { alliance.SetJoinType(joinType); });
}

Engine::Task<bool> AllianceManager::SetJoinThreshold(int32_t power) {
    if (!isInAlliance() || m_Data->alliance()->requiredPower() == power) co_return false;
    co_return co_await ChangeSetting([power](Alliance& alliance) { alliance.SetRequiredPower(power); });
}

Engine::Task<bool> AllianceManager::SetAutoKick(bool on) {
    if (!isInAlliance() || m_Data->alliance()->autoKick() == on) co_return false;
    co_return co_await ChangeSetting([on](Alliance& alliance) { alliance.SetAutoKick(on); });
}

Engine::Task<bool> AllianceManager::SetAutoKickDays(int32_t days) {
    if (!isInAlliance() || m_Data->alliance()->autoKickDays() == days) co_return false;
    co_return co_await ChangeSetting([days](Alliance& alliance) { alliance.SetAutoKickDays(days); });
}

// Snapshots taken on both sides of the change let the request describe it: changing the emblem
// from 3 to 7 gives a before with 3 and an after with 7. Screens are told before the server
// answers, so the new setting shows at once.
Engine::Task<bool> AllianceManager::ChangeSetting(std::function<void(Alliance&)> change) {
    const auto alliance = m_Data->alliance();
    auto before = alliance->MakeSnapShot();
    change(*alliance);
    auto after = alliance->MakeSnapShot();
    AllianceUpdated.Raise();
    co_return co_await UpdateAllianceData(std::move(before), std::move(after));
}

Engine::Task<bool> AllianceManager::UpdateAllianceData(Engine::Ref<KelvoAllianceDataRaw> before,
                                                       Engine::Ref<KelvoAllianceDataRaw> after) {
    auto action = Engine::New<KelvoUpdateAllianceParametersServerAction>(std::move(before), std::move(after));
    // An action without an id is not sent, and the caller gets false.
    if (action->id().empty()) co_return false;
    if (!co_await Send(action.As<ServerAction>())) co_return false;
    if (action->serverResult()) LoadChangedAlliance(action->serverResult()->alliance);
    co_return true;
}

// The token's presence means that a loop is running, so a second start does nothing, forced or
// not. Forcing lets the loop begin for a player who has been accepted but whose alliance is not
// loaded yet.
void AllianceManager::StartDataUpdating(bool forced) {
    if ((!isInAlliance() && !forced) || m_RefreshDataCancellationToken) return;
    m_RefreshDataCancellationToken.emplace();
    RefreshLoop(m_RefreshDataCancellationToken->Token()).Forget();
    // Must follow the start of the loop, which sets the next update a whole period ahead as its
    // pass begins; set earlier, this time would be overwritten and the first fetch delayed.
    if (forced) ScheduleFetchingNewAllianceData();
}

// Cancelling wakes the loop out of its wait, and emptying the member lets a later start create a
// new loop with its own token.
void AllianceManager::StopDataUpdating() {
    if (!m_RefreshDataCancellationToken) return;
    Engine::Log::Info("AllianceManager Stopped Updating Alliance.");
    m_RefreshDataCancellationToken->Cancel();
    m_RefreshDataCancellationToken.reset();
}

// Sends nothing itself: it moves the due time to the present, and the running loop fetches as soon
// as the clock passes it and no store dialog is open.
void AllianceManager::ScheduleFetchingNewAllianceData() { m_NextUpdateTime = now(); }

bool AllianceManager::IsStoreDialogOpen() const {
    if (!m_GuiModule) return false;
    return std::ranges::any_of(m_GuiModule->visibleDialogs, [](const auto& weak) {
        return static_cast<bool>(weak.Lock().template As<StoreDialog>());
    });
}

Engine::Task<> AllianceManager::RefreshLoop(Engine::CancellationToken token) {
    Engine::Log::Info("AllianceManager Started Updating Alliance.");
    const double period = reloadTime();
    try {
        while (!token.IsCancellationRequested()) {
            // The period is counted from the start of each pass, after the previous fetch has
            // finished: with a period of 60 and the clock at 1000, the next fetch is due after
            // 1060. Slow replies therefore never make fetches overlap within the loop.
            m_NextUpdateTime = now() + period;
            // The fetch also waits while a currency store dialog is open, so the alliance store under it stays as
            // it is.
            co_await Engine::Wait::Until([this] { return now() > m_NextUpdateTime && !IsStoreDialogOpen(); }, token);
            co_await FetchAllianceData(token);
        }
    } catch (const Engine::TaskCanceled&) {
    } catch (const std::exception& error) {
        // A loop that ends by itself lets the next start begin a new one.
        Engine::Log::Exception(error, "the alliance refresh");
        // After a cancellation the member is already empty or belongs to a newer loop, and
        // resetting it here would take away that loop's token.
        if (!token.IsCancellationRequested()) m_RefreshDataCancellationToken.reset();
    }
}

// Passes a token of its own, so stopping the refresh loop does not discard this reply.
Engine::Task<> AllianceManager::GetPlayerAllianceData() { return FetchAllianceData({}); }

// The reply decides between three cases: an alliance is passed on through the player manager, a
// missing alliance ends a membership still held here, and otherwise the player's record alone is
// loaded. A failed request changes nothing, so a lost connection is not mistaken for a removal.
Engine::Task<> AllianceManager::FetchAllianceData(Engine::CancellationToken token) {
    auto action = Engine::New<FetchAction>();
    if (!co_await Send(action.As<ServerAction>()) || !action->serverResult()) co_return;
    // A reply that comes after a leave still holds the alliance left: it is dropped.
    if (token.IsCancellationRequested()) co_return;
    const auto& reply = action->serverResult();
    if (reply->alliance) {
        auto result = Engine::New<GetKelvoDataResult>();
        result->playerData = reply->playerData ? reply->playerData : Engine::New<DatabasePlayerData>();
        result->alliance = reply->alliance;
        m_PlayerManager->UpdateAlliancePlayerData(result);
    } else if (isInAlliance()) {
        m_Data->LeaveAlliance(true);
        // When the loop itself made this fetch, this cancels its own token, and the loop ends at
        // its next check.
        StopDataUpdating();
    } else if (reply->playerData && reply->playerData->alliancePlayerData) {
        // Outside an alliance the record still counts the day's applications.
        m_Data->Load(reply->playerData->alliancePlayerData);
    }
}

void AllianceManager::OnMenuEntered(const Engine::Ref<MenuEntered>&) { StartWhenDataLoaded().Forget(); }

// Entering the menu can come before the player's data. Starting earlier would find no alliance,
// and the unforced start would do nothing.
Engine::Task<> AllianceManager::StartWhenDataLoaded() {
    co_await m_PlayerManager->waitForPlayerData();
    StartDataUpdating(false);
}

void AllianceManager::OnMenuLeft(const Engine::Ref<MenuLeft>&) { StopDataUpdating(); }

// A full alliance or a missing member means that the data here is outdated, so a fetch is hurried.
// Being kicked out ends the membership at once. Being already in an alliance means that an
// acceptance was missed, so the loop is forced to start and fetch it.
void AllianceManager::OnServerError(const Engine::Ref<ServerError>& error) {
    if (error.As<AllianceIsFullServerError>() || error.As<OtherPlayerNotInAllianceServerError>()) {
        ScheduleFetchingNewAllianceData();
    } else if (error.As<KickedOutOfAllianceServerError>()) {
        if (isInAlliance()) m_Data->LeaveAlliance(true);
        StopDataUpdating();
    } else if (error.As<AlreadyInAllianceServerError>()) {
        m_IsAcceptedToAlliance = true;
        StartDataUpdating(true);
    }
}

void AllianceManager::OnInboxMessagesChanged() {
    // Both lists are taken before a message is opened: opening one tells the inbox's listeners again.
    std::vector<Engine::Ref<ClientMessage>> accepted, removed;
    // Only unseen messages count, so those already opened do not start or end a membership again
    // when the inbox reports its next change.
    for (const auto& message : m_Inbox->hiddenMessage()) {
        if (message->wasSeen()) continue;
        if (message.As<AcceptedToAllianceClientMessage>()) accepted.push_back(message);
        if (message.As<KickedFromAllianceClientMessage>()) removed.push_back(message);
    }
    if (!accepted.empty()) {
        for (const auto& message : accepted) message->MessageOpened();
        m_IsAcceptedToAlliance = true;
        StartDataUpdating(true);
    }
    if (removed.empty()) return;
    for (const auto& message : removed) message->MessageOpened();
    // A removal and a later acceptance read together leave it to the server's record, which the fetch brings; a
    // removal from an alliance the player has since left for another changes nothing.
    if (!accepted.empty() || !isInAlliance()) return;
    const std::string current = m_Data->alliance()->id();
    // A removal counts when it names the current alliance or none at all: for a player now in
    // "A7", a message from "B2" is passed over, while one from "A7" or with an empty id ends the
    // membership.
    if (std::ranges::none_of(removed, [&](const auto& message) {
            const std::string& from = message->databaseMessage().heroId;
            return from.empty() || from == current;
        }))
        return;
    m_Data->LeaveAlliance(true);
    StopDataUpdating();
}

}  // namespace Kelvo::Alliances
