#include "local/server/raids/RaidAdRewards.h"

#include <algorithm>
#include <string>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "local/server/ServerEndpoints.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/raids/RaidBook.h"

namespace Kelvo::Local {

namespace {

/// The offers and the day's count of hero cards; no section of the player data.
constexpr const char* kKey = "raidAds";

Engine::Json Stored(EndpointCall& call) {
    auto stored = PlayerSections::Read(call.database, call.playerId, kKey);
    return stored && stored->kind() == Engine::JsonKind::Object ? std::move(*stored) : Engine::Json::Object();
}

void Store(EndpointCall& call, const Engine::Json& offers) {
    PlayerSections::Write(call.database, call.playerId, kKey, offers);
}

int32_t Number(const Engine::Json& offers, const char* key) {
    const Engine::Json* value = offers.Find(key);
    return value && value->IsNumber() ? static_cast<int32_t>(value->AsInt()) : 0;
}

/// A card of the raid's first hero: one for each two hours the raid ran, at least one.
Engine::Ref<DatabaseReward> HeroCardOf(const RaidRaw& raid) {
    const auto slot = std::find_if(raid.heroSlots.begin(), raid.heroSlots.end(),
                                   [](const auto& each) { return each && !each->lockedHero.empty(); });
    if (slot == raid.heroSlots.end()) return nullptr;
    auto card = Engine::New<DatabaseReward>();
    card->type = RewardType::Card;
    card->param = (*slot)->lockedHero;
    card->amount = std::max(1, static_cast<int32_t>(raid.duration / 2.0));
    return card;
}

int32_t BucksOf(const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    int32_t bucks = 0;
    for (const auto& reward : rewards)
        if (reward && reward->type == RewardType::Soft) bucks += reward->amount;
    return bucks;
}

}  // namespace

Engine::Json RaidAdRewards::Offer(EndpointCall& call, const RaidRaw& raid,
                                  const std::vector<Engine::Ref<DatabaseReward>>& won) {
    Engine::Json offers = Stored(call);
    offers["bucks"] = static_cast<int64_t>(BucksOf(won));
    offers["heroCard"] = Engine::Json();
    RaidBook book(call);
    const auto card = HeroCardOf(raid);
    const bool cardsLeft = Number(offers, "heroCards") < book.Config(RaidConfig::Ids::MaximumWatchAdHeroCardsPerDay);
    if (card && cardsLeft) offers["heroCard"] = Engine::JsonSerializer::Write(*card);
    Store(call, offers);
    return *offers.Find("heroCard");
}

void RaidAdRewards::StartDayOver(EndpointCall& call) {
    Engine::Json offers = Stored(call);
    offers["heroCards"] = 0;
    Store(call, offers);
}

int RaidAdRewards::HeroCard(EndpointCall& call, const Engine::Json& fields) {
    Engine::Json offers = Stored(call);
    const Engine::Json* offered = offers.Find("heroCard");
    if (!offered || offered->kind() != Engine::JsonKind::Object) return ResultCode::BadRequest;
    const auto card = Engine::JsonSerializer::Read<Engine::Ref<DatabaseReward>>(*offered);
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    if (!card || MissionForms::Text(fields, "heroName") != card->param || amount != card->amount)
        return ResultCode::BadRequest;
    RewardCredits credits(call);
    if (!credits.Credit(*card)) return ResultCode::BadRequest;
    credits.Save();
    offers["heroCard"] = Engine::Json();
    offers["heroCards"] = static_cast<int64_t>(Number(offers, "heroCards") + 1);
    Store(call, offers);
    return ResultCode::Success;
}

int RaidAdRewards::DoubleBucks(EndpointCall& call, const Engine::Json& fields) {
    RaidBook::BeginDay(call);
    Engine::Json offers = Stored(call);
    const int32_t bucks = Number(offers, "bucks");
    const auto amount = MissionForms::Int(MissionForms::Text(fields, "amount"));
    if (bucks <= 0 || amount != bucks || MissionForms::Text(fields, "currency") != "Soft")
        return ResultCode::BadRequest;
    RaidBook book(call);
    if (book.raids->watchedAdsForBucks >= book.Config(RaidConfig::Ids::AdsForBucksPerDay))
        return ResultCode::BadRequest;
    book.raids->watchedAdsForBucks += 1;
    book.wallet->soft += bucks;
    book.Save();
    offers["bucks"] = 0;
    Store(call, offers);
    return ResultCode::Success;
}

const bool g_Commands = (ServerEndpoints::AddCommand("watchheroadreward", RaidAdRewards::HeroCard), true);

}  // namespace Kelvo::Local
