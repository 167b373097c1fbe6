/*
 * Keeps the titans model in step with the server's replies and carries out the player's actions on
 * it. Player data comes in through ProcessPlayerData and a fight's result through SendMissionEnd,
 * and both load the model in ApplyAlliance. A fight runs from PlayTitanMission over the mission
 * events to SendMissionEnd, which share the last fight's figures, rewards and claimed flag.
 * Claims, seen notices and hero restores are buffered as commands, while intel submissions and the
 * start and end of a fight wait for their reply. InitAsync creates the model, so it has to run
 * before any reply is handled.
 */
#include "game/modes/titans/TitansManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/tables/alliance/TitanConstantsConfig.h"
#include "game/model/tables/alliance/TitanMissionsConfig.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitanGameData.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/requests/TitanRequests.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/chat/AllianceChatSystemMessage.h"
#include "game/social/chat/Chat.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(TitansManager);

namespace {

constexpr int32_t kDataOrder = 101;

Engine::Ref<Tarnwick::Core::ServerRequest> Request(const Engine::Ref<Tarnwick::Core::ServerAction>& action) {
    return Engine::New<Tarnwick::Core::ServerRequest>(action);
}

}  // namespace

void TitansManager::Construct(Engine::Ref<Engine::Container> container, Engine::Ref<MissionManager> missionManager,
                              Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                              Engine::Ref<PlayerManager> playerManager, Engine::Ref<AllianceManager> allianceManager,
                              Engine::Ref<Wallet> wallet, Engine::Ref<HeroManager> heroManager,
                              Engine::Optional<Engine::Ref<Chat>> chat) {
    m_Container = std::move(container);
    m_MissionManager = std::move(missionManager);
    m_ServerModule = std::move(serverModule);
    m_Configurations = std::move(configurations);
    m_PlayerManager = std::move(playerManager);
    m_AllianceManager = std::move(allianceManager);
    m_Wallet = std::move(wallet);
    m_HeroManager = std::move(heroManager);
    // The chat is optional and may stay null, so its uses here are guarded.
    m_Chat = std::move(chat.value);
}

Engine::Task<> TitansManager::InitAsync() {
    co_await GameManager::InitAsync();
    // ProcessPlayerData uses the model without a check, so the model has to exist before this
    // manager registers for player data below.
    m_Data = m_Container->Create<TitansData>();
    m_Data->SetManager(Engine::Weak<TitansManager>(Engine::Ref<TitansManager>(this)));
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    // These subscriptions go into the manager's disposables. The chat handler further down is tied
    // to this object instead, and Dispose takes it off by hand.
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &TitansManager::UpdateConfigurations));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &TitansManager::OnMissionEnded));
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &TitansManager::OnMissionStarted));
    disposables().Add(eventAggregator().Subscribe<TitanGameData>(this, &TitansManager::OnSetStats));
    if (m_Chat)
        m_Chat->NewMessageInChannel.Add(
            this, [this](const std::string& channel, const Engine::Ref<KelvoChatMessage>&) { OnChatChanged(channel); });
    // The model says through shouldGetNewData whether a titan is waiting for the server; the
    // callback is the way to ask for the alliance again.
    m_DataUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                       [this] { return GetNewAllianceData(); });
}

void TitansManager::Dispose() {
    // The updater reads the model through a plain pointer: it goes first.
    if (m_DataUpdater) m_DataUpdater->Dispose();
    GameManager::Dispose();
    if (m_Chat) m_Chat->NewMessageInChannel.RemoveAll(this);
    // From here on secondsTillMidnight finds no player manager and answers 0.
    m_PlayerManager = {};
}

void TitansManager::DoUpdate() {
    GameManager::DoUpdate();
    // The model is null until InitAsync has made it.
    if (!m_Data) return;
    // A titan's state can change with time alone, without a reply, so it is worked out again on
    // each update.
    for (const auto& titan : m_Data->titans()) titan->UpdateState();
}

void TitansManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without an alliance leaves the model as it was and raises no DataChanged.
    if (!reply || !reply->alliance) return;
    const auto& record = reply->playerData ? reply->playerData->alliancePlayerData : nullptr;
    ApplyAlliance(reply->alliance, record);
}

void TitansManager::ApplyAlliance(const Engine::Ref<KelvoAllianceDataRaw>& alliance,
                                  const Engine::Ref<KelvoAlliancePlayerDataRaw>& record) {
    // The order matters: LoadAllianceData only stores the record, and the model reads it in
    // OnLoaded when the player's record is loaded. The other way round, the player's record would
    // be paired with the previous alliance record.
    if (alliance->titansData) m_Data->LoadAllianceData(alliance->titansData);
    if (record && record->titansData) m_Data->Load(record->titansData);
    DataChanged.Raise();
}

