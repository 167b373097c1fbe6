#pragma once
#include <string>

#include "framework/server/actions/ServerAction.h"

namespace Tarnwick::Core {

/// The reply of a sign-in: the session token, which is for the caller and never logged.
class SessionTokenResult : public DatabaseResultObject {
public:
    static void Describe(Engine::Type<SessionTokenResult>& type) {
        type.Name("Tarnwick::Core::SessionTokenResult")
            .Base<DatabaseResultObject>()
            .Field("token", &SessionTokenResult::token);
    }
    std::string token;
};

/// Signs in an existing player with the account service's identity token.
class LoginServerAction : public ServerActionOf<SessionTokenResult> {
public:
    static void Describe(Engine::Type<LoginServerAction>& type) {
        type.Name("Tarnwick::Core::LoginServerAction").Base<ServerAction>();
    }
    using LoginServerResult = SessionTokenResult;
    LoginServerAction() = default;
    explicit LoginServerAction(std::string firebaseToken) { postData["firebaseToken"] = std::move(firebaseToken); }

    std::string id() const override { return "login"; }
    bool sendBuffer() const override { return false; }
    void OnSuccess() override;
};

/// Registers a new player, or signs in the one the identity already has, in one step.
class RegisterOrLoginServerAction : public ServerActionOf<SessionTokenResult> {
public:
    static void Describe(Engine::Type<RegisterOrLoginServerAction>& type) {
        type.Name("Tarnwick::Core::RegisterOrLoginServerAction").Base<ServerAction>();
    }
    using RegisterOrLoginServerResult = SessionTokenResult;
    RegisterOrLoginServerAction() = default;
    RegisterOrLoginServerAction(std::string firebaseToken, std::string registerLanguage);

    std::string id() const override { return "registerorlogin"; }
    bool sendBuffer() const override { return false; }
    void OnSuccess() override;
};

}  // namespace Tarnwick::Core
