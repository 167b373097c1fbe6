/*
 * Turns an end time into a countdown text and rewrites it only when the shown value would change,
 * so Draw can be called on each update at little cost.
 */
#include "game/menu/widgets/sales/SaleCountdown.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

int64_t SaleCountdown::SecondsLeft(int64_t endTimestamp, const PlayerManager* playerManager) {
    const auto* clock = playerManager ? playerManager->serverTime().get() : nullptr;
    const int64_t now = clock ? static_cast<int64_t>(clock->currentTimeStamp()) : 0;
    // An end time already past gives 0, not a negative count.
    return std::max<int64_t>(0, endTimestamp - now);
}

void SaleCountdown::Draw(Engine::Text* text, std::string_view textId, int64_t endTimestamp,
                         const Tarnwick::Core::LocalizationModule* localization, const PlayerManager* playerManager,
                         bool force) {
    if (!text || !localization) return;
    // Capped before narrowing, since without a clock the whole end time comes through and may not
    // fit an int.
    const int seconds = static_cast<int>(std::min<int64_t>(SecondsLeft(endTimestamp, playerManager), INT32_MAX));
    // With 7265 seconds left and a step of a minute this is 121; it stays so down to 7260 and
    // becomes 120 at 7259, when the text is redrawn.
    const int64_t step = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (!force && step == m_Time) return;
    // Stored only once there is something to draw on, so an early call without text or
    // localization does not use up the first draw.
    m_Time = step;
    text->SetText(
        localization->LocalizeFormat(textId, {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

}  // namespace Kelvo
