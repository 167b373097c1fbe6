#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

/// A network failure that the player can only retry: it is published as a retriable network error, which the
/// menu shell shows, and the wait ends when the player retries.
class NetworkRetry {
public:
    /// Bound to `owner`: it ends, cancelled, if the owner goes first.
    static Engine::Task<> WaitAsync(Engine::Object* owner, Engine::Ref<Tarnwick::Core::EventAggregator> bus);
};

}  // namespace Kelvo
