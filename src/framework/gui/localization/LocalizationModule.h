#pragma once
#include "framework/core/startup/BaseModule.h"

namespace Tarnwick::Core {

/// Languages, translations and fonts of the texts shown to the player.
// TODO(framework): loading and switching languages; windows only hand this module to their texts so far.
class LocalizationModule : public BaseModule {
public:
    static void Describe(Engine::Type<LocalizationModule>& type) {
        type.Name("Tarnwick::Core::LocalizationModule").Base<BaseModule>();
    }
};

}  // namespace Tarnwick::Core
