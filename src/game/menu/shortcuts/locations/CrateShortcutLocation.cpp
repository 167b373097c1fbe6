/*
 * Finds the crates that can give a card at the player's current level and wraps each in a
 * location. GetLocations tries up to four candidates in a fixed order, and one lambda does the
 * check and the adding for all of them. A location keeps only its crate and reads icon, title and
 * countdown from it on each call.
 */
#include "game/menu/shortcuts/locations/CrateShortcutLocation.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/crates/EventCrateData.h"
#include "game/menu/presets/CrateTypePreset.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(CrateShortcutLocation);

namespace {

// The first crate of the type wins. An absent type gives an empty Ref, which the lambda in
// GetLocations skips.
Engine::Ref<CrateData> CrateOfType(const CratesData& crates, const std::string& type) {
    for (const auto& crate : crates.crates())
        if (crate && crate->type() == type) return crate;
    return {};
}

// Event crates are told by class, not by type string, and must also be visible. Only the first
// such crate is returned.
Engine::Ref<CrateData> EventCrate(const CratesData& crates) {
    for (const auto& crate : crates.crates())
        if (crate && crate->isVisible() && crate.As<EventCrateData>()) return crate;
    return {};
}

}  // namespace

std::vector<Engine::Ref<ShortcutLocation>> CrateShortcutLocation::GetLocations(const CratesManager& crates,
                                                                               const PlayerDetailManager& player,
                                                                               const CardInventory& cards,
                                                                               const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    const auto& data = crates.data();
    // Both are needed: the crates to search, and the player for the level that ContainCardReward
    // takes.
    if (!data || !player.data()) return locations;
    const int32_t level = player.data()->levelNumber();
    auto offer = [&](const Engine::Ref<CrateData>& crate, int32_t number) {
        if (crate && crate->ContainCardReward(cardId, level))
            locations.push_back(Engine::New<CrateShortcutLocation>(crate, number));
    };
    // Without card data only the hero crate is skipped; the other three are still tried.
    if (cards.data() && cards.data()->IsHeroCard(cardId)) offer(CrateOfType(*data, "HeroCrate"), HERO_CRATE_OFFSET);
    offer(CrateOfType(*data, "AdvancedCrate"), ADVANCED_CRATE_OFFSET);
    offer(EventCrate(*data), EVENT_CRATE_OFFSET);
    offer(CrateOfType(*data, "RegularCrate"), REGULAR_CRATE_OFFSET);
    return locations;
}

CrateShortcutLocation::CrateShortcutLocation(Engine::Ref<CrateData> crate, int32_t sortingNumber)
    : m_Crate(std::move(crate)) {
    SetSortingNumber(sortingNumber);
}

Engine::Color CrateShortcutLocation::glowColor() const { return KelvoColors::blueRaid(); }

std::string CrateShortcutLocation::spriteName() const {
    const auto& type = m_Crate->crateType();
    // A crate without a type preset gets an empty sprite name here and no title in Title().
    return type ? type->iconShortcutSpriteName : std::string();
}

bool CrateShortcutLocation::hasExpireTime() const { return static_cast<bool>(m_Crate.As<EventCrateData>()); }

int32_t CrateShortcutLocation::remainingSeconds() const {
    // Clamped in 64 bits before the cast: -5 becomes 0, and 3000000000 becomes 2147483647 where a
    // bare cast would not keep the value.
    return static_cast<int32_t>(std::clamp<int64_t>(m_Crate->expiresIn(), 0, INT32_MAX));
}

std::optional<std::string> CrateShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    const auto& type = m_Crate->crateType();
    if (!type) return std::nullopt;
    return localization.Localize(type->localizationId);
}

}  // namespace Kelvo
