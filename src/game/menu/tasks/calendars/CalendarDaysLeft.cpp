/*
 * Switches a calendar row between its two parts and writes the count.
 */
#include "game/menu/tasks/calendars/CalendarDaysLeft.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

void CalendarDaysLeft::Show(int32_t left, Engine::GameObject* xDaysPart, Engine::GameObject* todayPart,
                            Engine::Text* text, const Tarnwick::Core::LocalizationModule* localization) {
    if (xDaysPart) xDaysPart->SetActive(left > 0);
    if (todayPart) todayPart->SetActive(left == 0);
    // A negative count hides both parts, and neither it nor zero touches the text.
    if (left <= 0 || !text) return;
    const std::string number = Tarnwick::Core::NumberFormatting::Format(left);
    // 1 takes the singular text, 2 and more the plural.
    const char* id = left == 1 ? "ID_OneDay" : "ID_XDays";
    text->SetText(localization ? localization->LocalizeFormat(id, {number}) : number);
}

}  // namespace Kelvo
