/*
 * Holds the player's raids in two forms: the loaded records, which are written to, and a list of
 * Raid objects built from them, which the screens use. A load starts a build that waits for the
 * heroes, replaces the list and raises DataLoaded. Around this it answers questions about slots,
 * resets, motivations and prices from configuration and VIP data, and runs the ad rewards. An ad
 * takes two steps: a Watch method remembers what the ad is for, and OnAdClosed picks that up and
 * grants it if the ad was earned.
 */
#include "game/modes/raids/RaidData.h"

#include <algorithm>
#include <utility>

#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/VipData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/raids/RaidRules.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/vip/VipGuiBonus.h"
#include "game/model/vip/VipManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/model/zones/DailyOpsSchedule.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/commands/ads/WatchCurrencyAdRewardCommand.h"
#include "game/start/server/commands/raids/RaidCommands.h"
#include "game/start/server/data/DataActions.h"

namespace Kelvo {

KELVO_REGISTER(RaidData);

// The flag notes whether the handler was really added, so Dispose removes it only in that case.
RaidData::RaidData(Engine::Weak<RaidManager> raids) : m_Manager(std::move(raids)) {
    const auto manager = m_Manager.Lock();
    if (manager && manager->ads()) {
        manager->ads()->AdClosed.Add(this, &RaidData::OnAdClosed);
        m_AdsConnected = true;
    }
}

// The handler is removed before the base class disposes the data, so an ad that closes later
// doesn't reach a disposed object. Clearing the flag makes a second call skip the removal.
void RaidData::Dispose() {
    if (const auto manager = m_Manager.Lock(); m_AdsConnected && manager && manager->ads())
        manager->ads()->AdClosed.RemoveAll(this);
    m_AdsConnected = false;
    DataAccessObject::Dispose();
}

// A missing manager, table or row gives 0, which callers can't tell from a configured 0.
int32_t RaidData::Config(RaidConfig::Ids id) const {
    const auto manager = m_Manager.Lock();
    const auto table =
        manager && manager->configurations() ? manager->configurations()->GetConfig<RaidConfig>("RaidConfig") : nullptr;
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->Value() : 0;
}

std::string RaidData::StringConfig(RaidStringConfig::Ids id) const {
    const auto manager = m_Manager.Lock();
    const auto table = manager && manager->configurations()
                           ? manager->configurations()->GetConfig<RaidStringConfig>("RaidStringConfig")
                           : nullptr;
    const auto row = table ? table->GetRow(id) : nullptr;
    return row ? row->Value() : std::string();
}

void RaidData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // The number is raised for each load and handed to that load's build, so an older build can
    // see that it has been overtaken.
    Rebuild(++m_Generation).Forget();
}

Engine::Task<> RaidData::Rebuild(int32_t generation) {
    const auto manager = m_Manager.Lock();
    // Raids are built after the heroes because their slots hand out Hero objects. If loads 1 and 2
    // both wait here, build 1 resumes, finds generation 2 and leaves; build 2 fills the list.
    if (manager && manager->heroManager()) co_await manager->heroManager()->waitForHeroesCreation();
    // A later load started its own build meanwhile; only the newest one lists the raids.
    if (generation != m_Generation) co_return;
    // Until this point the list still holds the previous raids. Nothing is awaited between here
    // and DataLoaded, so no other task runs while the list is half filled.
    m_Raids.clear();
    for (const auto& raw : rawData().raids)
        if (raw) m_Raids.push_back(Engine::New<Raid>(m_Manager, raw->raidId));
    DataLoaded.Raise();
}

// Returns a pointer into the loaded record, which the setters below write through. It is null for
// an unknown id and must not be kept across a load.
RaidRaw* RaidData::GetRaidData(const std::string& raidId) {
    for (const auto& raid : rawData().raids)
        if (raid && raid->raidId == raidId) return raid.get();
    return nullptr;
}

