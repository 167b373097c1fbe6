/*
 * Runs the daily-operations mode: it holds the player's record, builds the missions from the
 * tables, and handles starting, ending, quick wins and purchases. Each data load fills the record,
 * then makes a new config provider and mission list from it. Missions and screens ask this manager
 * for live state, which combines the schedule, the record and the server clock. Purchases and
 * quick wins change the device's state at once and buffer a command, whereas starting and ending a
 * mission wait for the server. Most collaborators are optional, so a missing one skips its step or
 * gives a neutral value.
 */
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/DailyOpsConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/ModeLaunch.h"
#include "game/modes/zones/daily-ops/DailyOpsConfigProvider.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionStartActions.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsManager);

void DailyOpsManager::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<Wallet>> wallet,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager,
                                Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
                                Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_Container = std::move(container.value);
    m_Configurations = std::move(configurations.value);
    m_PlayerManager = std::move(playerManager.value);
    m_MissionManager = std::move(missionManager.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_Wallet = std::move(wallet.value);
    m_ServerModule = std::move(serverModule.value);
    m_VipManager = std::move(vipManager.value);
    m_IntroductionManager = std::move(introductionManager.value);
    m_UnlockManager = unlockManager.value;
    m_HeroManager = std::move(heroManager.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

Engine::Task<> DailyOpsManager::InitAsync() {
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    if (const auto unlocks = m_UnlockManager.Lock()) unlocks->ModeUnlocked.Add(this, &DailyOpsManager::OnModeUnlocked);
    // These two subscriptions are released through disposables(). The ModeUnlocked handler above
    // is not among them, so Dispose() removes it by hand.
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &DailyOpsManager::OnDataChange));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &DailyOpsManager::OnMissionEnded));
    co_await GameManager::InitAsync();
}

void DailyOpsManager::Dispose() {
    if (const auto unlocks = m_UnlockManager.Lock()) unlocks->ModeUnlocked.RemoveAll(this);
    GameManager::Dispose();
    // The data hub holds this manager among its data objects.
    m_PlayerManager = {};
}

void DailyOpsManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without a daily-ops part leaves the current record untouched. Otherwise the data is
    // loaded into the existing m_Data, so references to that object stay valid.
    if (!reply || !reply->playerData || !reply->playerData->dailyOps) return;
    m_Data->Load(reply->playerData->dailyOps);
    // Every record reads with its unlock stamp, also one that an end's reply brings without a rebuild.
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    m_Data->CheckData(time ? time->installTimeStamp() : 0);
}

void DailyOpsManager::OnDataChange(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& /*action*/) {
    // Missions and schedule are rebuilt on every get-data action, since the tables may have
    // changed along with the player's data.
    UpdateConfigurations();
}

void DailyOpsManager::UpdateConfigurations() {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    // The record is checked before the provider is made, because the schedule is anchored on the
    // unlock stamp that the record returns.
    m_Data->CheckData(time ? time->installTimeStamp() : 0);
    m_DailyOpsConfigs = Engine::New<DailyOpsConfigProvider>(m_Configurations.get(), m_Data->unlockTimestamp());
    // The list is replaced, not updated. A mission still held elsewhere stays usable, as it reads
    // its state through the manager, but it is no longer the object that GetDailyOp() returns.
    m_DailyOps.clear();
    if (const auto& table = m_DailyOpsConfigs->configs()) {
        const auto container = m_Container.Lock();
        for (const Engine::Ref<DailyOpsConfigRow>& row : table->rows) {
            if (!row) continue;
            // The container creates the mission so that its dependencies are injected. Without one
            // it is made bare and shows raw text ids.
            auto op = container ? container->Create<DailyOpMission>() : Engine::New<DailyOpMission>();
            op->Setup(Engine::Ref<DailyOpsManager>(this), row);
            op->Initialize();
            m_DailyOps.push_back(op);
        }
    }
    // This method runs many times while the wait can complete once, so later tries must be
    // harmless. Both signals come after the loop, so whoever they wake finds the full list.
    m_WaitForDailyOpsCreation.TryComplete(true);
    DailyOpsCreated.Raise();
}

// Returns none for an unknown id, which previousDailyOp() relies on when it asks for the id below
// its own.
Engine::Ref<DailyOpMission> DailyOpsManager::GetDailyOp(int32_t dailyOpId) const {
    for (const auto& op : m_DailyOps)
        if (op && op->dailyOpId() == dailyOpId) return op;
    return nullptr;
}

double DailyOpsManager::now() const {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return time ? time->currentTimeStamp() : 0.0;
}

DayOfWeek DailyOpsManager::today() const {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    // Without a server clock the day falls back to value 0, just as now() and timeRemaining() fall
    // back to 0.
    return static_cast<DayOfWeek>(time ? time->todaysDayLocal() : 0);
}

