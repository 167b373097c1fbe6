#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"

#include <algorithm>
#include <utility>

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> RaidCurrencyShortcutLocation::GetLocations(
    const RaidManager& raids, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Engine::Ref<GameReward>& specificReward) {
    const auto& data = raids.data();
    if (!data) return {};
    const bool found = std::any_of(data->raids().begin(), data->raids().end(), [&specificReward](const auto& raid) {
        return raid && raid->state() != Raid::State::Claimed && raid->ContainsReward(specificReward);
    });
    if (!found) return {};
    return {Engine::New<RaidCurrencyShortcutLocation>(std::move(localization), unlocks.isRaidsLocked())};
}

RaidCurrencyShortcutLocation::RaidCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                           bool isRaidsLocked)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {RAIDS_OFFSET + (isRaidsLocked ? LOCKED_NUMBER : 0),
                                     "kelvo-menu-shortcuts-raid-icon", &KelvoColors::blueRaid, "ID_Raid"}),
      m_IsRaidsLocked(isRaidsLocked) {}

}  // namespace Kelvo
