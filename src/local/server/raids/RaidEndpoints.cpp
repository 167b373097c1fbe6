#include <algorithm>
#include <random>

#include "engine/data/JsonSerializer.h"
#include "game/model/raids/RaidRules.h"
#include "local/server/GameServer.h"
#include "local/server/heroes/RecordedHeroPower.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/raids/RaidAdRewards.h"
#include "local/server/raids/RaidBook.h"
#include "local/server/sales/ServerSales.h"
#include "local/server/store/AllOrNothing.h"

// "finishraid", "refreshraids" and "reduceraidtimewithad". The finish time, the outcome, the rewards and every
// price are the server's: a raid finishes only at its end or for the server's rush price, succeeds by the power of
// the heroes the server sent on it, and pays once, since the claimed raid stays claimed.
namespace Kelvo::Local {

namespace {

int Refuse(EndpointCall& call, const std::string& why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

/// The power of the heroes sent, as the server reckons it from their records.
int32_t TeamPower(EndpointCall& call, RaidBook& book, const RaidRaw& raid) {
    RecordedHeroPower powers(call.database);
    int32_t power = 0;
    for (const auto& slot : raid.heroSlots)
        if (const HeroDataRaw* hero = slot ? book.Hero(slot->lockedHero) : nullptr)
            power += powers.Of(slot->lockedHero, *hero);
    return power;
}

/// The rush price the player may have seen: the server's now, what it was a little earlier on a client whose clock
/// runs behind, or what it is a little later on a device whose start waited in its command buffer (the device counts
/// the raid from its own tap, the server from the start's arrival, so the device's raid ends a little sooner).
bool IsRushPrice(const RaidBook& book, const RaidRaw& raid, int32_t cost, int64_t now) {
    constexpr int64_t kSlack = 120;
    RaidRaw earlier = raid;
    earlier.finishTime += kSlack;
    RaidRaw later = raid;
    later.finishTime -= kSlack;
    return cost >= book.RushPrice(later) && cost <= book.RushPrice(earlier) && raid.finishTime > now;
}

/// A hero is used for the day, unless the raid began on an earlier day or the hero raids without limits.
void FreeHeroes(RaidBook& book, const RaidRaw& raid) {
    const bool beforeToday = book.StartedBeforeToday(raid);
    for (const auto& slot : raid.heroSlots)
        if (HeroDataRaw* hero = slot ? book.Hero(slot->lockedHero) : nullptr)
            hero->raidStatus =
                beforeToday || book.HasUnlimitedRaids(slot->lockedHero) ? RaidStatus::None : RaidStatus::Used;
}

int FinishRaid(EndpointCall& call) {
    RaidBook::BeginDay(call);
    RaidBook book(call);
    RaidRaw* raid = book.Raid(call.Field("raidId"));
    if (!raid || raid->finishTime == 0) return Refuse(call, "no such raid under way");
    if (raid->isClaimed) return Refuse(call, "the raid was claimed");
    // The raid is claimed, its rush paid and its heroes freed only with its rewards granted.
    AllOrNothing grant(call.database);
    if (raid->finishTime > call.now) {
        const auto cost = MissionForms::Int(call.Field("cost"));
        if (!cost || !IsRushPrice(book, *raid, *cost, call.now)) return Refuse(call, "not the raid's rush price");
        if (book.wallet->hard < *cost) return Refuse(call, "not enough hard currency");
        book.wallet->hard -= *cost;
    }
    std::mt19937 random(call.server.NextRollSeed("raids"));
    const float chance = RaidRules::Chance(TeamPower(call, book, *raid), raid->requiredPower);
    const bool success = std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < chance;
    raid->isClaimed = true;
    FreeHeroes(book, *raid);
    book.Save();
    AnalyticsCounters::CountRaid(call);
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    if (success) {
        rewards = raid->rewards;
        RewardCredits credits(call);
        if (!credits.CreditAll(RewardCredits::InCreditOrder(rewards)))
            return Refuse(call, "the raid's rewards cannot be granted");
        credits.Save();
    }
    call.reply["watchAdReward"] = success ? RaidAdRewards::Offer(call, *raid, rewards) : Engine::Json();
    grant.Keep();
    call.reply["rewards"] = Engine::JsonSerializer::Write(rewards);
    call.reply["success"] = success;
    return ResultCode::Success;
}

int RefreshRaids(EndpointCall& call) {
    RaidBook::BeginDay(call);
    RaidBook book(call);
    int32_t price = book.RefreshPrice();
    // The running refresh sale that the game names lowers the price, as the game shows it.
    const auto sale = ServerSales::Best(call.database, call.now, Sales::SaleBonusType::ResettingDiscount);
    if (sale && call.Field("saleId") == sale->saleId)
        price = RaidRules::SalePrice(price, sale->ModifierFor(Sales::SaleBonusType::ResettingDiscount));
    const auto posted = MissionForms::Int(call.Field("cost"));
    if (book.RefreshesLeft() == 0) return Refuse(call, "no refresh left today");
    if (!posted || *posted != price) return Refuse(call, "not the refresh price");
    if (book.wallet->hard < price) return Refuse(call, "not enough hard currency");
    book.wallet->hard -= price;
    book.raids->resetsPurchased += 1;
    book.Deal();
    book.Save();
    call.reply["raidsData"] = Engine::JsonSerializer::Write(*book.raids);
    return ResultCode::Success;
}

int ReduceRaidTimeWithAd(EndpointCall& call) {
    RaidBook::BeginDay(call);
    RaidBook book(call);
    RaidRaw* raid = book.Raid(call.Field("raidId"));
    if (!raid || raid->finishTime == 0 || raid->isClaimed) return Refuse(call, "no such raid under way");
    if (book.raids->raidsReducedWithAd.contains(raid->raidId)) return Refuse(call, "the raid was shortened once");
    if (book.raids->reduceTimeWithAdCount >= book.Config(RaidConfig::Ids::RaidTimeReductionAdsPerDay))
        return Refuse(call, "no ad shortening left today");
    book.raids->raidsReducedWithAd[raid->raidId] = 1;
    book.raids->reduceTimeWithAdCount += 1;
    raid->finishTime -= static_cast<int64_t>(book.Config(RaidConfig::Ids::RaidTimeReductionWithAd)) * 60;
    book.Save();
    return ResultCode::Success;
}

const EndpointRegistration finishRaid("finishraid", FinishRaid);
const EndpointRegistration refreshRaids("refreshraids", RefreshRaids);
const EndpointRegistration reduceRaidTime("reduceraidtimewithad", ReduceRaidTimeWithAd);

/// A new day deals new raids and frees the heroes before the sections are read.
const bool g_RaidDay = (ServerEndpoints::AddReplyPart([](EndpointCall& call) { RaidBook::BeginDay(call); }), true);

}  // namespace

}  // namespace Kelvo::Local