// Searches the built list, not the records, so after a load it still answers with the previous
// objects until Rebuild has run.
Engine::Ref<Raid> RaidData::GetRaid(const std::string& raidId) const {
    for (const auto& raid : m_Raids)
        if (raid->raidId() == raidId) return raid;
    return nullptr;
}

namespace {

// Higher state values come first: Completed (2), then Running (1), then NotStarted (0). Running
// raids are ordered by the least time left, the others by the shorter length.
bool SortRaids(const Engine::Ref<Raid>& a, const Engine::Ref<Raid>& b) {
    if (a->state() != b->state()) return a->state() > b->state();
    if (a->state() == Raid::State::Running) return a->remainingTime() < b->remainingTime();
    return a->duration() < b->duration();
}

}  // namespace

// Sorts a copy, so m_Raids keeps the order of the records.
std::vector<Engine::Ref<Raid>> RaidData::GetRaids() const {
    std::vector<Engine::Ref<Raid>> open;
    for (const auto& raid : m_Raids)
        if (raid->state() != Raid::State::Claimed) open.push_back(raid);
    std::sort(open.begin(), open.end(), SortRaids);
    return open;
}

std::vector<RaidScreenData> RaidData::GetDataForGui(bool showRefreshRecord, bool showHintRecord) const {
    std::vector<RaidScreenData> rows;
    // A time below zero gives an empty screen. A missing clock reads as 0 and so still lists the
    // raids.
    if (timeTillNext() < 0) return rows;
    for (const auto& raid : GetRaids()) rows.push_back(RaidScreenData::CreateRaid(raid));
    const int32_t level = NextLevelRaidsAmountIncrease();
    const auto manager = m_Manager.Lock();
    const auto vip = manager && manager->vipManager() ? manager->vipManager()->data() : nullptr;
    // -1 means that no later VIP level brings more raids, matching what
    // NextLevelRaidsAmountIncrease returns. The hint needs at least one of the two to be positive.
    const int32_t vipLevel = vip ? vip->NextLevelIncrease(Engine::TypeOf<VipGuiBonusBonusRaids>()) : -1;
    if (showHintRecord && (level > 0 || vipLevel > 0)) rows.push_back(RaidScreenData::CreateHint(level, vipLevel));
    if (showRefreshRecord) rows.push_back(RaidScreenData::CreateRefreshButton());
    return rows;
}

Engine::Ref<Raid> RaidData::GetRaidHeroIsOn(const Engine::Ref<Hero>& hero) const {
    if (!hero) return nullptr;
    for (const auto& raid : m_Raids) {
        const Raid::State state = raid->state();
        // A hero picked for an unstarted raid isn't on it yet, and a claimed raid has let its
        // heroes go.
        if (state != Raid::State::Running && state != Raid::State::Completed) continue;
        for (const auto& slot : raid->heroSlots())
            if (slot->selectedHero() && slot->selectedHero()->heroId() == hero->heroId()) return raid;
    }
    return nullptr;
}

// Bounds are checked here, so callers can pass any index and just test for null.
RaidSlotRaw* RaidData::GetRaidSlot(const std::string& raidId, int32_t slotIndex) {
    RaidRaw* raid = GetRaidData(raidId);
    if (!raid || slotIndex < 0 || slotIndex >= static_cast<int32_t>(raid->heroSlots.size())) return nullptr;
    return raid->heroSlots[static_cast<size_t>(slotIndex)].get();
}

// Writes the hero's id into the record only; an unknown raid or slot is silently ignored.
void RaidData::EquipHeroToRaidSlot(const std::string& raidId, int32_t slotIndex, const std::string& heroId) {
    if (RaidSlotRaw* slot = GetRaidSlot(raidId, slotIndex)) slot->lockedHero = heroId;
}

void RaidData::RemoveHeroFromRaidSlot(const std::string& raidId, int32_t slotIndex) {
    if (RaidSlotRaw* slot = GetRaidSlot(raidId, slotIndex)) slot->lockedHero.clear();
}

