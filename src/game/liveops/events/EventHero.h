#pragma once
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class Hero;
}

namespace Kelvo::RegularEvents {

class EventRule;
class RegularEvent;

/// A hero that running events favour in one game mode, with each event and rule through which it is favoured.
struct EventHero {
    Engine::Ref<Hero> hero;
    std::vector<std::pair<Engine::Weak<RegularEvent>, Engine::Weak<EventRule>>> eventData;
};

}  // namespace Kelvo::RegularEvents
