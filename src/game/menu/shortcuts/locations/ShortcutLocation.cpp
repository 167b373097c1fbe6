/*
 * Holds the card checks and text helper shared by the kinds of shortcut, and the default colours
 * and title they may override.
 */
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(ShortcutLocation);

// Only card rewards are compared, so another kind of reward with the same id does not count. An
// empty list gives false.
bool ShortcutLocation::HoldsCard(const std::vector<Engine::Ref<GameReward>>& rewards, const std::string& cardId) {
    for (const auto& reward : rewards)
        if (const auto card = reward.As<GameRewardCard>(); card && card->param() == cardId) return true;
    return false;
}

bool ShortcutLocation::IsLowCatalyst(const CardInventory& cards, const std::string& cardId) {
    constexpr int32_t kHighestGivenTier = 3;
    // Missing card data or a card of another kind leaves this null, so the tier is read only from
    // a catalyst.
    const auto catalyst = cards.data() ? cards.data()->GetCard(cardId).As<CatalystCard>() : nullptr;
    return catalyst && catalyst->tier() <= kHighestGivenTier;
}

std::string ShortcutLocation::PlaysLeftText(int32_t remaining) {
    using Tarnwick::Core::NumberFormatting;
    // The day's plays are always written against three.
    constexpr int kShownLimit = 3;
    // Two left gives a white 2 followed by /3, and none left a red 0 followed by /3. The count is
    // not capped at the limit.
    const std::string& colour = remaining < 1 ? KelvoColors::redString() : KelvoColors::whiteString();
    return "<color=" + colour + ">" + NumberFormatting::Format(remaining) + "</color>/" +
           NumberFormatting::Format(kShownLimit);
}

Engine::Color ShortcutLocation::glowColor() const { return KelvoColors::azure().WithAlpha(0.5f); }

Engine::Color ShortcutLocation::iconColor() const { return KelvoColors::white(); }

std::optional<std::string> ShortcutLocation::Title(const Tarnwick::Core::LocalizationModule&) const {
    return std::nullopt;
}

}  // namespace Kelvo
