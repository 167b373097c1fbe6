#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rounding.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/HeroItemsFactory.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/power/HeroPower.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

// What a restart must keep of the player's progress, for the monkey's and the scenarios' checks: the wallet, the cards,
// the heroes, the nanobots, the player's level, the campaign's and the daily operations' records, as the device
// holds them once the end screen (the tutorial's too, or the level-up dialog, a crate's reveal, or the exchange wheel)
// has added what it presents. Energy and skill points are left out: they refill with time.
namespace Kelvo {

namespace {

using Engine::DriveSteps;

template <class TData>
Engine::Json RecordOf(const Engine::Ref<TData>& data) {
    return Engine::JsonSerializer::Write(data->raw());
}

/// The power the hero's level, tier and items give now, without reporting it; none for a hero without items.
std::optional<int32_t> LivePower(const HeroManager& manager, const std::string& id) {
    const auto hero = manager.GetHero(id);
    if (!hero || !hero->items().ascension) return std::nullopt;
    return Engine::CheckedCast<int32_t>(HeroItemsFactory::PowerOf(*hero).ComputeTotalPower());
}

/// The heroes' record with each unlock time read as whether the hero is unlocked, and each power as the hero's items
/// give it. The device stamps an unlock with its own reckoning of the server's clock, the server with its clock when
/// the buffered command arrives; the two differ by the command's wait, and the server's stamp is the one a restart
/// brings back. The stored power is a cache that the device refreshes when it next reads it, and a reply can bring
/// back the server's older figure before the device's refresh reaches the server; what the items give is what the
/// player sees either way.
Engine::Json HeroesKept(const HeroManager& manager) {
    Engine::Json record = RecordOf(manager.data());
    Engine::Json* heroes = record.Find("heroes");
    if (!heroes) return record;
    std::vector<std::string> ids;
    for (const auto& member : heroes->members()) ids.push_back(member.key);
    for (const auto& id : ids) {
        Engine::Json& hero = (*heroes)[id];
        if (Engine::Json* unlock = hero.Find("unlck")) *unlock = Engine::Json(unlock->AsInt() != 0);
        if (Engine::Json* power = hero.Find("power"))
            if (const auto live = LivePower(manager, id)) *power = Engine::Json(*live);
    }
    return record;
}

/// The daily operations' record with each category bought open read as whether it is open now: the device ends the
/// purchase at its own reckoning of midnight, the server at its own, and the two may part by a second.
Engine::Json DailyOpsKept(const DailyOpsManager& manager, double now) {
    Engine::Json record = RecordOf(manager.data());
    Engine::Json* unlocks = record.Find("typeUnlocks");
    if (!unlocks) return record;
    std::vector<std::string> keys;
    for (const auto& member : unlocks->members()) keys.push_back(member.key);
    for (const auto& key : keys) (*unlocks)[key] = Engine::Json(static_cast<double>((*unlocks)[key].AsInt()) > now);
    return record;
}

/// The dark zone's record with each mission's end read as whether it is finished: the device marks a win at once,
/// the server with its own time.
Engine::Json DarkZoneKept(const DarkZoneManager& manager) {
    Engine::Json record = RecordOf(manager.data());
    if (Engine::Json* stages = record.Find("stages"))
        for (size_t s = 0; s < stages->size(); ++s)
            if (Engine::Json* missions = (*stages)[s].Find("missions"))
                for (size_t m = 0; m < missions->size(); ++m)
                    if (Engine::Json* end = (*missions)[m].Find("eT")) *end = Engine::Json(end->AsInt() != 0);
    return record;
}

/// The end screen shows a mission's rewards, which the server has paid with its reply, and adds them to the device's
/// balances only as its presentation ends; a quit adds them as the screen goes, and a restart reads them from the
/// server. So the device's progress is read with them added, exactly once, as the screen would.
void ClaimPresentedRewards(CampaignManager& campaign) {
    const auto& rewards = campaign.lastCampaignRewards();
    if (std::ranges::any_of(rewards, [](const auto& reward) { return reward && !reward->claimed(); }))
        campaign.ClaimLastCampaignRewardsLocal();
}

std::string KeptProgress() {
    const auto players = DriveSteps::FromLoadedScenes<PlayerManager>();
    if (!players || !players->playerDataLoaded()) return {};
    const auto wallet = DriveSteps::FromLoadedScenes<Wallet>();
    const auto cards = DriveSteps::FromLoadedScenes<CardInventory>();
    const auto heroes = DriveSteps::FromLoadedScenes<HeroManager>();
    const auto nanobots = DriveSteps::FromLoadedScenes<NanobotManager>();
    const auto player = DriveSteps::FromLoadedScenes<PlayerDetailManager>();
    const auto campaign = DriveSteps::FromLoadedScenes<CampaignManager>();
    if (!wallet || !cards || !heroes || !nanobots || !player || !campaign) return {};
    ClaimPresentedRewards(*campaign);
    // The level-up dialog adds the level's rewards, which the server paid as the level was reached, as its tiles drop.
    player->data()->ClaimLocallyLevelUpRewards();
    // A daily operation's end screen adds what the server paid the same way.
    if (const auto dailyOps = DriveSteps::FromLoadedScenes<DailyOpsManager>()) dailyOps->ClaimLastDailyOpRewardsLocal();
    const auto darkZone = DriveSteps::FromLoadedScenes<DarkZoneManager>();
    if (darkZone) darkZone->ClaimLastDarkZoneRewardsLocal();
    // The tutorial's end screen too, which adds them as the player leaves it.
    if (const auto tutorial = DriveSteps::FromLoadedScenes<TutorialManager>()) tutorial->ClaimTutorialRewardsLocal();
    // And an opened crate's reveal, which adds the rewards as its last card comes in.
    if (const auto crate = DriveSteps::FromLoadedScenes<CrateOpenDialog>()) crate->ClaimRewardsLocally();
    // And the exchange wheel's prize, which the wheel slows down to and its dialog adds as it closes.
    if (const auto exchange = DriveSteps::FromLoadedScenes<ExchangeManager>())
        if (exchange->data()) exchange->data()->ClaimPrizeLocally();
    Engine::Json kept = Engine::Json::Object();
    kept["wallet"] = RecordOf(wallet->data());
    kept["cards"] = RecordOf(cards->data());
    kept["heroes"] = HeroesKept(*heroes);
    kept["nanobots"] = RecordOf(nanobots->data());
    kept["player"] = RecordOf(player->data());
    kept["missions"] = RecordOf(campaign->data());
    if (const auto dailyOps = DriveSteps::FromLoadedScenes<DailyOpsManager>())
        kept["dailyOps"] =
            DailyOpsKept(*dailyOps, players->serverTime() ? players->serverTime()->currentTimeStamp() : 0);
    if (darkZone) kept["darkZone"] = DarkZoneKept(*darkZone);
    return kept.Dump(1);
}

const Engine::KeptWatchRegistration g_Watch{"player's progress", KeptProgress};

}  // namespace

}  // namespace Kelvo
