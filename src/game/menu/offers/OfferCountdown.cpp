/*
 * Turns an offer's remaining seconds into its countdown label and tells the caller whether the
 * offer still runs. The second Write builds on the first and then lays the clock icon out beside
 * the new text. m_ShownTime, kept between calls, lets a call from every frame skip formatting
 * while the visible value stands still.
 */
#include "game/menu/offers/OfferCountdown.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"

namespace Kelvo {

bool OfferCountdown::Write(Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization,
                           int32_t remainingSeconds, bool active, bool forced) {
    // Whole division drops what the label would not show: with a unit of 60, 7325 and 7321 both
    // give 122, so nothing is rewritten until 7319 gives 121.
    const int32_t shown = remainingSeconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(remainingSeconds);
    if (shown != m_ShownTime || forced) {
        m_ShownTime = shown;
        text.SetText(localization.LocalizeFormat(
            m_TextId, {Tarnwick::Core::NumberFormatting::FormatTime(remainingSeconds, localization)}));
    }
    // An ended offer gets the expired text whatever the time says, over anything written above.
    if (active) return true;
    text.SetText(localization.Localize(m_ExpiredId));
    return false;
}

bool OfferCountdown::Write(Engine::Text& text, Engine::Image* icon,
                           const Tarnwick::Core::LocalizationModule& localization, int32_t remainingSeconds,
                           bool active, bool forced) {
    const bool running = Write(text, localization, remainingSeconds, active, forced);
    if (icon) Tarnwick::Core::GuiTools::CenterIconAndAmount(*icon, text, text.text(), 15, 0);
    return running;
}

}  // namespace Kelvo
