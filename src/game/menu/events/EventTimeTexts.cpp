/*
 * Gives the event windows one shared rule for what a countdown measures, how it reads and how a
 * title is coloured. A window takes the seconds from StateSeconds and passes them on to ShownValue
 * or StateText. The methods keep no state of their own.
 */
#include "game/menu/events/EventTimeTexts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/SecondaryEventCyclePreset.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

using RegularEvents::State;
using Tarnwick::Core::NumberFormatting;

int32_t EventTimeTexts::StateSeconds(const RegularEvents::RegularEvent& event) {
    const State state = event.currentState();
    if (state == State::Ended || state == State::Expired) return -1;
    return state == State::Coming ? event.secondsTillStart() : event.secondsTillEnd();
}

int32_t EventTimeTexts::ShownValue(int32_t seconds) {
    // Integer division drops the rest, so the value holds still for a whole unit: with a unit of
    // 60, 7265 and 7260 both give 121, and 7259 gives 120.
    return seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
}

std::string EventTimeTexts::StateText(const Tarnwick::Core::LocalizationModule& localization, State state,
                                      int32_t seconds) {
    // The state is checked before the seconds are used, so the -1 that StateSeconds returns for
    // such an event is never formatted as a duration.
    if (state == State::Ended || state == State::Expired)
        return localization.LocalizeFormat("ID_EventIsOver", {KelvoColors::redEventString()});
    const std::string duration = NumberFormatting::FormatTime(seconds, localization);
    if (state == State::Coming)
        return localization.LocalizeFormat("ID_EventStartsInX", {KelvoColors::yellowString(), duration});
    // 3600 seconds are still yellow; 3599 is the first value in red.
    return localization.LocalizeFormat(
        "ID_EventEndsInX", {seconds > 3599 ? KelvoColors::yellowString() : KelvoColors::redEventString(), duration});
}

void EventTimeTexts::ColorTitle(const RegularEvents::RegularEvent& event, Engine::Text* title, Engine::Image* glow) {
    // A secondary event takes both colours from the preset of its theme, any other event uses
    // azure. The glow is set to half opacity either way, and a window without a title or a glow
    // may pass null for it.
    if (event.isSecondary()) {
        const auto preset = SecondaryEventCycleGui::GetDefinition(event.theme());
        if (glow) glow->SetColor(preset->regularEventTitleGlowColor.WithAlpha(0.5f));
        if (title) title->SetColor(preset->regularEventTitleColor);
        return;
    }
    if (glow) glow->SetColor(KelvoColors::azure().WithAlpha(0.5f));
    if (title) title->SetColor(KelvoColors::azure());
}

}  // namespace Kelvo