int32_t DailyOpsManager::timeRemaining() const {
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    return time ? time->timeTillMidnight() : 0;
}

bool DailyOpsManager::IsCategoryActiveToday(ElementType type) const {
    // A category is open either by the weekly schedule or because the player bought it for today.
    // The purchase is checked against the current time, so it lapses by itself.
    return (m_DailyOpsConfigs && m_DailyOpsConfigs->IsCategoryActive(type, today())) ||
           m_Data->IsActivatedForToday(type, now());
}

bool DailyOpsManager::IsCategoryActiveTomorrow(ElementType type) const {
    // The remainder wraps the week, so day 6 is followed by day 0. Purchases are left out because
    // they cover today alone.
    const auto tomorrow = static_cast<DayOfWeek>((static_cast<int32_t>(today()) + 1) % 7);
    return m_DailyOpsConfigs && m_DailyOpsConfigs->IsCategoryActive(type, tomorrow);
}

std::vector<ElementType> DailyOpsManager::GetAvailableElementCategories() const {
    std::vector<ElementType> open;
    const auto& categories = SelectDailyOpsManager::categories;
    // The result keeps the screens' category order and looks at no more than ELEMENTS_COUNT
    // entries.
    for (size_t i = 0; i < categories.size() && i < static_cast<size_t>(ELEMENTS_COUNT); ++i)
        if (IsCategoryActiveToday(categories[i])) open.push_back(categories[i]);
    return open;
}

std::vector<DayOfWeek> DailyOpsManager::GetActiveDays(ElementType type) const {
    std::vector<DayOfWeek> days;
    if (const auto* scheduled = m_DailyOpsConfigs ? m_DailyOpsConfigs->GetDaysForCategory(type) : nullptr)
        days = *scheduled;
    // A bought day is added only if the schedule lacks it, then sorted into place: days 1 and 4
    // with today being 3 give 1, 3, 4.
    if (m_Data->IsActivatedForToday(type, now()) && std::find(days.begin(), days.end(), today()) == days.end()) {
        days.push_back(today());
        std::sort(days.begin(), days.end());
    }
    return days;
}

DayOfWeek DailyOpsManager::GetClosestOpenedDay(ElementType type) const {
    const int32_t t = static_cast<int32_t>(today());
    const auto* days = m_DailyOpsConfigs ? m_DailyOpsConfigs->GetDaysForCategory(type) : nullptr;
    if (!days || days->empty()) return static_cast<DayOfWeek>((t + 6) % 7);
    int32_t closest = 7;
    // Counts the days ahead to each scheduled day, with 0 for today. The added 7 is needed because
    // a C++ remainder keeps its sign: today 5 and day 1 give -4, then 3. With days 1 and 3 the
    // distances are 3 and 5, so the result is (5 + 3) % 7 = 1.
    for (DayOfWeek day : *days) closest = std::min(closest, ((static_cast<int32_t>(day) - t) % 7 + 7) % 7);
    return static_cast<DayOfWeek>((t + closest) % 7);
}

int32_t DailyOpsManager::CategoryUnlockCost(ElementType type) const {
    int32_t lastFinished = 0;
    for (const auto& op : m_DailyOps)
        if (op && op->element() == type && op->finished()) lastFinished = op->dailyOpNumber();
    const std::string prices = m_DailyOpsConfigs ? m_DailyOpsConfigs->unlockCategoryCostArrayFromConfigs() : "";
    // The price rises with progress: having finished number 3 picks index 2. Having finished
    // nothing or only number 1 picks index 0, as the max stops the index from going below it.
    return DailyOpsSchedule::PriceAt(prices, std::max(0, lastFinished - 1));
}

void DailyOpsManager::ActivateCategoryForToday(ElementType type, int32_t goldCost) {
    // The opening lasts until midnight. The stamp is the rounded current time plus the time left:
    // 1000.4 with 600 left gives 1600.
    m_Data->ActivateForToday(type, static_cast<int64_t>(std::llround(now())) + timeRemaining());
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, goldCost, TransactionTag::DailyOpsUnlocked);
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "daily_ops_unlock", AnalyticsPlayerLevel(m_PlayerManager), goldCost));
    // The server gets the element by its enum name and the same gold amount that the wallet was
    // charged.
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<BuyDailyOpsTypeUnlockCommand>(
            std::string(Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(type))), goldCost));
    // Raised last, so listeners already see the category open and the gold spent.
    CategoryUnlocked.Raise(type);
}

int32_t DailyOpsManager::resetsRemaining() const {
    const int32_t allowed = m_VipManager && m_VipManager->data() ? m_VipManager->data()->dailyOpsReset() : 0;
    // The VIP level sets the allowance: 3 allowed with 1 bought leaves 2. Without VIP data the
    // allowance is 0.
    return allowed - m_Data->resetsPurchased();
}

