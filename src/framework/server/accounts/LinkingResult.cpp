#include "framework/server/accounts/LinkingResult.h"

namespace Tarnwick::Core {

void Describe(Engine::EnumType<LinkingResult>& type) {
    type.Value("Succeeded", LinkingResult::Succeeded)
        .Value("Unknown", LinkingResult::Unknown)
        .Value("AlreadyContainsSameProvider", LinkingResult::AlreadyContainsSameProvider)
        .Value("CantLoginToService", LinkingResult::CantLoginToService)
        .Value("FirebaseException", LinkingResult::FirebaseException);
}

}  // namespace Tarnwick::Core
