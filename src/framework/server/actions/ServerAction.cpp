/*
 * Turns the text of a server reply into a result object and an error, then applies the result. A
 * typed action's OnResponse calls ParseReply, which fills the result and maps its code to an
 * error, and then Settle, which stores the error and runs OnSuccess only when there is none. Text
 * that cannot be read as an envelope is tried as a server failure body instead. Exceptions from
 * parsing and from OnSuccess are caught here and become errors of the action.
 */
#include "framework/server/actions/ServerAction.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/module/SecretMask.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(ServerActionData);
KELVO_REGISTER(ServerCommand);
KELVO_REGISTER(ServerAnalyticsCommand);
KELVO_REGISTER(ServerAction);

namespace {

void LogClientServerError(const DatabaseResultObject& result, const std::string& response) {
    Engine::Log::Error("Client-Server error.\nReason = {} !\n\nFull response for developers = {}", result.error,
                       response);
}

// An empty reference means success. Codes with a case of their own get a fixed error, while
// Unknown and unlisted codes go on to the game's parser after the switch.
Engine::Ref<ServerError> ErrorOfCode(const Engine::Ref<DatabaseResultObject>& result, const std::string& response,
                                     ServerModule& serverModule) {
    using R = DatabaseResult;
    const R code = result->id;
    switch (code) {
        case R::Success:
            return {};
        case R::AccountUsedOnOtherDevice:
            return Engine::New<AccountUsedOnOtherDeviceServerError>("ID_AccountBeingUsedOtherDevice", code);
        case R::BadToken:
            return Engine::New<ServerResultError>("ID_ExpiredOrBadToken", false, code);
        case R::OldClientVersion:
            return Engine::New<OldClientServerError>("ID_PleaseUpdateYourClient", code);
        case R::InAppValidationFailed:
        case R::InAppValidationReceiptAlreadyUsed:
        case R::InAppValidationWrongProductId:
            LogClientServerError(*result, SecretMask::Reply(response));
            return Engine::New<InAppValidationFailed>("ID_InAppValidationFailed", false, code);
        case R::NameAlreadyTaken:
        case R::AllianceNameAlreadyTaken:
            return Engine::New<NameAlreadyTakenServerError>("ID_ThisNameIsAlreadyTaken", code);
        case R::PlayerBanned:
            return Engine::New<PlayerBannedServerError>("", code);
        case R::InAppValidationServerNotResponding:
            // The flag marks the error as one that can be retried, unlike the validation refusals
            // above.
            return Engine::New<ServerSideError>(true);
        case R::Maintenance:
            return Engine::New<MaintenanceServerError>(result, "", code);
        case R::ThroughputException:
            return Engine::New<ServerResultError>("ID_TooManyServerRequests", true, code);
        case R::Unknown:
            break;
    }
    // A reply without an id also ends here, since its code stays Unknown. The game's parser, if
    // there is one, gets the first say, and the general error is used only when it returns
    // nothing.
    LogClientServerError(*result, SecretMask::Reply(response));
    if (IServerErrorParser* parser = serverModule.serverErrorParser())
        if (Engine::Ref<ServerError> parsed = parser->ParseError(result)) return parsed;
    return Engine::New<ServerResultError>("ID_ErrorBetweenClientServer", false, code);
}

}  // namespace

// The return value tells whether the reply was readable, not whether the call succeeded: a reply
// with code 4072 returns true with serverError set, so the caller keeps the result beside the
// error.
bool ServerAction::ParseReply(const std::string& response, ServerModule& serverModule,
                              const Engine::Ref<DatabaseResultObject>& fresh, Engine::Ref<ServerError>& serverError) {
    serverError = {};
    try {
        const Engine::Json json = Engine::Json::Parse(response);
        if (json.IsNull()) {
            serverError = Engine::New<ServerParsingError>(false);
            return false;
        }
        // Both reads are needed. The serializer fills the fields that a class describes, and the
        // envelope describes none of its own, so without ReadEnvelope even {"id":1} would count as
        // Unknown.
        Engine::JsonSerializer::Overwrite(json, *fresh);
        fresh->ReadEnvelope(json);
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        Engine::Log::Exception(e, "ServerAction.ParseResponse");
        serverError = TryParseServerError(response, Engine::New<ServerParsingError>(false));
        return false;
    }
    serverError = ErrorOfCode(fresh, response, serverModule);
    return true;
}

// Readable JSON gives a ServerSideError that takes over the fallback's retry flag; text that
// cannot be read gives the fallback itself.
Engine::Ref<ServerError> ServerAction::TryParseServerError(const std::string& response,
                                                           const Engine::Ref<ServerError>& fallback) {
    try {
        const Engine::Json json = Engine::Json::Parse(response);
        if (json.IsNull()) {
            Engine::Log::Error("{}", fallback->error());
        } else {
            const auto body = Engine::JsonSerializer::Read<ServerErrorObject>(json);
            Engine::Log::Error("{}\n\n{}", body.message, body.path);
        }
        return Engine::New<ServerSideError>(fallback->canRetry());
    } catch (const std::exception&) {
        Engine::Log::Error("Error While parsing ServerErrorObject, its not a valid ServerObject!");
        return fallback;
    }
}

void ServerAction::Settle(Engine::Ref<ServerError> error, bool hasResult) {
    m_Error = std::move(error);
    // A reply that gave no result must not reach OnSuccess, which may rely on one being there.
    if (m_Error || !hasResult) return;
    try {
        OnSuccess();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}", e.what());
        Engine::Log::Exception(e, "ServerAction.OnSuccess");
        // Stored as the action's error, so isSuccess() turns false although the server accepted
        // the call.
        m_Error = Engine::New<ServerError>("ID_ErrorOnClient", false);
    }
}

}  // namespace Tarnwick::Core