int32_t DailyOpsManager::resetCost() const {
    const std::string prices = m_DailyOpsConfigs ? m_DailyOpsConfigs->extraWinsPurchaseArrayFromConfigs() : "";
    // The number of resets already bought is the index into the price list, so the first reset
    // costs the entry at index 0.
    return DailyOpsSchedule::PriceAt(prices, m_Data->resetsPurchased());
}

// The price is passed in and not worked out again here, so wallet, server and analytics all get
// the amount that the caller settled on.
void DailyOpsManager::BuyRemainingWinsReset(ElementType type, int32_t price, const std::optional<std::string>& saleId) {
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::DailyOpsReset);
    m_Data->ResetWins(type);
    if (m_ServerModule) m_ServerModule->BufferAction(Engine::New<ResetDailyOpsWinsCommand>(type, price, saleId));
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "daily_ops_refresh", AnalyticsPlayerLevel(m_PlayerManager), price));
    // Raised after the wins are reset, so a listener that reads the record sees the new count.
    m_Data->ExtraWinsPurchased.Raise();
}

Engine::Task<bool> DailyOpsManager::PreDownloadGuiAssets() {
    // With no loader there is nothing to fetch, which counts as success so that the screen can
    // open.
    if (!m_AssetsLoader) co_return true;
    Tarnwick::Core::AssetsLoader::Keys keys;
    for (ElementType type : SelectDailyOpsManager::categories) {
        const auto hero = m_HeroManager ? m_HeroManager->GetHero(ElementTypeGui::GetHeroIdForButton(type)) : nullptr;
        // A category whose featured hero is missing is logged and skipped, and the other textures
        // are still fetched.
        if (hero)
            keys.push_back(hero->textureAsset().key);
        else
            Engine::Log::Error("DailyOpsManager: the {} category's featured hero is not in the roster",
                               Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(type)));
    }
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "daily ops dependencies";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(std::move(keys), args);
}

int32_t DailyOpsManager::ticketQuickWinCost() const {
    // Before the first data load there is no provider, and the cost reads as 0.
    return m_DailyOpsConfigs ? m_DailyOpsConfigs->ticketQuickWinCost() : 0;
}

void DailyOpsManager::OnModeUnlocked(GameModesGui::GameMode mode) {
    if (mode != GameModesGui::GameMode::DailyOp) return;
    const auto time = m_PlayerManager ? m_PlayerManager->serverTime() : nullptr;
    // The stamp must be stored first, since both the new schedule and the command to the server
    // read it back from the record.
    m_Data->SetUnlockTimestamp(time ? time->localCurrentTimeStamp() : 0);
    // Only the schedule depends on the unlock day, so the missions need no rebuild. If there is no
    // provider yet, the next one made picks up the stamp.
    if (m_DailyOpsConfigs) m_DailyOpsConfigs->GenerateLookups(m_Data->unlockTimestamp());
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<SetDailyUnlockTimestampCommand>(m_Data->unlockTimestamp()));
}

Engine::Task<bool> DailyOpsManager::StartDailyOperation(Engine::Ref<DailyOpMission> dailyOp) {
    if (!dailyOp) co_return false;
    // The download comes before any state changes, so a refused or failed one leaves the current
    // operation and the last rewards as they were.
    if (m_MissionManager && !co_await m_MissionManager->PreDownloadMissionAssets(dailyOp.As<IMission>()))
        co_return false;
    m_CurrentDailyOp = dailyOp;
    // Begins the reward list for this run. SendGameEndToServerAsync() later hands that same list
    // to the end action.
    m_LastDailyOpRewards.Begin();
    auto loading = Engine::New<DailyOpLoadingStartedEvent>();
    loading->dailyOp = dailyOp;
    // Creation on the server is not awaited here. A true result therefore means that loading has
    // begun, and the server's answer arrives later through ModeLaunch::Finish().
    StartWhenCreated(dailyOp).Forget();
    eventAggregator().Publish(loading);
    co_return true;
}

Engine::Task<> DailyOpsManager::StartWhenCreated(Engine::Ref<DailyOpMission> dailyOp) {
    // Stays false without a server module, and Finish() is still called with it, so the launch is
    // concluded in every case.
    bool created = false;
    if (m_ServerModule) {
        std::vector<std::string> team;
        // The leader goes first in the team and the wingmen follow. An operation without a leader
        // sends wingmen alone.
        if (dailyOp->leader()) team.push_back(dailyOp->leader()->heroId());
        for (std::string& id : MissionManager::GetWingMenInMission(*dailyOp)) team.push_back(std::move(id));
        created = co_await ModeLaunch::Send(
            m_ServerModule, Engine::New<CreateDailyOpsGameAction>(dailyOp->dailyOpId(), team), "Create Daily Op Game");
    }
    ModeLaunch::Finish(m_MissionManager.get(), eventAggregator(), dailyOp.As<IMission>(), created);
}

void DailyOpsManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // The event is published for missions of every mode. The cast gives null for the others, and
    // they are ignored.
    const auto dailyOp = ended->mission.As<DailyOpMission>();
    if (!dailyOp) return;
    SendGameEndToServerAsync(dailyOp, ended->playerWon, true).Forget();
}

Engine::Task<> DailyOpsManager::SendGameEndToServerAsync(Engine::Ref<DailyOpMission> dailyOp, bool success,
                                                         bool showEndScreen) {
    // Must be read before the win is recorded, because finished() takes the stars live from the
    // record and would already count this win. It tells listeners of the closing event whether
    // this was a first win.
    const bool wasFinishedBefore = dailyOp->finished();
    m_LastDailyOpWon = success;
    if (success) {
        std::vector<int32_t> flags;
        for (const auto& challenge : dailyOp->missionChallenges())
            flags.push_back(challenge && challenge->isSuccess() ? 1 : 0);
        // The win is entered on the device before the server is asked, so stars and remaining wins
        // are current while the request runs. A lost mission changes neither.
        m_Data->SetChallenges(dailyOp->dailyOpId(), flags);
        m_Data->IncreaseWinCount(dailyOp->element(), 1);
    }
    EndDailyOpGameAction::Outcome outcome;
    outcome.wasGameWon = success;
    // The text "null" is sent as the hero id when the mission has no leader.
    outcome.heroId = dailyOp->leader() ? dailyOp->leader()->heroId() : "null";
    outcome.wingmenIds = MissionManager::GetWingMenInMission(*dailyOp);
    for (const auto& challenge : dailyOp->missionChallenges()) outcome.challenges.push_back(challenge);
    if (m_IntroductionManager) outcome.introducedEnemies = m_IntroductionManager->recentIntroductions();
    if (m_ServerModule && m_PlayerManager) {
        // The action is kept in a local because its parsed result is read from it after the
        // request has returned.
        auto action = Engine::New<EndDailyOpGameAction>(m_PlayerManager, m_RewardParsing, m_LastDailyOpRewards.list(),
                                                        outcome, dailyOp->dailyOpId(), *dailyOp);
        const auto request = co_await m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        // Introductions are cleared only once a result has come back, so those of a failed end are
        // still there to be reported with a later one.
        if (const auto result = action->serverResult()) {
            m_LastDailyOpRewards.SetClaimedLocally(result->midnightPassed);
            if (m_IntroductionManager) m_IntroductionManager->ClearEnemies();
        }
        // A failed end leaves wins and stars counted on the device that the server never heard of.
        if (!request->isSuccess() && m_PlayerManager) m_PlayerManager->ScheduleDataUpdate();
    }
    // Published whether the request succeeded, failed or was never sent, so whatever waits for the
    // end of the mission can go on.
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(dailyOp.As<IMission>(), wasFinishedBefore, showEndScreen));
}

void DailyOpsManager::QuickPlayDailyOperation(Engine::Ref<DailyOpMission> dailyOp, int32_t count) {
    // A count below 1 is refused, since a negative one would turn the ticket price and the win
    // count around.
    if (!dailyOp || count < 1) return;
    m_CurrentDailyOp = dailyOp;
    // The ticket price is read once, so the wallet and the command use the same figure. With a
    // price of 2, three quick wins spend 6 tickets.
    const int32_t ticket = ticketQuickWinCost();
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->SpendCurrency(CurrencyType::QuickWinTicket, count * ticket, TransactionTag::None);
    // Quick wins use up the category's wins like played ones, but no challenge results are
    // written, so the stars are not set here.
    m_Data->IncreaseWinCount(dailyOp->element(), count);
    GameRewardParsing::Records records;
    if (const auto row = dailyOp->normalRewardSetRow())
        records = GameRewardParsing::GetRewards(*row, count, Engine::Random::Shared());
    m_LastDailyOpRewards.Rolled(m_RewardParsing.get(), records);
    if (m_ServerModule)
        m_ServerModule->BufferAction(Engine::New<QuickWinDailyOpCommand>(
            dailyOp->dailyOpId(),
            QuickWinDailyOpCommand::Data{static_cast<int32_t>(dailyOp->element()), dailyOp->dailyOpNumber()},
            AnalyticsEventFormating::GetStructureFormat(dailyOp.get(), false), count, records, ticket));
    auto played = Engine::New<DailyOpQuickPlayEvent>();
    played->dailyOp = dailyOp;
    // Published at the end, when the wins, rewards and tickets are already settled for listeners
    // to read.
    eventAggregator().Publish(played);
}

}  // namespace Kelvo
