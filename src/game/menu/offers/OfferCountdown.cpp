#include "game/menu/offers/OfferCountdown.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

bool OfferCountdown::Write(Engine::Text& text, const Tarnwick::Core::LocalizationModule& localization,
                           int32_t remainingSeconds, bool active, bool forced) {
    const int32_t shown = remainingSeconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(remainingSeconds);
    if (shown != m_ShownTime || forced) {
        m_ShownTime = shown;
        text.SetText(localization.LocalizeFormat(
            m_TextId, {Tarnwick::Core::NumberFormatting::FormatTime(remainingSeconds, localization)}));
    }
    if (active) return true;
    text.SetText(localization.Localize(m_ExpiredId));
    return false;
}

}  // namespace Kelvo
