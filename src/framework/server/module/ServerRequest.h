#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

/// One call of a server action, from its hand-over to the end of its processing.
class ServerRequest final : public Engine::Object {
public:
    enum class Priority { High = 0, Normal = 1 };
    static void Describe(Engine::Type<ServerRequest>& type) { type.Name("Tarnwick::Core::ServerRequest"); }
    ServerRequest() = default;
    explicit ServerRequest(Engine::Ref<ServerAction> action, Priority priority = Priority::Normal)
        : priority(priority), m_ServerAction(std::move(action)) {}

    const Engine::Ref<ServerAction>& serverAction() const { return m_ServerAction; }
    bool isSuccess() const { return m_ServerAction->isSuccess(); }
    float requestStartTime() const { return m_RequestStartTime; }
    void RequestDone() { duration = Now() - m_RequestStartTime; }

    Priority priority = Priority::Normal;
    /// Set when the queue lets the request start; it then stays set.
    bool isQueued = false;
    float successfulStartTime = Now();
    float duration = 0;

private:
    static float Now() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

    Engine::Ref<ServerAction> m_ServerAction;
    float m_RequestStartTime = Now();
};

/// A reply arrived for a request.
class RequestDoneEvent final : public Engine::Object {
public:
    static void Describe(Engine::Type<RequestDoneEvent>& type) { type.Name("Tarnwick::Core::RequestDoneEvent"); }
    RequestDoneEvent() = default;
    explicit RequestDoneEvent(Engine::Ref<ServerRequest> request)
        : requestDuration(request->duration), request(std::move(request)) {}
    float requestDuration = 0;
    Engine::Ref<ServerRequest> request;
};

/// A request is about to be attempted again; 1 for the second attempt.
class RetryTimeoutEvent final : public Engine::Object {
public:
    static void Describe(Engine::Type<RetryTimeoutEvent>& type) { type.Name("Tarnwick::Core::RetryTimeoutEvent"); }
    RetryTimeoutEvent() = default;
    explicit RetryTimeoutEvent(int retryNumber) : retryNumber(retryNumber) {}
    int retryNumber = 0;
};

}  // namespace Tarnwick::Core
