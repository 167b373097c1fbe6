/*
 * Writes the line of time left, skipping calls whose shown value equals the last one written.
 */
#include "game/menu/events/cycles/EventCycleEndTime.h"

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/events/EventTimeTexts.h"

namespace Kelvo {

void EventCycleEndTime::Write(Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization,
                              int32_t seconds, bool forced, std::string_view textId) {
    const int32_t shown = EventTimeTexts::ShownValue(seconds);
    // Only the value is compared, so a changed `textId` or language needs `forced`. The start
    // value -1 lets a first 0 through.
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    if (text && localization)
        text->SetText(localization->LocalizeFormat(
            textId, {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

}  // namespace Kelvo
