#pragma once
#include <cstdint>
#include <string>

#include "game/liveops/events/EventState.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace RegularEvents {
class RegularEvent;
}

/// The countdowns and title looks that the events' windows share.
class EventTimeTexts {
public:
    /// The seconds a state countdown shows: till the start while coming, -1 once over, else till the end.
    static int32_t StateSeconds(const RegularEvents::RegularEvent& event);
    /// What a countdown of `seconds` shows: it changes each second in the last hour, each minute in the last day
    /// and each hour before.
    static int32_t ShownValue(int32_t seconds);
    /// "starts in", "ends in" (red in the last hour) or "is over".
    static std::string StateText(const Tarnwick::Core::LocalizationModule& localization, RegularEvents::State state,
                                 int32_t seconds);
    /// The event's name in its cycle's colours, over its glow.
    static void ColorTitle(const RegularEvents::RegularEvent& event, Engine::Text* title, Engine::Image* glow);
};

}  // namespace Kelvo
