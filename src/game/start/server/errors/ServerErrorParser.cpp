#include "game/start/server/errors/ServerErrorParser.h"

#include "framework/server/module/ServerModule.h"
#include "game/start/server/errors/InfoServerError.h"

namespace Kelvo {

KELVO_REGISTER(ServerErrorParser);

using Tarnwick::Core::DatabaseResult;
using Tarnwick::Core::DatabaseResultObject;
using Tarnwick::Core::ServerError;

Engine::Task<> ServerErrorParser::InitAsync() {
    m_ServerModule->SetServerErrorParser(this);
    return Engine::CompletedTask();
}

void ServerErrorParser::OnDestroy() {
    // The module keeps a plain pointer and outlives the scene that holds this parser.
    if (m_ServerModule && m_ServerModule->serverErrorParser() == this) m_ServerModule->SetServerErrorParser(nullptr);
}

Engine::Ref<ServerError> ServerErrorParser::ParseError(const Engine::Ref<DatabaseResultObject>& result) {
    switch (static_cast<int32_t>(result->id)) {
        case 4093:
            return Engine::New<PlayerDoesntExists>().As<ServerError>();
        case 4100:
        case 4143:
        case 4144:
            return Engine::New<AlreadyInAllianceServerError>(*result).As<ServerError>();
        case 4103:
            return Engine::New<KickedOutOfAllianceServerError>().As<ServerError>();
        case 4104:
            return Engine::New<AllianceRankNotHighEnoughServerError>().As<ServerError>();
        case 4105:
        case 4106:
        case 4132:
            return Engine::New<AllianceInputServerError>().As<ServerError>();
        case 4110:
            return Engine::New<AllianceIsFullServerError>().As<ServerError>();
        case 4112:
        case 4120:
            return Engine::New<OtherPlayerNotInAllianceServerError>().As<ServerError>();
        case 4114:
            return Engine::New<AllianceJoinRequestLockedServerError>().As<ServerError>();
        case 4122:
            return Engine::New<AllianceTooManyOfficersServerError>().As<ServerError>();
        case 4123:
            return Engine::New<AllianceTooManyDeputiesServerError>().As<ServerError>();
        case 4145:
            return Engine::New<AlreadyInAllianceDuringAcceptRequestServerError>().As<ServerError>();
        case 4203:
        case 4205:
        case 4206:
        case 4207:
        case 4208:
            return Engine::New<GiftCode::WrongGiftCodeServerError>(false, result->id).As<ServerError>();
        default:
            return {};
    }
}

}  // namespace Kelvo
