#include "game/liveops/store/KelvoIAPManager.h"

#include "engine/core/Log.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/purchases/IAPModule.h"

namespace Kelvo {

KELVO_REGISTER(KelvoIAPManager);

void KelvoIAPManager::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::IAPModule>> iapModule,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_IAPModule = std::move(iapModule.value);
    m_Localization = std::move(localization.value);
}

void KelvoIAPManager::PreloadSystemFontWithInAppNames(bool force) {
    using InitState = Tarnwick::Core::IAPModule::InitState;
    if (!force && (!m_IAPModule || m_IAPModule->initializationState() != InitState::Success)) return;
    Engine::Log::Info("#IAP# Preload system font with in-app names");
    if (!m_IAPModule || !m_Localization) return;
    std::string names;
    for (const auto& product : m_IAPModule->products())
        if (product && product->metadata) names += product->metadata->localizedTitle;
    if (!names.empty()) m_Localization->RequestSystemText(names);
}

}  // namespace Kelvo
