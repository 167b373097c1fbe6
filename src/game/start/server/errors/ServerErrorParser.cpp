#include "game/start/server/errors/ServerErrorParser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drive/Monkey.h"
#include "framework/server/module/ServerModule.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

KELVO_REGISTER(ServerErrorParser);

using Tarnwick::Core::DatabaseResultObject;
using Tarnwick::Core::ServerError;

namespace {

using MakeError = Engine::Ref<ServerError> (*)(const DatabaseResultObject& result);

template <class Error>
Engine::Ref<ServerError> Make(const DatabaseResultObject&) {
    return Engine::New<Error>().template As<ServerError>();
}

Engine::Ref<ServerError> MakeAlreadyInAlliance(const DatabaseResultObject& result) {
    return Engine::New<AlreadyInAllianceServerError>(result).As<ServerError>();
}

Engine::Ref<ServerError> MakeWrongGiftCode(const DatabaseResultObject& result) {
    return Engine::New<GiftCode::WrongGiftCodeServerError>(false, result.id).As<ServerError>();
}

struct HandledCodes {
    std::vector<int32_t> codes;
    MakeError make;
};

const std::vector<HandledCodes> kHandled = {
    {{4093}, Make<PlayerDoesntExists>},
    {{4100, 4143, 4144}, MakeAlreadyInAlliance},
    {{4103}, Make<KickedOutOfAllianceServerError>},
    {{4104}, Make<AllianceRankNotHighEnoughServerError>},
    {{4105, 4106, 4132}, Make<AllianceInputServerError>},
    {{4110}, Make<AllianceIsFullServerError>},
    {{4112, 4120}, Make<OtherPlayerNotInAllianceServerError>},
    {{4114}, Make<AllianceJoinRequestLockedServerError>},
    {{4122}, Make<AllianceTooManyOfficersServerError>},
    {{4123}, Make<AllianceTooManyDeputiesServerError>},
    {{4145}, Make<AlreadyInAllianceDuringAcceptRequestServerError>},
    {{4203, 4205, 4206, 4207, 4208}, MakeWrongGiftCode},
};

// The framework logs every reply whose code it does not know before it asks this parser. The codes handled here
// end in the game's own dialog, so a restless child who meets them (an alliance that took his application a moment
// ago) has not found a fault; any other code's line still fails the run.
const bool g_HandledCodesAllowed = [] {
    for (const HandledCodes& handled : kHandled)
        for (int32_t code : handled.codes)
            for (const char* after : {",", "}"})
                Engine::Monkey::Allow("Full response for developers = {\"id\":" + std::to_string(code) + after);
    return true;
}();

}  // namespace

Engine::Task<> ServerErrorParser::InitAsync() {
    m_ServerModule->SetServerErrorParser(this);
    return Engine::CompletedTask();
}

void ServerErrorParser::OnDestroy() {
    // The module keeps a plain pointer and outlives the scene that holds this parser.
    if (m_ServerModule && m_ServerModule->serverErrorParser() == this) m_ServerModule->SetServerErrorParser(nullptr);
}

Engine::Ref<ServerError> ServerErrorParser::ParseError(const Engine::Ref<DatabaseResultObject>& result) {
    const auto code = static_cast<int32_t>(result->id);
    for (const HandledCodes& handled : kHandled)
        if (std::ranges::find(handled.codes, code) != handled.codes.end()) return handled.make(*result);
    return {};
}

}  // namespace Kelvo
