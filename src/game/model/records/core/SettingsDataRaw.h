#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The player's settings that the server keeps.
class SettingsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<SettingsDataRaw>& type) {
        type.Name("Kelvo::SettingsDataRaw").IgnoreCase().Field("logs", &SettingsDataRaw::canSendLogs);
    }

    bool canSendLogs = false;
};

}  // namespace Kelvo
