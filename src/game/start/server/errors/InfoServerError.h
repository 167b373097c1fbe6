#pragma once
#include <string>

#include "framework/server/errors/ServerError.h"

namespace Kelvo {

/// A refusal that the screens show as information: the framework publishes it instead of opening its retry
/// dialog, and each screen picks its text by the error's class.
class InfoServerError : public Tarnwick::Core::ServerError {
public:
    static void Describe(Engine::Type<InfoServerError>& type) {
        type.Name("Kelvo::InfoServerError").Base<Tarnwick::Core::ServerError>();
    }
    InfoServerError() = default;
    InfoServerError(std::string messageId, bool canRetry) : ServerError(std::move(messageId), canRetry) {}
    bool isInfoError() const override { return true; }
};

/// Declares an information error whose class alone tells the case; it brings no text of its own.
#define KELVO_INFO_SERVER_ERROR(Class)                                                                           \
    class Class final : public InfoServerError {                                                                 \
    public:                                                                                                      \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<InfoServerError>(); } \
        explicit Class(bool canRetry = false) : InfoServerError("", canRetry) {}                                 \
    }

KELVO_INFO_SERVER_ERROR(PlayerDoesntExists);
KELVO_INFO_SERVER_ERROR(AlreadyInAllianceDuringAcceptRequestServerError);
KELVO_INFO_SERVER_ERROR(KickedOutOfAllianceServerError);
KELVO_INFO_SERVER_ERROR(AllianceRankNotHighEnoughServerError);
KELVO_INFO_SERVER_ERROR(AllianceInputServerError);
KELVO_INFO_SERVER_ERROR(AllianceIsFullServerError);
KELVO_INFO_SERVER_ERROR(OtherPlayerNotInAllianceServerError);
KELVO_INFO_SERVER_ERROR(AllianceJoinRequestLockedServerError);
KELVO_INFO_SERVER_ERROR(AllianceTooManyOfficersServerError);
KELVO_INFO_SERVER_ERROR(AllianceTooManyDeputiesServerError);

#undef KELVO_INFO_SERVER_ERROR

/// The player already belongs to an alliance; the screens name it in their message.
class AlreadyInAllianceServerError final : public InfoServerError {
public:
    static void Describe(Engine::Type<AlreadyInAllianceServerError>& type) {
        type.Name("Kelvo::AlreadyInAllianceServerError").Base<InfoServerError>();
    }
    AlreadyInAllianceServerError() : InfoServerError("ID_AlreadyInAlliance", false) {}
    /// Takes the alliance's name from the reply's data; a reply without it gives an empty name and an error line.
    explicit AlreadyInAllianceServerError(const Tarnwick::Core::DatabaseResultObject& reply);

    std::string allianceName;
};

namespace GiftCode {

/// A gift code was refused; the code says why.
class WrongGiftCodeServerError final : public InfoServerError {
public:
    static void Describe(Engine::Type<WrongGiftCodeServerError>& type) {
        type.Name("Kelvo::GiftCode::WrongGiftCodeServerError").Base<InfoServerError>();
    }
    WrongGiftCodeServerError() = default;
    WrongGiftCodeServerError(bool canRetry, Tarnwick::Core::DatabaseResult errorId)
        : InfoServerError("", canRetry), errorId(errorId) {}

    Tarnwick::Core::DatabaseResult errorId = Tarnwick::Core::DatabaseResult::Unknown;
};

}  // namespace GiftCode
}  // namespace Kelvo
