#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Kelvo {

class Objective;

/// Makes the objective kind that a server id names, through a container that binds the objective manager of the
/// owners that ask, so that each objective reports to the manager of its own family.
class ObjectiveFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<ObjectiveFactory>& type) { type.Name("Kelvo::ObjectiveFactory"); }
    explicit ObjectiveFactory(Engine::Ref<Engine::Container> container = {}) : m_Container(std::move(container)) {}

    /// A new objective of that kind, or none, with an error line, for an id no kind has.
    Engine::Ref<Objective> Create(std::string_view objectiveId) const;
    /// Every id a kind answers to, in the order of the table.
    static std::vector<std::string> ids();

private:
    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo
