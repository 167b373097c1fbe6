#include <algorithm>
#include <string>

#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/core/NanoBotsDataRaw.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/model/tables/heroes/HeroTierConfig.h"
#include "game/model/tables/heroes/Nanobots.h"
#include "local/server/items/HeroPurchase.h"
#include "local/server/missions/RewardCredits.h"

// The commands that unlock and evolve a hero, feed it nanobots and mark its passive skill as seen. As with the item
// upgrades, the cards, prices and experience come from the server's own tables, whatever the client posts, and what
// the player cannot afford or may not do is refused and changes nothing.
namespace Kelvo::Local {

namespace {

/// The row of the hero's tier table at a position, clamped to the table as the client reads it.
Engine::Ref<HeroTierConfigRow> TierRow(ServerTables& tables, int32_t index) {
    const auto config = tables.Get<HeroTierConfig>("HeroTierConfig");
    if (!config || config->rows.empty()) return {};
    return config
        ->rows[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(config->rows.size()) - 1))];
}

int UnlockHero(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "unlockhero";
    const std::string heroId = TextField(fields, "heroId");
    ServerTables tables(call.database);
    const auto config = tables.Get<HeroesConfig>("HeroesConfig");
    const auto row = config ? config->GetRow(heroId) : Engine::Ref<HeroesConfigRow>();
    if (!row) return Refuse(command, "no such hero");
    Section<HeroesDataRaw> heroes(call, "heroes");
    auto& record = heroes.record.heroes[heroId];
    if (!record) record = HeroDataRaw::CreateNewData();
    if (row->unlocked() || record->isUnlocked()) return Refuse(command, "the hero is unlocked already");
    const int32_t tier = std::clamp(record->tier, row->startTier(), std::max(row->startTier(), row->maxTier()));
    const auto tierRow = TierRow(tables, tier - 1);
    if (!tierRow) return Refuse(command, "no tier table");
    const Price price{0, heroId, tierRow->unlockTierCards(), 0};
    Purchase purchase(call);
    if (const std::string why = purchase.Shortfall(price); !why.empty()) return Refuse(command, why);
    purchase.Pay(price);
    record->unlockTime = call.now;
    heroes.Write();
    return ResultCode::Success;
}

int EvolveHero(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "evolvehero";
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    const auto hero = FindHero(tables, heroes, TextField(fields, "heroId"));
    if (!hero) return Refuse(command, "no such unlocked hero");
    const int32_t tier = hero->tier();
    if (tier >= hero->row->maxTier()) return Refuse(command, "the hero is at its top tier");
    // The next tier's row: the one after the current tier's.
    const auto next = TierRow(tables, tier);
    if (!next) return Refuse(command, "no tier table");
    const auto soft = PowerUpPrice(call, fields, next->softCurrencyCost());
    if (!soft) return Refuse(command, "no such sale");
    const Price price{*soft, hero->row->heroId(), next->tierCards(), 0};
    Purchase purchase(call);
    if (const std::string why = purchase.Shortfall(price); !why.empty()) return Refuse(command, why);
    purchase.Pay(price);
    hero->record->SetTier(tier + 1);
    heroes.Write();
    return ResultCode::Success;
}

/// The experience one nanobot of the id gives, read as the client reads the table; 0 without its row.
int32_t NanobotExperience(ServerTables& tables, const std::string& id) {
    const auto table = tables.Get<Nanobots>("Nanobots");
    if (!table) return 0;
    const Nanobot kind = ConfigParsing::GetNanobot(id);
    for (const Engine::Ref<NanobotsRow>& row : table->rows)
        if (ConfigParsing::GetNanobot(row->id()) == kind) return row->amount();
    return 0;
}

/// One nanobot, as the command says: its experience goes to the hero with the level-ups the client computes.
int UseNanobot(EndpointCall& call, const Engine::Json& fields) {
    constexpr std::string_view command = "usenanobot";
    const std::string nanobotId = TextField(fields, "nanoBotId");
    if (!ConfigParsing::IsNanobot(nanobotId)) return Refuse(command, "no such nanobot");
    ServerTables tables(call.database);
    Section<HeroesDataRaw> heroes(call, "heroes");
    const auto hero = FindHero(tables, heroes, TextField(fields, "heroId"));
    if (!hero) return Refuse(command, "no such unlocked hero");
    Section<NanoBotsDataRaw> nanobots(call, "nanoBots");
    const auto held = nanobots.record.nanoBots.find(nanobotId);
    if (held == nanobots.record.nanoBots.end() || held->second < 1) return Refuse(command, "no such nanobot held");
    const int32_t experience = NanobotExperience(tables, nanobotId);
    RewardCredits credits(call);
    if (!credits.Credit(*RewardSetRolls::Record(RewardType::HeroExperience, experience, hero->row->heroId())))
        return Refuse(command, "the hero takes no experience");
    credits.Save();
    --held->second;
    nanobots.Write();
    return ResultCode::Success;
}

int PassiveSkillShown(EndpointCall& call, const Engine::Json& fields) {
    const std::string heroId = TextField(fields, "heroId");
    ServerTables tables(call.database);
    const auto config = tables.Get<HeroesConfig>("HeroesConfig");
    if (!config || !config->GetRow(heroId)) return Refuse("passiveskillshown", "no such hero");
    Section<HeroesDataRaw> heroes(call, "heroes");
    auto& record = heroes.record.heroes[heroId];
    if (!record) record = HeroDataRaw::CreateNewData();
    record->notificationFromPassiveSkillShow = 1;
    heroes.Write();
    return ResultCode::Success;
}

const bool registered = [] {
    ServerEndpoints::AddCommand("unlockhero", UnlockHero);
    ServerEndpoints::AddCommand("evolvehero", EvolveHero);
    ServerEndpoints::AddCommand("usenanobot", UseNanobot);
    ServerEndpoints::AddCommand("passiveskillshown", PassiveSkillShown);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
