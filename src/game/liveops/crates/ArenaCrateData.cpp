/*
 * Narrows the general crate to the arena that is running. The base constructor builds rewards and
 * prices, after which the arena's element is written into the prices as their hint. GetRewards and
 * GetItems ask for the arena anew at each call and pass the base's result through ArenaHeroes,
 * whereas the hint is set once, at construction.
 */
#include "game/liveops/crates/ArenaCrateData.h"

#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/store/CrateShopConfig.h"

namespace Kelvo {

ArenaCrateData::ArenaCrateData(CrateServices services, Rows rows, Engine::Ref<CrateConfig> rewardTable,
                               Engine::Ref<PlayerCratesDataRaw> counters)
    : CrateData(std::move(services), std::move(rows), std::move(rewardTable), std::move(counters)) {
    HintTheArenaElement();
}

std::optional<RunningArena> ArenaCrateData::runningArena() const {
    return services().runningArena ? services().runningArena() : std::nullopt;
}

bool ArenaCrateData::isVisible() const {
    const auto arena = runningArena();
    return arena && arena->weaponType != WeaponType::None;
}

void ArenaCrateData::HintTheArenaElement() {
    const auto arena = runningArena();
    CrateGuaranteed hint;
    if (arena && arena->element != ElementType::None) {
        hint.type = CrateGuaranteed::Type::Element;
        hint.element = arena->element;
    }
    for (const int32_t row : {1, 2}) {
        // With a single row, GetCrateCurrency(2) falls back to the first row's prices, which the
        // first pass has already handled.
        if (row == 2 && !hasMultipleConfigRows()) break;
        // Only a row whose config carries a hint is changed. Without an arena element the default
        // hint replaces the configured one, and the price then shows its discount again.
        if (!Row(row).GuaranteedGuiHint().empty()) GetCrateCurrency(row)->ChangeGuaranteed(hint);
    }
}

CrateData::Rewards ArenaCrateData::ArenaHeroes(const Rewards& rewards, const RunningArena& arena) const {
    Rewards kept;
    for (const auto& reward : rewards) {
        const auto card = reward.As<GameRewardCard>();
        const auto hero = card && card->isHeroCard() ? card->hero() : nullptr;
        // Rewards that are not hero cards and heroes of another weapon class both drop out here.
        if (!hero || hero->classType() != arena.weaponType) continue;
        auto copy = Engine::New<GameRewardCard>(*card);
        // A matching hero of weight 5 weighs 15 in this list, while the base's own card keeps 5.
        if (hero->damageType() == arena.element) copy->SetWeight(copy->weight() + kElementWeightBonus);
        kept.push_back(std::move(copy));
    }
    return kept;
}

CrateData::Rewards ArenaCrateData::GetRewards(int32_t playerLevel, bool sortThem) const {
    const auto arena = runningArena();
    if (!arena) return {};
    return ArenaHeroes(CrateData::GetRewards(playerLevel, sortThem), *arena);
}

std::vector<CrateItemsRow> ArenaCrateData::GetItems(int32_t playerLevel) const {
    const auto arena = runningArena();
    if (!arena) return {};
    auto rows = CrateData::GetItems(playerLevel);
    for (CrateItemsRow& row : rows) row.rewards = ArenaHeroes(row.rewards, *arena);
    return rows;
}

}  // namespace Kelvo