void RaidData::RemoveHeroFromSlots(const Engine::Ref<Hero>& hero) {
    if (!hero) return;
    for (const auto& raid : m_Raids) {
        // Heroes on a started raid have to stay in their slots, because Rush and Claim still list
        // them for the server.
        if (raid->state() != Raid::State::NotStarted) continue;
        for (const auto& slot : raid->heroSlots())
            if (slot->selectedHero() && slot->selectedHero()->heroId() == hero->heroId()) slot->UnselectHero();
    }
}

void RaidData::UnselectHeroes() {
    for (const auto& raid : m_Raids)
        if (raid->state() == Raid::State::NotStarted)
            for (const auto& slot : raid->heroSlots()) slot->UnselectHero();
}

int32_t RaidData::timeTillNext() const {
    const auto manager = m_Manager.Lock();
    const auto time = manager && manager->playerManager() ? manager->playerManager()->serverTime() : nullptr;
    return time ? time->timeTillMidnight() : 0;
}

// Resetting costs nothing while the list holds only tutorial raids. An empty list passes all_of as
// well, so the cost is also 0 before the first build.
int32_t RaidData::resetCost() const {
    const bool onlyFirstRaids =
        std::all_of(m_Raids.begin(), m_Raids.end(), [](const auto& raid) { return raid->isTutorial(); });
    if (onlyFirstRaids) return 0;
    return RaidRules::RefreshPrice(StringConfig(RaidStringConfig::Ids::RefreshRaids), resetsPurchased());
}

int32_t RaidData::maxResets() const {
    const auto manager = m_Manager.Lock();
    const auto vip = manager && manager->vipManager() ? manager->vipManager()->data() : nullptr;
    return vip ? vip->raidReset() : 0;
}

// The caller passes the price because the count raised here feeds resetCost; asking again
// afterwards can give the price of the next reset. The parameters are taken by value, so they last
// across the await.
Engine::Task<> RaidData::ResetRaids(int32_t price, std::optional<std::string> saleId) {
    const auto manager = m_Manager.Lock();
    if (!manager) co_return;
    rawData().resetsPurchased += 1;
    if (manager->wallet() && manager->wallet()->data())
        manager->wallet()->data()->SpendCurrency(CurrencyType::Hard, price, TransactionTag::RaidReset);
    if (!manager->serverModule()) co_return;
    // The action holds a Ref to this object, which keeps it alive while the request is under way.
    auto action = Engine::New<RefreshRaidsAction>(price, Engine::Ref<RaidData>(this), saleId);
    co_await manager->serverModule()->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
}

int32_t RaidData::motivationLimit() const {
    const auto manager = m_Manager.Lock();
    const auto vip = manager && manager->vipManager() ? manager->vipManager()->data() : nullptr;
    return vip ? vip->dailyMotivations() : 0;
}

std::string RaidData::remainingMotivationResetsString() const {
    // A negative limit means there is no number to count down, so a text stands in its place.
    if (motivationLimit() < 0) return "oo";
    return Tarnwick::Core::NumberFormatting::Format(remainingMotivations());
}

