/*
 * Gives a single shortcut for raids as a whole, not one per raid, and only for cards that raids
 * can give. Whether an unclaimed raid holds the card now decides the alpha and the sorting number,
 * not whether the shortcut appears.
 */
#include "game/menu/shortcuts/locations/RaidShortcutLocation.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> RaidShortcutLocation::GetLocations(const RaidManager& raids,
                                                                              const GameModesUnlockManager& unlocks,
                                                                              const CardInventory& cards,
                                                                              const std::string& cardId) {
    const auto card = cards.data() ? cards.data()->GetCard(cardId) : nullptr;
    // An unknown card, or missing card data, ends here with an empty list.
    if (!card || !card->canBeObtainedInRaids()) return {};
    bool hasReward = false;
    // Without raid data hasReward stays false, so the shortcut is still returned, but dimmed.
    if (const auto& data = raids.data())
        hasReward = std::any_of(data->raids().begin(), data->raids().end(), [&cardId](const auto& raid) {
            return raid && raid->state() != Raid::State::Claimed && HoldsCard(raid->rewards(), cardId);
        });
    return {Engine::New<RaidShortcutLocation>(unlocks.isRaidsLocked(), hasReward)};
}

RaidShortcutLocation::RaidShortcutLocation(bool isRaidsLocked, bool hasReward)
    : m_IsRaidsLocked(isRaidsLocked), m_HasReward(hasReward) {
    // The two penalties add up: 67 when unlocked with a reward, 200067 without a reward, 300067
    // when locked with one, and 500067 when locked without one.
    SetSortingNumber(RAIDS_OFFSET + (isRaidsLocked ? LOCKED_NUMBER : 0) + (hasReward ? 0 : NOT_AVAILABLE_NUMBER));
}

Engine::Color RaidShortcutLocation::glowColor() const { return KelvoColors::blueRaid(); }

std::optional<std::string> RaidShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_Raids");
}

}  // namespace Kelvo