void TitansManager::UpdateConfigurations(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    // The list is emptied before the table is looked up, so without a table there are no missions,
    // and GetMission finds none.
    m_Missions.clear();
    const auto table = m_Configurations->GetConfig<TitanMissionsConfig>("TitanMissionsConfig");
    if (!table) return;
    for (const auto& row : table->rows) {
        auto mission = Engine::New<TitanMission>(*row);
        // New only constructs the mission from its row; the container has to fill in its
        // dependencies before it is handed out.
        m_Container->Inject(*mission);
        m_Missions.push_back(mission);
    }
}

Engine::Ref<TitanMission> TitansManager::GetMission(const std::string& id, const TitanData& titanData) const {
    for (const auto& mission : m_Missions) {
        if (mission->missionId() != id) continue;
        // The mission is the shared one from the list, not a copy, so its enemies follow the titan
        // of the latest call.
        mission->SetEnemyProbabilities(titanData.element());
        return mission;
    }
    return {};
}

Engine::Task<> TitansManager::SubmitIntel(int32_t titanIndex, int32_t count) {
    // The titan is marked before the wait for the lock, so a submission still in the queue already
    // counts as submitting.
    m_SubmittingTitans.insert(titanIndex);
    {
        // The slot lives until the end of this block and so covers the whole request, reply
        // handling included. The next submission starts only after the intel of this one has been
        // spent and its alliance data passed on.
        auto slot = co_await m_SubmitSemaphore->Acquire();
        co_await RunSubmission(titanIndex, count);
    }
    m_SubmittingTitans.erase(titanIndex);
}

Engine::Task<> TitansManager::RunSubmission(int32_t titanIndex, int32_t count) {
    const auto titan = m_Data->GetTitan(titanIndex);
    // The index doubles as the rarity: it finds the titan in the model and is cast to the enum for
    // the server.
    auto action = Engine::New<SubmitIntelServerAction>(titanIndex, count, static_cast<TitanRarity>(titanIndex));
    const auto request = co_await m_ServerModule->LoadRequest(Request(action.As<Tarnwick::Core::ServerAction>()));
    // The mark goes before the reply is passed on, so whoever reacts to the new data no longer
    // finds this submission pending. The caller's erase afterwards then has nothing left to
    // remove, which is harmless on a set.
    m_SubmittingTitans.erase(titanIndex);
    // A refused submission leaves the wallet and the model untouched.
    if (!request->isSuccess()) co_return;
    const auto& result = action->serverResult();
    Engine::Log::Info("Titan {} submitted {} & server time: {}", Engine::TypeOf<TitanRarity>().EnumName(titanIndex),
                      titan ? titan->titanSpawnedTime() : 0,
                      static_cast<int64_t>(m_PlayerManager->serverTime()->currentTimeStamp()));
    // The intel leaves the wallet only once the server took it.
    m_Wallet->data()->SpendCurrency(CurrencyType::Intel, count, TransactionTag::None);
    if (!result || !result->alliance) co_return;
    // The result is wrapped in the type that ProcessPlayerData takes, so it travels the same way
    // as ordinary player data.
    auto reply = Engine::New<GetKelvoDataResult>();
    reply->alliance = result->alliance;
    reply->playerData = Engine::New<DatabasePlayerData>();
    reply->playerData->alliancePlayerData = result->alliancePlayerData;
    m_PlayerManager->UpdateAlliancePlayerData(reply);
}

