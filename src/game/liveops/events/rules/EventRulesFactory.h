#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Container;
}

namespace Kelvo::RegularEvents {

class EventRule;

/// Makes the rule kind that a rule id names, through the container that supplies its services. Ids are compared
/// exactly.
class EventRulesFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<EventRulesFactory>& type) {
        type.Name("Kelvo::RegularEvents::EventRulesFactory");
    }
    explicit EventRulesFactory(Engine::Ref<Engine::Container> container = {}) : m_Container(std::move(container)) {}

    /// A new, uninitialised rule; none, with an error line, for an id no kind has.
    Engine::Ref<EventRule> Create(const std::string& eventRuleType) const;
    /// Every id a kind answers to, in the order of the table.
    static std::vector<std::string> ids();

private:
    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo::RegularEvents
