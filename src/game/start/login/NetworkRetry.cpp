/*
 * Turns a failure into a wait: it publishes a retriable error, then polls a flag set by the
 * error's `retried` handler, and takes that handler off again once the flag is true.
 */
#include "game/start/login/NetworkRetry.h"

#include <memory>

#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/errors/ServerError.h"

namespace Kelvo {

Engine::Task<> NetworkRetry::WaitAsync(Engine::Object* owner, Engine::Ref<Tarnwick::Core::EventAggregator> bus) {
    auto error = Engine::New<Tarnwick::Core::ServerNetworkError>(true);
    // Shared by the handler and the wait's condition, so neither depends on the other's lifetime.
    auto retried = std::make_shared<bool>(false);
    error->retried.Add(owner, [retried] { *retried = true; });
    bus->Publish(error);
    co_await Engine::Wait::Until([retried] { return *retried; });
    error->retried.RemoveAll(owner);
}

}  // namespace Kelvo