Engine::Task<bool> TitansManager::PlayTitanMission(Engine::Ref<TitanData> titanData) {
    const auto mission = titanData->titanMission();
    if (!mission) {
        Engine::Log::Error("Titan {} has no mission {}", titanData->rarity(), titanData->GetTitanId());
        co_return false;
    }
    // The mission carries the rarity through the fight; SendMissionEnd uses it to find the titan
    // again.
    mission->SetTitanRarity(static_cast<Alliances::TitanRarity>(titanData->rarity()));
    // The spawn time picks the scenario, so repeated fights against one spawned titan look alike,
    // and so do those of other members.
    mission->SetRandomScenario(titanData->titanSpawnedTime());
    m_Mission = mission;
    // The download comes before anything is spent or announced: if it fails, the heroes keep their
    // stamina and no loading event needs undoing.
    if (!co_await m_MissionManager->PreDownloadMissionAssets(mission.As<IMission>())) co_return false;
    mission->SpendTitanStamina();
    auto loading = Engine::New<MissionLoadingStartedEvent>();
    loading->mission = mission.As<IMission>();
    eventAggregator().Publish(loading);
    // Empty hero slots are left out, so the server gets between zero and three ids, with the
    // leader first when there is one.
    std::vector<std::string> heroIds;
    for (const auto& hero : {mission->leader(), mission->wingMan1(), mission->wingMan2()})
        if (hero) heroIds.push_back(hero->heroId());
    auto action = Engine::New<CreateTitanGameAction>(mission->levelMissionNumber(), mission->titanType(),
                                                     static_cast<TitanRarity>(titanData->rarity()),
                                                     titanData->element(), heroIds);
    const auto request = co_await m_ServerModule->LoadRequest(Request(action.As<Tarnwick::Core::ServerAction>()));
    Engine::Log::Info("Create Titan Game finished with result {}",
                      action->serverResult() ? Tarnwick::Core::DatabaseResultName(action->serverResult()->id) : "none");
    if (!request->isSuccess()) {
        // The stamina was spent on the device only: the server's count comes back with the next player data.
        m_PlayerManager->ScheduleDataUpdate();
        auto failed = Engine::New<MissionLoadingFailedEvent>();
        failed->mission = mission.As<IMission>();
        eventAggregator().Publish(failed);
        co_return false;
    }
    m_MissionManager->StartMission(mission.As<IMission>());
    co_return true;
}

void TitansManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // A fight's end sends that fight's figures, never the last one's.
    if (started && started->mission.As<TitanMission>()) m_LastTitanStats = {};
}

void TitansManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    try {
        const auto mission = ended->mission.As<TitanMission>();
        // Missions of other modes raise this event too and are ignored.
        if (!mission) return;
        // The handler does not wait for the server; the result is announced later through
        // MissionEndedOnServerEvent.
        SendMissionEnd(mission, ended->playerWon).Forget();
    } catch (const std::exception& error) {
        // The bus stops at a throwing handler: the other features' listeners must still hear the end.
        Engine::Log::Exception(error, "TitansManager::OnMissionEnded");
    }
}

Engine::Task<> TitansManager::SendMissionEnd(Engine::Ref<TitanMission> mission, bool won) {
    // A new list is made instead of clearing the old one, because the end action shares the
    // pointer: an earlier action still holding its list cannot write into this fight's rewards.
    m_LastRewards = std::make_shared<Rewards>();
    m_LastWon = won;
    // A fight that broke nothing still publishes its figures; without them this fight would send the last one's.
    if (!m_LastTitanStats) m_LastTitanStats = Engine::New<TitanGameData>();
    const auto titan = m_Data->GetTitan(static_cast<int32_t>(mission->titanRarity()));
    // The count has to be taken before the request, because ApplyAlliance loads the reply into the
    // model and the difference would be lost.
    const int32_t brokenBefore = titan ? titan->brokenHeartsByPlayer() : 0;
    auto action = Engine::New<EndTitanGameAction>(m_PlayerManager, m_Container->Resolve<GameRewardParsing>(), *mission,
                                                  won, m_LastRewards, m_LastTitanStats);
    const auto request = co_await m_ServerModule->LoadRequest(Request(action.As<Tarnwick::Core::ServerAction>()));
    const auto& result = action->serverResult();
    const bool done = request->isSuccess() && result;
    Engine::Log::Info("End Game finished with result {}",
                      result ? Tarnwick::Core::DatabaseResultName(result->id) : std::string("none"));
    // True means there is nothing left to grant on the device. That holds after a failed request
    // and when the server reports that midnight passed; only a successful end without it lets
    // ClaimLastTitanMissionRewardsLocal pay out.
    m_LastTitanMissionRewardsClaimedLocal = done ? result->midnightPassed : true;
    if (done && result->alliance) {
        ApplyAlliance(result->alliance, result->alliancePlayerData);
        KeepHeartsCounted(titan, brokenBefore);
    }
    if (!done) m_PlayerManager->ScheduleDataUpdate();
    // The end screen waits for this whether or not the server answered.
    auto onServer = Engine::New<MissionEndedOnServerEvent>();
    onServer->mission = mission.As<IMission>();
    eventAggregator().Publish(onServer);
}

