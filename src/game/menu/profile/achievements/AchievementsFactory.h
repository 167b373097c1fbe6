#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo::Achievements {

class Achievement;
class AchievementsManager;

/// Makes the counter of an achievement kind, by the kind key of the "AchievementsConfig" table, through the
/// container.
class AchievementsFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<AchievementsFactory>& type) {
        type.Name("Kelvo::Achievements::AchievementsFactory");
    }
    explicit AchievementsFactory(Engine::Ref<Engine::Container> container = {}) : m_Container(std::move(container)) {}

    /// A counter of that kind, listening already; none for a key that no kind has.
    Engine::Ref<Achievement> Create(std::string_view kind, const std::string& id, int32_t steps,
                                    Engine::Ref<Tarnwick::Core::EventAggregator> events,
                                    Engine::Ref<AchievementsManager> manager) const;
    /// Every kind key, in the order of the table.
    static std::vector<std::string> kinds();

private:
    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo::Achievements