// Frees a used hero for another raid. Hard currency and stimulation packs are handled separately,
// and only a payment in hard currency raises the motivation count.
void RaidData::MotivateHero(const Engine::Ref<Hero>& hero, int32_t hardPrice, int32_t stimulationPackPrice) {
    const auto manager = m_Manager.Lock();
    if (!hero || !manager) return;
    hero->SetHeroRaidStatus(RaidStatus::None);
    // For such a hero both prices become 0, so nothing is counted, spent or reported, while the
    // command still goes to the server with zeros.
    if (hero->isEventUnlockedHero()) hardPrice = stimulationPackPrice = 0;
    const auto wallet = manager->wallet() ? manager->wallet()->data() : nullptr;
    if (hardPrice > 0) {
        rawData().motivationCount += 1;
        if (wallet) wallet->SpendCurrency(CurrencyType::Hard, hardPrice, TransactionTag::RaidMotivateHero);
    }
    if (stimulationPackPrice > 0 && manager->heroManager())
        manager->heroManager()->PublishEvent(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
            "raid_stimpack", AnalyticsPlayerLevel(manager->playerManager()), stimulationPackPrice));
    if (stimulationPackPrice > 0 && wallet)
        wallet->SpendCurrency(CurrencyType::RaidStimulationPack, stimulationPackPrice,
                              TransactionTag::RaidMotivateHero);
    if (manager->serverModule())
        manager->serverModule()->BufferAction(
            Engine::New<MotivateHeroCommand>(hero->heroId(), hardPrice, stimulationPackPrice));
    HeroStatusChanged.Raise();
}

// One unclaimed tutorial raid is enough here, whereas resetCost asks that every raid be a tutorial
// one.
bool RaidData::isFirstRaids() const {
    return std::any_of(m_Raids.begin(), m_Raids.end(),
                       [](const auto& raid) { return raid->isTutorial() && raid->state() != Raid::State::Claimed; });
}

int32_t RaidData::NextLevelRaidsAmountIncrease() const {
    const auto manager = m_Manager.Lock();
    const auto detail = manager && manager->playerDetail() ? manager->playerDetail()->data() : nullptr;
    const int32_t level = detail ? detail->levelNumber() : 0;
    std::vector<int32_t> levels;
    try {
        const std::string text = StringConfig(RaidStringConfig::Ids::Levels);
        // An empty text is no valid JSON, so it is skipped instead of being logged as an error. If
        // parsing throws, the list stays empty and the result is -1.
        if (!text.empty()) levels = Engine::JsonSerializer::FromText<std::vector<int32_t>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("RaidData: the raid levels are no list of numbers ({})", error.what());
    }
    // Takes the first entry above the player's level, so the list has to be in ascending order.
    // With 5, 10, 20, a level 10 player gets 20 and a level 20 player gets -1.
    for (int32_t entry : levels)
        if (entry > level) return entry;
    return -1;
}

// An ad has to be available, the day's count must be below the limit, and each raid can be
// shortened once. With a limit of 3, counts 0 to 2 pass and 3 doesn't. The raid's state isn't
// looked at.
bool RaidData::CanBeReducedByAd(const std::string& raidId) const {
    const auto manager = m_Manager.Lock();
    if (!manager || !manager->ads() || !manager->ads()->isAdAvailable()) return false;
    if (raw().reduceTimeWithAdCount >= maxAdsPerDay()) return false;
    return !raw().raidsReducedWithAd.contains(raidId);
}

void RaidData::WatchAdForRaidTimeReduction(const Engine::Ref<Raid>& raid) {
    const auto manager = m_Manager.Lock();
    if (!raid || !manager || !manager->ads()) return;
    // The id is kept instead of the object, because a load during the ad replaces the Raid
    // objects. It is set before the ad starts, since the close handler reads it.
    m_WatchingAdForTimeReduction = raid->raidId();
    manager->ads()->WatchAd(kTimeReductionAd);
}

void RaidData::WatchAdForReward(const Engine::Ref<GameReward>& reward) {
    const auto manager = m_Manager.Lock();
    if (!reward || !manager || !manager->ads()) return;
    const auto card = reward.As<GameRewardCard>();
    const bool heroCard = card && card->isHeroCard();
    // Only hero cards and soft currency have an ad; any other reward leaves before m_AdReward is
    // touched.
    if (!heroCard && !reward.As<GameRewardSoft>()) return;
    m_AdReward = reward;
    manager->ads()->WatchAd(heroCard ? AdvertisementManager::RaidHeroCard : AdvertisementManager::RaidDoubleBucks);
}

