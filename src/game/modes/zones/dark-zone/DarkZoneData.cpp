/*
 * Turns the player's dark-zone record into stage objects and store items, and answers questions
 * about progress, prices and allowances from that record and the constants table. Setup supplies
 * the collaborators and must come first; each load then rebuilds stages and store items from
 * scratch. Purchases and seen flags change the record on the device at once, and the server is
 * told afterwards where a command is needed. Screens follow through the events raised after each
 * change. A missing collaborator or table gives a neutral answer such as zero, null or false.
 */
#include "game/modes/zones/dark-zone/DarkZoneData.h"

#include <algorithm>

#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/store/StoresManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/DarkZonePowerTier.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DarkZoneRules.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/modes/zones/dark-zone/DarkZoneStoreItem.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneData);

void DarkZoneData::Setup(Collaborators collaborators) {
    m_Collaborators = std::move(collaborators);
    ReadTables();
}

void DarkZoneData::Dispose() {
    DataAccessObject::Dispose();
    ClearStages();
}

void DarkZoneData::ReadTables() {
    const auto& services = m_Collaborators.services;
    // Returning early keeps the tables already held. If there are none yet, Constant gives empty
    // texts and the number readers use their fallbacks.
    if (!services || !services->configurations) return;
    m_ConstantsConfig = services->configurations->GetConfig<DarkZoneConstants>("DarkZoneConstants");
    m_TierStageConfig = services->configurations->GetConfig<DarkZonePowerTier>("DarkZonePowerTier");
}

