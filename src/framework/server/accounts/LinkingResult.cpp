#include "framework/server/accounts/LinkingResult.h"

namespace Tarnwick::Core {

void Describe(Engine::EnumType<LinkingResult>& type) {
    KELVO_ENUM_VALUES(type, LinkingResult, Succeeded, Unknown, AlreadyContainsSameProvider, CantLoginToService,
                      FirebaseException);
}

}  // namespace Tarnwick::Core
