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

class DailyTask;

/// Makes the daily task kind that a server type names, through the container that supplies its services.
class DailyTasksFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyTasksFactory>& type) { type.Name("Kelvo::DailyTasksFactory"); }
    explicit DailyTasksFactory(Engine::Ref<Engine::Container> container = {}) : m_Container(std::move(container)) {}

    /// A new task of that kind, or none, with an error line, for a type no kind has.
    Engine::Ref<DailyTask> Create(std::string_view taskType) const;
    /// Every type a kind answers to, in the order of the table.
    static std::vector<std::string> types();

private:
    Engine::Ref<Engine::Container> m_Container;
};

}  // namespace Kelvo
