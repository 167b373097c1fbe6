/*
 * Writes a countdown into a text only when the number to be shown differs from the last one, which
 * spares formatting and layout on most ticks. WriteBeside builds on the result of Write to centre
 * an icon with the new text.
 */
#include "game/menu/chrome/CountdownText.h"

#include <algorithm>
#include <span>

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"

namespace Kelvo {

bool CountdownText::Write(Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization, int32_t seconds,
                          bool forced, std::string_view textId, const std::vector<std::string>& more) {
    // Divides by the unit that matters at this distance. With minutes as the unit, 7384 seconds
    // give 123, and the line stays as it is until 7379 seconds give 122.
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (!forced && shown == m_ShownTime) return false;
    // Remembered even when there is no text to write to, so a text that arrives later needs a
    // forced call to show the same value.
    m_ShownTime = shown;
    if (!text || !localization) return false;
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization);
    // The formatted time is the first argument of the localized format, and the extra ones follow
    // in their order.
    std::vector<Tarnwick::Core::FormatArg> arguments{time};
    arguments.insert(arguments.end(), more.begin(), more.end());
    text->SetText(localization->LocalizeFormat(textId, std::span<const Tarnwick::Core::FormatArg>(arguments)));
    return true;
}

void CountdownText::WriteBeside(Engine::Image* icon, Engine::Text* text,
                                const Tarnwick::Core::LocalizationModule* localization, int32_t seconds, bool forced,
                                std::string_view textId) {
    // The pair is centred again only after a write, because only then can the width of the text
    // have changed. A true result also means that the text is not null.
    if (Write(text, localization, seconds, forced, textId) && icon)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*icon, *text, text->text(), 12);
}

int32_t CountdownText::Clamp(int64_t seconds) {
    // Values beyond 32 bits stop at the limit instead of wrapping: 3000000000 becomes 2147483647,
    // not a negative time.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

}  // namespace Kelvo