// Reached from OnAdClosed, which has checked that the reward is there and is a card.
void RaidData::GrantHeroCardAd(const Engine::Ref<GameReward>& reward) {
    const auto manager = m_Manager.Lock();
    if (!manager) return;
    reward->ClaimRewardLocally();
    // The card the ad gave leads the raid's rewards.
    manager->raidRewards.insert(manager->raidRewards.begin(), reward);
    manager->raidWatchAdReward = nullptr;
    if (manager->serverModule())
        manager->serverModule()->BufferAction(Engine::New<WatchHeroAdRewardCommand>(reward->param(), reward->amount()));
    UpdateRewardsOfFinishedRaid.Raise();
}

void RaidData::GrantDoubleBucksAd(const Engine::Ref<GameReward>& reward) {
    const auto manager = m_Manager.Lock();
    if (!manager || !manager->rewardParsing()) return;
    rawData().watchedAdsForBucks += 1;
    // raidToShow was set by Rush or Claim, so this ties the watched ad to the raid whose rewards
    // are on show.
    m_WatchedSoftRewardAd = manager->raidToShow;
    // The doubled copy counts as granted, so the raid's own bucks are granted before it takes their place.
    if (!reward->claimed()) reward->ClaimRewardLocally();
    const auto doubled = manager->rewardParsing()->ClaimAdReward(*reward, 2);
    // Puts the doubled copy in the place of the original, so the order of the rewards stays the
    // same. The command below still carries the original amount: for 100 it sends 100, not 200.
    std::ranges::replace(manager->raidRewards, reward, doubled);
    if (manager->serverModule())
        manager->serverModule()->BufferAction(Engine::New<WatchCurrencyAdRewardCommand>(
            AdvertisementManager::RaidDoubleBucks, CurrencyType::Soft, reward->amount()));
    UpdateRewardsOfFinishedRaid.Raise();
}

// The closing of any ad arrives here, so the placement decides what happens, and unknown
// placements fall through without effect.
void RaidData::OnAdClosed(const std::string& placement, bool earned) {
    if (placement == AdvertisementManager::RaidHeroCard || placement == AdvertisementManager::RaidDoubleBucks) {
        if (!earned) return;
        // The reward is taken out before it is granted, so a second close event finds nothing and
        // can't grant it twice.
        const auto reward = std::exchange(m_AdReward, {});
        if (!reward) return;
        // The reward's type has to match the placement that closed; a mismatch grants nothing.
        if (placement == AdvertisementManager::RaidHeroCard && reward.As<GameRewardCard>())
            GrantHeroCardAd(reward);
        else if (placement == AdvertisementManager::RaidDoubleBucks && reward.As<GameRewardSoft>())
            GrantDoubleBucksAd(reward);
        return;
    }
    if (placement != kTimeReductionAd || !earned || m_WatchingAdForTimeReduction.empty()) return;
    // The raid is looked up by id in the present list. If a load has removed it, the id is cleared
    // and the ad isn't counted.
    const auto raid = GetRaid(m_WatchingAdForTimeReduction);
    m_WatchingAdForTimeReduction.clear();
    if (!raid) return;
    // CanBeReducedByAd tests only that the key is present. The ad is noted before the time is
    // reduced, because ReduceRaidTimeByAd raises the data event and its listeners should already
    // find the raid as used.
    rawData().raidsReducedWithAd[raid->raidId()] = 1;
    rawData().reduceTimeWithAdCount += 1;
    raid->ReduceRaidTimeByAd();
}

// Changes the record without raising an event; the caller does that once its other changes are
// made.
void RaidData::SetFinishTime(const std::string& raidId, int64_t newTime) {
    if (RaidRaw* raid = GetRaidData(raidId)) raid->finishTime = newTime;
}

// From here on state() reads Claimed whatever the finish time, and GetRaids leaves the raid out.
void RaidData::SetClaimed(const std::string& raidId) {
    if (RaidRaw* raid = GetRaidData(raidId)) raid->isClaimed = true;
}

}  // namespace Kelvo
