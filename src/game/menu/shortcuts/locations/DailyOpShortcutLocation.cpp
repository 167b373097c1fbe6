/*
 * Finds the daily ops that reward a given card and supplies the colour, numeral, wins text and
 * title for each one's button. The state is worked out once in GetLocations and handed to the
 * constructor, which also builds it into the sorting number. The wins left are instead read from
 * the manager each time the text is asked for.
 */
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> DailyOpShortcutLocation::GetLocations(
    const Engine::Ref<DailyOpsManager>& dailyOps, const GameModesUnlockManager& unlocks, const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    for (const auto& dailyOp : dailyOps->dailyOps()) {
        if (!dailyOp || !dailyOp->ContainCardReward(cardId)) continue;
        // The mode lock is tested first, so an op that is available while the whole mode is locked
        // still counts as ModeLocked.
        const auto state = unlocks.isDailyOpsLocked() ? DailyOpShortcutState::ModeLocked
                           : dailyOp->isAvailable()   ? DailyOpShortcutState::Available
                                                      : DailyOpShortcutState::Inactive;
        locations.push_back(Engine::New<DailyOpShortcutLocation>(dailyOps, dailyOp, state));
    }
    return locations;
}

DailyOpShortcutLocation::DailyOpShortcutLocation(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                                 Engine::Ref<DailyOpMission> dailyOp, DailyOpShortcutState state)
    : m_DailyOpsManager(std::move(dailyOpsManager)), m_DailyOp(std::move(dailyOp)), m_State(state) {
    // Reads m_DailyOp because the parameter has already been moved from. Each element spans ten
    // numbers: element value 3 with op number 2 gives 32, or 300032 when the op is inactive or the
    // mode locked.
    SetSortingNumber(10 * static_cast<int32_t>(m_DailyOp->element()) + m_DailyOp->dailyOpNumber() +
                     (state == DailyOpShortcutState::Available ? 0 : LOCKED_NUMBER));
}

Engine::Color DailyOpShortcutLocation::glowColor() const { return ElementTypeGui::GetColor(m_DailyOp->element()); }

std::string DailyOpShortcutLocation::iconText() const {
    return Tarnwick::Core::NumberFormatting::FormatRoman(m_DailyOp->dailyOpNumber());
}

std::string DailyOpShortcutLocation::amountText() const {
    const auto& data = m_DailyOpsManager->data();
    // With no data the count falls back to 0, which PlaysLeftText writes in red.
    return PlaysLeftText(data ? data->GetRemainingWins(m_DailyOp->element()) : 0);
}

std::optional<std::string> DailyOpShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_DailyOps");
}

}  // namespace Kelvo
