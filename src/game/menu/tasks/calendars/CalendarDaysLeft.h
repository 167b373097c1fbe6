#pragma once
#include <cstdint>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// A calendar row's days to its final reward: "X days" while some are left, the today part on the final day.
struct CalendarDaysLeft {
    static void Show(int32_t left, Engine::GameObject* xDaysPart, Engine::GameObject* todayPart, Engine::Text* text,
                     const Tarnwick::Core::LocalizationModule* localization);
};

}  // namespace Kelvo
