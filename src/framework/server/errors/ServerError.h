/*
 * Server failures travel as objects that an action carries and the server module publishes. Unless
 * `isInfoError` says otherwise, the module then suspends the request until `Retry` or `Cancel`
 * raises the matching event. The two flags are independent: `isInfoError` decides whether the
 * request waits, `canRetry` whether `Retry` has any effect. Network, parsing and server-side
 * errors bring a fixed translation id, while those derived from `ServerResultError` also keep the
 * result code they stand for.
 */
#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/actions/DatabaseResultObject.h"

namespace Tarnwick::Core {

/// A failed server call as a value: the text the user sees, and whether `Retry` may resume the waiting request.
class ServerError : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerError>& type) { type.Name("Tarnwick::Core::ServerError"); }
    ServerError() = default;
    ServerError(std::string error, bool canRetry) : m_Error(std::move(error)), m_CanRetry(canRetry) {}

    /// A translation id; empty for errors that bring their own screen.
    const std::string& error() const { return m_Error; }
    bool canRetry() const { return m_CanRetry; }
    /// An information error is published and ends its request; it never waits for the user.
    virtual bool isInfoError() const { return false; }

    // Raises `retried` only when `canRetry` holds; otherwise it just logs.
    void Retry();
    // Has no condition, so even an error that cannot be retried can release its request.
    void Cancel() { canceled.Raise(); }

    // `ServerModule::RetryAsync` listens to both events. Until one is raised, the request stays
    // suspended and, still queued as started, keeps normal requests from starting.
    Engine::Event<> retried;
    Engine::Event<> canceled;

private:
    std::string m_Error;
    // Fixed at construction; a default-constructed error cannot be retried.
    bool m_CanRetry = false;
};

// Retryable by default. The module creates it when a transfer fails and when a request is dropped
// from the queue unsent.
class ServerNetworkError : public ServerError {
public:
    static void Describe(Engine::Type<ServerNetworkError>& type) {
        type.Name("Tarnwick::Core::ServerNetworkError").Base<ServerError>();
    }
    explicit ServerNetworkError(bool canRetry = true) : ServerError("ID_UnableToConnectToServer", canRetry) {}
};

// With the default argument the request can only be cancelled: it still waits, because this is no
// information error, but `Retry` is refused.
class ServerParsingError : public ServerError {
public:
    static void Describe(Engine::Type<ServerParsingError>& type) {
        type.Name("Tarnwick::Core::ServerParsingError").Base<ServerError>();
    }
    explicit ServerParsingError(bool canRetry = false) : ServerError("ID_ParsingError", canRetry) {}
};

// Behaves like the parsing error by default, so a caller that wants a retry must pass `true`.
class ServerSideError : public ServerError {
public:
    static void Describe(Engine::Type<ServerSideError>& type) {
        type.Name("Tarnwick::Core::ServerSideError").Base<ServerError>();
    }
    explicit ServerSideError(bool canRetry = false) : ServerError("ID_ErrorOnServer", canRetry) {}
};

/// An error that a result code of the envelope stands for.
class ServerResultError : public ServerError {
public:
    static void Describe(Engine::Type<ServerResultError>& type) {
        type.Name("Tarnwick::Core::ServerResultError").Base<ServerError>();
    }
    ServerResultError() = default;
    ServerResultError(std::string error, bool canRetry, DatabaseResult result)
        : ServerError(std::move(error), canRetry), m_Result(result) {}
    DatabaseResult result() const { return m_Result; }

private:
    // Stays `Unknown` when the default constructor is used.
    DatabaseResult m_Result = DatabaseResult::Unknown;
};

// The constructor rules out a retry, yet the error is not an information error, so its request
// waits until `Cancel`.
class AccountUsedOnOtherDeviceServerError : public ServerResultError {
public:
    static void Describe(Engine::Type<AccountUsedOnOtherDeviceServerError>& type) {
        type.Name("Tarnwick::Core::AccountUsedOnOtherDeviceServerError").Base<ServerResultError>();
    }
    AccountUsedOnOtherDeviceServerError() = default;
    AccountUsedOnOtherDeviceServerError(std::string text, DatabaseResult result)
        : ServerResultError(std::move(text), false, result) {}
};

// Leaves the choice of retrying to whoever creates it, where the other result errors derived here
// fix it to `false`.
class InAppValidationFailed : public ServerResultError {
public:
    static void Describe(Engine::Type<InAppValidationFailed>& type) {
        type.Name("Tarnwick::Core::InAppValidationFailed").Base<ServerResultError>();
    }
    InAppValidationFailed() = default;
    InAppValidationFailed(std::string error, bool canRetry, DatabaseResult result)
        : ServerResultError(std::move(error), canRetry, result) {}
};

// Ends its request through `Cancel` alone, as it is neither retryable nor an information error.
class OldClientServerError final : public ServerResultError {
public:
    static void Describe(Engine::Type<OldClientServerError>& type) {
        type.Name("Tarnwick::Core::OldClientServerError").Base<ServerResultError>();
    }
    OldClientServerError() = default;
    OldClientServerError(std::string text, DatabaseResult result) : ServerResultError(std::move(text), false, result) {}
};

// Being an information error, it is published once and the request ends at once, with the error
// still set on its action.
class NameAlreadyTakenServerError final : public ServerResultError {
public:
    static void Describe(Engine::Type<NameAlreadyTakenServerError>& type) {
        type.Name("Tarnwick::Core::NameAlreadyTakenServerError").Base<ServerResultError>();
    }
    NameAlreadyTakenServerError() = default;
    NameAlreadyTakenServerError(std::string text, DatabaseResult result)
        : ServerResultError(std::move(text), false, result) {}
    bool isInfoError() const override { return true; }
};

// Does not wait for the user either, so a ban does not hold up the queue.
class PlayerBannedServerError final : public ServerResultError {
public:
    static void Describe(Engine::Type<PlayerBannedServerError>& type) {
        type.Name("Tarnwick::Core::PlayerBannedServerError").Base<ServerResultError>();
    }
    PlayerBannedServerError() = default;
    PlayerBannedServerError(std::string text, DatabaseResult result)
        : ServerResultError(std::move(text), false, result) {}
    bool isInfoError() const override { return true; }
};

/// The server is closed for maintenance; its details stand in the envelope's `data`.
class MaintenanceServerError final : public ServerResultError {
public:
    static void Describe(Engine::Type<MaintenanceServerError>& type) {
        type.Name("Tarnwick::Core::MaintenanceServerError").Base<ServerResultError>();
    }
    MaintenanceServerError() = default;
    // Keeps the whole envelope, so that the map which `data` refers to stays alive with this
    // error.
    MaintenanceServerError(Engine::Ref<DatabaseResultObject> envelope, std::string text, DatabaseResult result)
        : ServerResultError(std::move(text), false, result), m_Result(std::move(envelope)) {}
    bool isInfoError() const override { return true; }
    /// Empty when the envelope brought no `data`.
    const Engine::OrderedMap<std::string, std::string>& data() const;

private:
    // Hides the base's member of the same name: this one is the envelope, while `result()` still
    // returns the base's code.
    Engine::Ref<DatabaseResultObject> m_Result;
};

/// Maps the result codes that only the game knows.
class IServerErrorParser {
public:
    virtual ~IServerErrorParser() = default;
    // The module holds its parser by raw pointer, so the implementation must outlive its use
    // there.
    virtual Engine::Ref<ServerError> ParseError(const Engine::Ref<DatabaseResultObject>& result) = 0;
};

}  // namespace Tarnwick::Core
