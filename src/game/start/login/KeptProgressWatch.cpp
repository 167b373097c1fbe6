#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/NanobotsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/data/progression/HeroesData.h"
#include "game/model/data/progression/MissionManagerData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/nanobots/NanobotManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

// What a restart must keep of the player's progress, for the monkey's and the scenarios' checks: the wallet, the cards,
// the heroes, the nanobots, the player's level and the campaign's record, as the device holds them. Energy and skill
// points are left out: they refill with time.
namespace Kelvo {

namespace {

using Engine::DriveSteps;

template <class TData>
Engine::Json RecordOf(const Engine::Ref<TData>& data) {
    return Engine::JsonSerializer::Write(data->raw());
}

/// The heroes' record with each unlock time read as whether the hero is unlocked. The device stamps an unlock with its
/// own reckoning of the server's clock, the server with its clock when the buffered command arrives; the two differ by
/// the command's wait, and the server's stamp is the one a restart brings back.
Engine::Json HeroesKept(const Engine::Ref<HeroesData>& data) {
    Engine::Json record = RecordOf(data);
    Engine::Json* heroes = record.Find("heroes");
    if (!heroes) return record;
    std::vector<std::string> ids;
    for (const auto& member : heroes->members()) ids.push_back(member.key);
    for (const auto& id : ids)
        if (Engine::Json* unlock = (*heroes)[id].Find("unlck")) *unlock = Engine::Json(unlock->AsInt() != 0);
    return record;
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
    Engine::Json kept = Engine::Json::Object();
    kept["wallet"] = RecordOf(wallet->data());
    kept["cards"] = RecordOf(cards->data());
    kept["heroes"] = HeroesKept(heroes->data());
    kept["nanobots"] = RecordOf(nanobots->data());
    kept["player"] = RecordOf(player->data());
    kept["missions"] = RecordOf(campaign->data());
    return kept.Dump(1);
}

const Engine::KeptWatchRegistration g_Watch{"player's progress", KeptProgress};

}  // namespace

}  // namespace Kelvo
