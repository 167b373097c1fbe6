#pragma once
#include "engine/scene/Component.h"
#include "framework/core/events/EventAggregator.h"

namespace Tarnwick::Core {

/// Owns the one event bus of the process; it exists once, on the object of the core project installer.
class Core : public Engine::Component {
public:
    static void Describe(Engine::Type<Core>& type) { type.Name("Tarnwick::Core::Core").Base<Engine::Component>(); }

    const Engine::Ref<EventAggregator>& eventAggregator() const { return m_EventAggregator; }

private:
    Engine::Ref<EventAggregator> m_EventAggregator = Engine::New<EventAggregator>();
};

}  // namespace Tarnwick::Core
