#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player refused the system's permission to notify.
class NotificationSetupDenied : public Engine::Object {
public:
    static void Describe(Engine::Type<NotificationSetupDenied>& type) { type.Name("Kelvo::NotificationSetupDenied"); }
};

}  // namespace Kelvo
