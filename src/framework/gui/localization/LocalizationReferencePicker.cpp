/*
 * Registers the component with the engine and takes over the injected localization module, keeping
 * it in a public field for others.
 */
#include "framework/gui/localization/LocalizationReferencePicker.h"

#include "framework/gui/localization/LocalizationModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(LocalizationReferencePicker);

void LocalizationReferencePicker::Construct(Engine::Ref<LocalizationModule> localizationModule) {
    localization = std::move(localizationModule);
}

}  // namespace Tarnwick::Core
