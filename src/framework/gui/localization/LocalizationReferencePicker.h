#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::Core {

class LocalizationModule;

/// Hands the localization module to the `Localize` texts below it that belong to no window.
class LocalizationReferencePicker : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationReferencePicker>& type) {
        type.Name("Tarnwick::Core::LocalizationReferencePicker").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<LocalizationModule> localizationModule);

    Engine::Ref<LocalizationModule> localization;
};

}  // namespace Tarnwick::Core
