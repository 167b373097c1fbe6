#include "local/server/raids/RaidBook.h"

#include <algorithm>

#include "game/model/raids/RaidRules.h"
#include "game/model/tables/events/RaidStringConfig.h"
#include "local/server/GameServer.h"
#include "local/server/config/ServerTables.h"
#include "local/server/economy/VipLevel.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/events/EventCycleHeroes.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/raids/RaidAdRewards.h"
#include "local/server/raids/RaidDeal.h"

namespace Kelvo::Local {

namespace {

/// The key of the player's last raid day; no section of the player data.
constexpr const char* kDayKey = "raidsDay";

void StartDayOver(EndpointCall& call) {
    auto raids = PlayerRecords::Load<RaidDataRaw>(call, "raidsData");
    raids->resetsPurchased = 0;
    raids->motivationCount = 0;
    raids->reduceTimeWithAdCount = 0;
    raids->raidsReducedWithAd.clear();
    raids->watchedAdsForBucks = 0;
    RaidDeal::Deal(call, *raids, call.server.NextRollSeed("raids"));
    PlayerRecords::Store(call, "raidsData", *raids);
    auto heroes = PlayerRecords::Load<HeroesDataRaw>(call, "heroes");
    for (auto& [id, hero] : heroes->heroes) {
        if (!hero) continue;
        if (hero->raidStatus == RaidStatus::Used) hero->raidStatus = RaidStatus::None;
        hero->usedTitanStamina = 0;
    }
    PlayerRecords::Store(call, "heroes", *heroes);
    RaidAdRewards::StartDayOver(call);
}

}  // namespace

RaidBook::RaidBook(EndpointCall& call)
    : raids(PlayerRecords::Load<RaidDataRaw>(call, "raidsData")),
      heroes(PlayerRecords::Load<HeroesDataRaw>(call, "heroes")),
      wallet(PlayerRecords::Load<WalletDataRaw>(call, "wallet")),
      m_Call(call) {}

bool RaidBook::BeginDay(EndpointCall& call) {
    // A player whose heroes were never stored has nobody to send; the day turns at a later read.
    if (call.playerId.empty() || !PlayerSections::Read(call.database, call.playerId, "heroes")) return false;
    if (!PlayerClock::StartsNewDay(call, kDayKey)) return false;
    StartDayOver(call);
    return true;
}

RaidRaw* RaidBook::Raid(const std::string& raidId) {
    for (const auto& raid : raids->raids)
        if (raid && raid->raidId == raidId) return raid.get();
    return nullptr;
}

HeroDataRaw* RaidBook::Hero(const std::string& heroId) {
    const auto found = heroes->heroes.find(heroId);
    return found == heroes->heroes.end() || !found->second || !found->second->isUnlocked() ? nullptr
                                                                                           : found->second.get();
}

int32_t RaidBook::Config(RaidConfig::Ids id) const {
    const auto row = ServerTables(m_Call.database).Row<RaidConfig>(id);
    return row ? row->Value() : 0;
}

int32_t RaidBook::RushPrice(const RaidRaw& raid) const {
    return RaidRules::RushPrice(raid.finishTime - m_Call.now, Config(RaidConfig::Ids::MinuteStep),
                                Config(RaidConfig::Ids::GoldPerMinuteStep));
}

int32_t RaidBook::RefreshPrice() const {
    const bool onlyFirstRaids =
        std::all_of(raids->raids.begin(), raids->raids.end(), [](const auto& raid) { return !raid || raid->isFtue; });
    if (onlyFirstRaids) return 0;
    const auto prices = ServerTables(m_Call.database).Row<RaidStringConfig>(RaidStringConfig::Ids::RefreshRaids);
    return prices ? RaidRules::RefreshPrice(prices->Value(), raids->resetsPurchased) : 0;
}

int32_t RaidBook::RefreshesLeft() const {
    const auto vip = VipLevel::Row(m_Call);
    const int32_t allowed = vip ? vip->raidsReset() : 0;
    return allowed < 0 ? -1 : std::max(0, allowed - raids->resetsPurchased);
}

int32_t RaidBook::MotivationsLeft() const {
    const auto vip = VipLevel::Row(m_Call);
    const int32_t allowed = vip ? vip->dailyMotivations() : 0;
    return allowed < 0 ? -1 : std::max(0, allowed - raids->motivationCount);
}

bool RaidBook::StartedBeforeToday(const RaidRaw& raid) const {
    const int32_t offset = PlayerClock::UtcOffsetOf(m_Call);
    const int64_t todayStarted = PlayerClock::NextMidnight(m_Call.now, offset) - PlayerClock::kDay;
    const auto started = raid.finishTime - static_cast<int64_t>(raid.duration * 3600.0);
    return started <= todayStarted;
}

bool RaidBook::HasUnlimitedRaids(const std::string& heroId) const {
    EventCyclesDefinition cycles = EventCalendar::At(m_Call.now);
    EventCycleHeroes::Fill(m_Call, cycles);
    return cycles.primaryCycle && cycles.primaryCycle->newHeroes.contains(heroId);
}

void RaidBook::Deal() { RaidDeal::Deal(m_Call, *raids, m_Call.server.NextRollSeed("raids")); }

void RaidBook::Save() {
    PlayerRecords::Store(m_Call, "raidsData", *raids);
    PlayerRecords::Store(m_Call, "heroes", *heroes);
    PlayerRecords::Store(m_Call, "wallet", *wallet);
}

}  // namespace Kelvo::Local
