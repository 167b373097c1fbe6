#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The outcome of linking a login provider to an account; every value but `Succeeded` is a failure.
enum class LinkingResult : int32_t {
    Succeeded = 0,
    Unknown = 1,
    AlreadyContainsSameProvider = 2,
    CantLoginToService = 3,
    FirebaseException = 4
};
void Describe(Engine::EnumType<LinkingResult>& type);

}  // namespace Tarnwick::Core