// A missing table, a missing row and a lookup that throws all end as an empty text, so callers
// have one case to handle.
std::string DarkZoneData::Constant(DarkZoneConstants::Ids id) const {
    if (!m_ConstantsConfig) return {};
    try {
        const auto row = m_ConstantsConfig->GetRow(id);
        return row ? row->value() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

int32_t DarkZoneData::ConstantInt(DarkZoneConstants::Ids id, int32_t fallback) const {
    const std::string text = Constant(id);
    if (text.empty()) return fallback;
    try {
        // Parsed with the configuration's own culture, so the result does not hang on the device's
        // language settings. A text that is no number is logged and replaced by the fallback,
        // while an empty one falls back silently.
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseInt32(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("DarkZoneData: constant '{}' is no whole number ({})", text, error.what());
        return fallback;
    }
}

float DarkZoneData::ConstantFloat(DarkZoneConstants::Ids id, float fallback) const {
    const std::string text = Constant(id);
    if (text.empty()) return fallback;
    try {
        return Tarnwick::Core::ConfigurationBase::serializationCulture().ParseFloat(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("DarkZoneData: constant '{}' is no number ({})", text, error.what());
        return fallback;
    }
}

void DarkZoneData::ClearStages() {
    m_AllStages.clear();
    m_RegularStages.clear();
    m_AbyssalStages.clear();
}

// Builds one stage and files the same object in the list of its kind and in the list of all
// stages. The index is the position in the record, while the two counters number each kind
// separately from 1: regular, regular, abyssal gives indexes 0, 1, 2 and numbers 1, 2, 1.
Engine::Ref<DarkZoneStageBase> DarkZoneData::MakeStage(const Engine::Ref<DarkZoneStageRaw>& raw, int32_t index,
                                                       int32_t& regularCount, int32_t& abyssalCount) {
    Engine::Ref<DarkZoneStageBase> stage;
    if (raw->isAbyssal) {
        auto abyssal = Engine::New<AbyssalZoneStage>();
        abyssal->Setup(m_Collaborators.services, raw, index, abyssalCount++);
        m_AbyssalStages.push_back(abyssal);
        stage = abyssal;
    } else {
        auto regular = Engine::New<RegularDarkZoneStage>();
        regular->Setup(m_Collaborators.services, raw, index, regularCount++);
        m_RegularStages.push_back(regular);
        stage = regular;
    }
    m_AllStages.push_back(stage);
    return stage;
}

void DarkZoneData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // Read again before the stages are made, so that everything built below works from the tables
    // as they are at this load.
    ReadTables();
    ClearStages();
    int32_t regularCount = 1;
    int32_t abyssalCount = 1;
    const auto& stages = raw().stages;
    for (size_t i = 0; i < stages.size(); ++i) {
        // A null entry makes no stage, yet i still moves on, so each stage keeps its position in
        // the raw record, which GetStageServerData expects.
        if (!stages[i]) continue;
        MakeStage(stages[i], static_cast<int32_t>(i), regularCount, abyssalCount);
    }
    // Missions read the record through the stage list, so they are built once every stage is in it.
    for (const auto& stage : m_AllStages) stage->Initialize();
    m_IsAbyssalLoaded = true;
    BuildStoreItems();
    // Raised only once stages and store items are both in place, so a handler of either event can
    // read the whole state.
    DarkZoneRefreshed.Raise();
    StoreRefreshed.Raise();
}

void DarkZoneData::BuildStoreItems() {
    m_StoreItems.clear();
    const DarkZoneStoreItem::Services services{m_Collaborators.vipManager,
                                               m_Collaborators.playerDetail,
                                               m_Collaborators.wallet,
                                               m_Collaborators.serverModule,
                                               {}};
    // A slot without an item, or a missing reward parser, still gives a store item, only with no
    // reward set on it.
    for (const auto& slot : raw().slots) {
        if (!slot) continue;
        auto item = Engine::New<DarkZoneStoreItem>(slot, services);
        if (m_Collaborators.rewardParsing && slot->item)
            item->reward = m_Collaborators.rewardParsing->ConvertToGameReward(slot->item);
        m_StoreItems.push_back(item);
    }
}

// The price goes by the restocks already counted, and those made with an ad count too: two paid
// restocks and one by ad from a fresh count make it 3 for the next lookup.
int32_t DarkZoneData::storeRestockCost() const {
    return DarkZoneRules::PriceAt(Constant(DarkZoneConstants::Ids::StoreRestockPrice), raw().restockCount, 0);
}

// Drops below zero if the record counts more ads than the constant allows, so test it with > 0, as
// canRestockWithAdv does. Without the constant, no ads are left.
int32_t DarkZoneData::storeRestocksWithAdRemaining() const {
    return ConstantInt(DarkZoneConstants::Ids::AdsPerDay, 0) - raw().adCount;
}

bool DarkZoneData::canRestockWithAdv() const {
    return m_Collaborators.advertisements && m_Collaborators.advertisements->isAdAvailable() &&
           storeRestocksWithAdRemaining() > 0;
}

// An unlock manager that no longer exists counts as locked. The stage test reads the raw record,
// not the built list, so the zone stays accessible after BuyRefreshLocally has cleared the stage
// objects.
bool DarkZoneData::isAccessible() const {
    const auto unlocks = m_Collaborators.unlocks.Lock();
    return unlocks && !unlocks->isDarkZoneLocked() && !raw().stages.empty();
}

Engine::Ref<CampaignMission> DarkZoneData::unlockMission() const {
    const auto unlocks = m_Collaborators.unlocks.Lock();
    return unlocks ? unlocks->darkZoneLockMission() : nullptr;
}

bool DarkZoneData::isUnlimitedRestock() const {
    return m_Collaborators.stores && m_Collaborators.stores->isUnlimited();
}

int32_t DarkZoneData::storeRestocksRemaining() const {
    return m_Collaborators.stores ? m_Collaborators.stores->remainingRestocks() : 0;
}

// The store always offers its restock: with the allowance used up, the restock dialog names the VIP level that adds
// one and still offers the day's ad.
bool DarkZoneData::restockAllowed() const { return true; }

void DarkZoneData::WatchAddForRestock() {
    if (canRestockWithAdv()) m_Collaborators.advertisements->WatchAd(kStoreRestockAd);
}

// Both callers check the server module before coming here, because it is used without a test.
Engine::Task<> DarkZoneData::SendRestock(Engine::Ref<Tarnwick::Core::ServerAction> action) {
    const auto request =
        co_await m_Collaborators.serverModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    // A refused restock leaves the store empty and the price spent on the device: the server's record mends it.
    if (!request->isSuccess() && m_Collaborators.playerManager) m_Collaborators.playerManager->ScheduleDataUpdate();
    // Raised after success and refusal alike, since the screen was emptied before the request went
    // out.
    StoreRefreshed.Raise();
}

void DarkZoneData::BuyStoreRestock(int32_t price) {
    // The gold goes at once, the restock counts against the day's allowance and the slots empty until the server's
    // new ones arrive; the server takes its own price.
    if (const auto& wallet = m_Collaborators.wallet; wallet && wallet->data() && price > 0)
        wallet->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::DarkZoneShopRestock);
    rawData().restockCount += 1;
    EmptyStore();
    if (!m_Collaborators.serverModule) return;
    SendRestock(Engine::New<RestockDarkZoneStoreAction>(price, Engine::Ref<DarkZoneData>(this), restocksLeft())
                    .As<Tarnwick::Core::ServerAction>())
        .Forget();
}

void DarkZoneData::RestockWithAd() {
    // An ad's restock counts as a restock too, against the shared allowance, and as one of the day's ads.
    rawData().restockCount += 1;
    rawData().adCount += 1;
    EmptyStore();
    if (!m_Collaborators.serverModule) return;
    SendRestock(Engine::New<RestockDarkZoneStoreWithAdAction>(Engine::Ref<DarkZoneData>(this), restocksLeft())
                    .As<Tarnwick::Core::ServerAction>())
        .Forget();
}

// Drops only the built items; raw().slots is not touched here.
void DarkZoneData::EmptyStore() {
    m_StoreItems.clear();
    StoreRefreshed.Raise();
}

StoreRestocks DarkZoneData::restocksLeft() const { return {storeRestocksRemaining(), isUnlimitedRestock()}; }

void DarkZoneData::StoreOpened() {
    // The flag is part of the record, so reopening the store sends no second command and raises no
    // second event while it is set.
    if (raw().shown) return;
    rawData().shown = true;
    if (const auto& server = m_Collaborators.serverModule)
        server->BufferAction(Engine::New<StoreShownCommand>(StoreShownCommand::DARKZONE_STORE_ID));
    StoreSeen.Raise();
}

// An index outside the list gives null, unlike GetStageServerData, which clamps: with three
// stages, index 5 is null here and the third stage there.
Engine::Ref<DarkZoneStageBase> DarkZoneData::GetStage(int32_t stageIndex) const {
    if (stageIndex < 0 || stageIndex >= static_cast<int32_t>(m_AllStages.size())) return nullptr;
    return m_AllStages[static_cast<size_t>(stageIndex)];
}

namespace {

// A stage still needs the player while its rewards can be claimed or one of its missions is
// unfinished. Null missions are ignored, so a stage without missions is pending only when it is
// claimable.
bool IsPending(const DarkZoneStageBase& stage) {
    if (stage.isClaimable()) return true;
    return std::any_of(stage.missions().begin(), stage.missions().end(),
                       [](const auto& mission) { return mission && !mission->isFinished(); });
}

// A template because the regular and abyssal lists hold different stage types; the result is
// converted to the shared base.
template <class Stage>
Engine::Ref<DarkZoneStageBase> FirstPending(const std::vector<Engine::Ref<Stage>>& stages) {
    for (const auto& stage : stages)
        if (stage && IsPending(*stage)) return stage;
    return nullptr;
}

}  // namespace

// The order of these tests decides where the player stands. Regular stages come first, and with
// those done the answer stays on the last regular stage until the abyssal mode has been seen; only
// then do abyssal stages count. With two regular stages finished and claimed and the mode unseen,
// the second one is returned, even if an abyssal stage is waiting. With no stages built the result
// is null.
Engine::Ref<DarkZoneStageBase> DarkZoneData::currentStage() const {
    if (isCompleted()) return lastStage();
    if (auto pending = FirstPending(m_RegularStages)) return pending;
    if (!seenAbyssalMode()) return lastDarkZoneStage();
    if (auto pending = FirstPending(m_AbyssalStages)) return pending;
    return lastStage();
}

Engine::Ref<DarkZoneStageBase> DarkZoneData::lastStage() const {
    return m_AllStages.empty() ? nullptr : m_AllStages.back();
}

Engine::Ref<DarkZoneStageBase> DarkZoneData::lastDarkZoneStage() const {
    return m_RegularStages.empty() ? nullptr : Engine::Ref<DarkZoneStageBase>(m_RegularStages.back());
}

Engine::Ref<DarkZoneStageBase> DarkZoneData::lastAbyssalZoneStage() const {
    return m_AbyssalStages.empty() ? nullptr : Engine::Ref<DarkZoneStageBase>(m_AbyssalStages.back());
}

// Only the last stage is looked at, whichever kind it is; earlier ones are not checked. With no
// stages the zone is not complete, so this is false between a reset and the next load.
bool DarkZoneData::isCompleted() const {
    const auto last = lastStage();
    return last && last->rewardsClaimed();
}

bool DarkZoneData::isDarkZoneCompleted() const {
    const auto last = lastDarkZoneStage();
    return last && last->rewardsClaimed();
}

bool DarkZoneData::isAbyssalZoneCompleted() const {
    const auto last = lastAbyssalZoneStage();
    return last && last->rewardsClaimed();
}

// Clamps the index instead of refusing it: -1 gives the first stage and a too large index the
// last. Null comes back for an empty record or a null entry. The record keeps ownership, so do not
// hold the pointer across a load.
DarkZoneStageRaw* DarkZoneData::GetStageServerData(int32_t stageIndex) const {
    const auto& stages = raw().stages;
    if (stages.empty()) return nullptr;
    return stages[static_cast<size_t>(std::clamp<int32_t>(stageIndex, 0, static_cast<int32_t>(stages.size()) - 1))]
        .get();
}

DarkZoneMissionRaw* DarkZoneData::GetMissionServerData(int32_t stageIndex, int32_t missionIndex) const {
    const DarkZoneStageRaw* stage = GetStageServerData(stageIndex);
    if (!stage || stage->missions.empty()) return nullptr;
    const auto count = static_cast<int32_t>(stage->missions.size());
    // Clamped in the same way within the stage: with three missions, index 7 gives the third.
    return stage->missions[static_cast<size_t>(std::clamp<int32_t>(missionIndex, 0, count - 1))].get();
}

float DarkZoneData::GetMultiplier(int32_t tier, int32_t stageIndex) const {
    // Without the tier table the multiplier is 1, which leaves the multiplied value unchanged.
    return m_TierStageConfig ? DarkZoneRules::GetMultiplier(*m_TierStageConfig, tier, stageIndex) : 1.0f;
}

void DarkZoneData::ClaimStage(DarkZoneStageBase& stage) {
    stage.ClaimRewards();
    // Cleared after the claim, so code run by ClaimRewards still finds the flag as it was.
    // Claiming any stage ends the bonus, not just a tutorial one.
    rawData().ftueBonus = false;
}

bool DarkZoneData::isFirstDarkZone() const {
    return std::any_of(raw().stages.begin(), raw().stages.end(),
                       [](const auto& stage) { return stage && stage->isTutorial; });
}

int32_t DarkZoneData::bonusTokensAmount() const { return ConstantInt(DarkZoneConstants::Ids::FTUEDarkZoneTokens, 0); }

Engine::Ref<GameReward> DarkZoneData::bonusReward() const {
    const auto& parsing = m_Collaborators.services ? m_Collaborators.services->rewardParsing : nullptr;
    if (!parsing) return nullptr;
    // The bonus is written as a record of the kind rewards are parsed from, so it goes through the
    // same conversion as the store's items. If the constant is missing, the reward is still made,
    // with an amount of 0.
    auto record = Engine::New<DatabaseReward>();
    record->type = RewardType::DarkZoneToken;
    record->amount = bonusTokensAmount();
    return parsing->ConvertToGameReward(record);
}

// Measured on the server's time rather than the device clock; 0 when that time is not available.
int32_t DarkZoneData::timeRemaining() const {
    const auto& players = m_Collaborators.playerManager;
    const auto time = players ? players->serverTime() : nullptr;
    return time ? time->timeTillMidnight() : 0;
}

int32_t DarkZoneData::maxResets() const {
    const auto& vip = m_Collaborators.vipManager;
    return vip && vip->data() ? vip->data()->darkZoneReset() : 0;
}

// Goes by the resets already bought, so read the price before BuyRefreshLocally raises the count.
int32_t DarkZoneData::resetCost() const {
    return DarkZoneRules::PriceAt(Constant(DarkZoneConstants::Ids::RefreshCost), resetsPurchased(), 0);
}

// Applies a reset on the device only: it spends no currency and sends no command itself.
void DarkZoneData::BuyRefreshLocally() {
    rawData().resetsPurchased += 1;
    // Until the next load builds stages again, GetStage and currentStage return null, so listeners
    // to the event below must cope with an empty zone. The raw stages stay in the record
    // meanwhile.
    ClearStages();
    m_IsAbyssalLoaded = false;
    if (const auto& heroes = m_Collaborators.heroManager)
        for (const auto& hero : heroes->visibleHeroes())
            if (hero) hero->ResetDarkZoneStamina();
    DarkZoneRefreshed.Raise();
}

int32_t DarkZoneData::stimulationPackCost() const { return ConstantInt(DarkZoneConstants::Ids::StimpackPrice, 0); }

// Restores the hero's stamina and takes the pack's price on the device straight away, then buffers
// the command for the server. That command carries the hero's id but no price.
void DarkZoneData::MotivateHero(const Engine::Ref<Hero>& hero) {
    if (!hero) return;
    hero->ResetDarkZoneStamina();
    if (const auto& wallet = m_Collaborators.wallet; wallet && wallet->data())
        wallet->data()->SpendCurrency(CurrencyType::DarkZoneStimulationPack, stimulationPackCost(),
                                      TransactionTag::None);
    if (const auto& heroes = m_Collaborators.heroManager)
        heroes->PublishEvent(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
            "darkzone_stimpack", AnalyticsPlayerLevel(m_Collaborators.playerManager), stimulationPackCost()));
    if (const auto& server = m_Collaborators.serverModule)
        server->BufferAction(Engine::New<MotivateDarkZoneHeroCommand>(hero->heroId()));
    HeroStatusChanged.Raise();
}

int32_t DarkZoneData::unlockStageForQuickWin() const { return ConstantInt(DarkZoneConstants::Ids::QuickWinUnlock, 0); }

int32_t DarkZoneData::GetQuickWinTicketPrice(const DarkZoneMission& darkZone) const {
    // The first quick win is free whatever the stage; later ones are priced by the mission's stage
    // index.
    if (isFirstQuickWin()) return 0;
    return DarkZoneRules::PriceAt(Constant(DarkZoneConstants::Ids::QuickWinCost), darkZone.stageIndex(), 1);
}

// Unlike StoreOpened, this does not test the flag first, so each call buffers another command and
// the caller decides when the notice is due.
void DarkZoneData::QuickWinUnlockShown() {
    rawData().wasQuickWinUnlockShown = true;
    if (const auto& server = m_Collaborators.serverModule)
        server->BufferAction(Engine::New<SetDarkZoneQuickWinShowCommand>());
}

void DarkZoneData::AbyssalZoneUnlockShown() {
    rawData().wasAbyssalZoneUnlockShown = true;
    if (const auto& server = m_Collaborators.serverModule)
        server->BufferAction(Engine::New<SetAbyssalZoneShowCommand>());
}

std::vector<std::string> DarkZoneData::unlockDialogHeroes() const {
    // The heroes are kept in one text constant; when it is missing, TextList receives an empty
    // text.
    return DarkZoneRules::TextList(Constant(DarkZoneConstants::Ids::unlockedDialogHeroes));
}

}  // namespace Kelvo
