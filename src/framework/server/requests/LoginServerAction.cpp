/*
 * Fills the form of the register-or-login request and logs the named result of either sign-in
 * request when it succeeds. The constructor writes every field, so the form is complete once it
 * returns.
 */
#include "framework/server/requests/LoginServerAction.h"

#include "engine/core/Log.h"
#include "framework/server/requests/RequestForm.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SessionTokenResult);
KELVO_REGISTER(LoginServerAction);
KELVO_REGISTER(RegisterOrLoginServerAction);

namespace {

void LogResult(const Engine::Ref<SessionTokenResult>& result) {
    Engine::Log::Info("#Server# DatabaseResult = {}", DatabaseResultName(result->id));
}

}  // namespace

void LoginServerAction::OnSuccess() { LogResult(serverResult()); }

RegisterOrLoginServerAction::RegisterOrLoginServerAction(std::string firebaseToken, std::string registerLanguage) {
    postData["password"] = ServerRequestsSettings::Current().registrationPass;
    postData["firebaseToken"] = std::move(firebaseToken);
    RequestForm::AddDeviceFields(postData);
    // The caller's language goes beside the system language that AddDeviceFields wrote under
    // "locale"; neither replaces the other.
    postData["language"] = std::move(registerLanguage);
    RequestForm::AddLocaleAndRegion(postData);
}

void RegisterOrLoginServerAction::OnSuccess() { LogResult(serverResult()); }

}  // namespace Tarnwick::Core
