/*
 * Writes a pack's remaining time into a text and remembers what it wrote, so that a per-frame Tick
 * can skip writes that would change nothing visible. Show decides whether the pack is timed and
 * forces the first write; Tick then goes through Write until the time runs out, after which it
 * takes a new Show or a direct Write to change the text.
 */
#include "game/menu/tasks/operations/OperationEndTime.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

void OperationEndTime::Show(const OperationPack& pack, Engine::Text* text,
                            const Tarnwick::Core::LocalizationModule* localization) {
    m_HasTime = pack.isTimeLimited();
    if (m_HasTime) return Write(pack.remainingSeconds(), true, text, localization);
    m_HasExpired = false;
    if (text) text->SetText("");
}

void OperationEndTime::Write(int64_t seconds, bool forced, Engine::Text* text,
                             const Tarnwick::Core::LocalizationModule* localization) {
    // Any overdue value becomes -1, and a very large one is cut to the int range.
    const auto clamped = static_cast<int>(std::clamp<int64_t>(seconds, -1, std::numeric_limits<int>::max()));
    const int unit = std::max(1, Tarnwick::Core::TimeTools::GetRelevantSeconds(std::max(clamped, 1)));
    // Compares whole units with the last written value, not the last tick: with a unit of 60, 125
    // written and 121 left both give 2 and nothing happens, while 119 gives 1 and is written. A
    // remembered -1 matches nothing, so the text is written.
    if (!forced && m_ShownSeconds >= 0 && m_ShownSeconds / unit == clamped / unit) return;
    m_ShownSeconds = clamped;
    m_HasExpired = clamped < 1;
    if (!text) return;
    if (!localization) return text->SetText(m_HasExpired ? "ID_Expired" : "ID_OperationEndsIn");
    if (m_HasExpired) return text->SetText(localization->Localize("ID_Expired"));
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(clamped, *localization);
    text->SetText(localization->LocalizeFormat("ID_OperationEndsIn", {KelvoColors::goldOperationString(), time}));
}

void OperationEndTime::Tick(const OperationPack& pack, Engine::Text* text,
                            const Tarnwick::Core::LocalizationModule* localization) {
    if (m_HasTime && !m_HasExpired) Write(pack.remainingSeconds(), false, text, localization);
}

}  // namespace Kelvo