void TitansManager::KeepHeartsCounted(const Engine::Ref<TitanData>& titan, int32_t brokenBefore) {
    // The server counts no more hearts than the titan had left when the fight ended, which other members' fights
    // may have lowered meanwhile: the end screen shows the hearts it counted and paid for.
    if (!titan) return;
    // The rise in the player's broken hearts is what the server counted, held between 0 and what
    // the fight reported. With 3 before, 5 lost in the fight and 6 afterwards, the result is 6 - 3
    // = 3; with 8 afterwards it stays 5.
    m_LastTitanStats->heartsLost =
        std::clamp(titan->brokenHeartsByPlayer() - brokenBefore, 0, m_LastTitanStats->heartsLost);
}

void TitansManager::ClaimReward(int32_t index) {
    auto command = Engine::New<ClaimTitanRewardCommand>(index);
    // A reply that left before the claim did brings the rewards back; once the claim is through they go again.
    command->finished.Add(this, [this, index] {
        // The callback runs later, so the model and the titan are looked up again instead of being
        // held from the time of the claim.
        if (const auto titan = m_Data ? m_Data->GetTitan(index) : nullptr) titan->ForgetPendingRewards();
    });
    // Buffered only after the handler is attached, so that the command cannot finish unheard.
    m_ServerModule->BufferAction(command);
}

void TitansManager::SaveSeenSpawnedNotification(int32_t index) {
    m_ServerModule->BufferAction(Engine::New<TitanSpawnedNotificationUpdateCommand>(index));
}

void TitansManager::MotivateHero(const Engine::Ref<Hero>& hero) {
    if (!hero) return;
    hero->ResetTitanStamina();
    // Read once, so that the wallet and the analytics event get the same amount.
    const int32_t cost = stimulationPackCost();
    m_Wallet->data()->SpendCurrency(CurrencyType::TitanStimulationPack, cost, TransactionTag::None);
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "titan_stimpack", AnalyticsPlayerLevel(m_PlayerManager), cost));
    m_ServerModule->BufferAction(Engine::New<MotivateTitanHeroCommand>(hero->heroId()));
    // Raised last, when the stamina and the wallet have both changed, so listeners read the new
    // values.
    HeroStatusChanged.Raise();
}

bool TitansManager::FilterHeroForThisMode(const Hero& hero, bool allowLocked) const {
    if (hero.isLockedHero() && !allowLocked) return false;
    if (hero.heroRaidStatus() == RaidStatus::OnRaid) return false;
    // The stamina rule holds for locked heroes too, even when allowLocked lets them past the first
    // check.
    return hero.titanStamina() > 0;
}

void TitansManager::ClaimLastTitanMissionRewardsLocal() {
    if (m_LastTitanMissionRewardsClaimedLocal) return;
    // Rewards already claimed one by one are passed over, and the flag set afterwards makes a
    // second call do nothing.
    for (const auto& reward : *m_LastRewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    m_LastTitanMissionRewardsClaimedLocal = true;
}

int32_t TitansManager::secondsTillMidnight() const {
    const auto& time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return time ? time->timeTillMidnight() : 0;
}

int32_t TitansManager::stimulationPackCost() const {
    const auto table = m_Configurations->GetConfig<TitanConstantsConfig>("TitanConstantsConfig");
    const auto row = table ? table->GetRow(TitanConstantsConfig::Ids::StimpackPrice) : nullptr;
    // Without the table or the row the price is 0; a fractional value is cut to a whole number, so
    // 2.9 would give 2.
    return row ? static_cast<int32_t>(row->value()) : 0;
}

Engine::Task<> TitansManager::GetNewAllianceData() {
    // This only schedules the fetch and returns a finished task, so awaiting it does not mean that
    // the data has arrived.
    if (m_AllianceManager) m_AllianceManager->ScheduleFetchingNewAllianceData();
    co_return;
}

void TitansManager::OnChatChanged(const std::string& channel) {
    if (!m_Chat || !m_AllianceManager || !m_AllianceManager->isInAlliance()) return;
    const auto& alliance = m_AllianceManager->data()->alliance();
    // The alliance's channel goes by the alliance's id; messages in other channels are ignored.
    if (!alliance || channel != alliance->id()) return;
    const auto messages = m_Chat->GetMessages(channel);
    if (messages.empty()) return;
    // Only the newest message is looked at. If it tells of a titan that spawned, was killed or
    // escaped, the alliance is fetched again, since the message itself does not update the model.
    const auto kind = messages.back()->type();
    if (kind == AllianceChatSystemMessage::TitanSpawned || kind == AllianceChatSystemMessage::TitanKilled ||
        kind == AllianceChatSystemMessage::TitanEscaped)
        m_AllianceManager->ScheduleFetchingNewAllianceData();
}

}  // namespace Kelvo::Alliances
