#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class IAPModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

/// The game's side of the store: what its products are called and, later, how their purchases are granted.
// TODO(shop): the purchase flow and the products' rewards; until then it only names the products to the font.
class KelvoIAPManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<KelvoIAPManager>& type) {
        type.Name("Kelvo::KelvoIAPManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::IAPModule>> iapModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Asks the system font for the glyphs of every product's name in the store's language, so that a menu that
    /// shows them draws at once. Unless forced, nothing happens before the store has started.
    void PreloadSystemFontWithInAppNames(bool force);

private:
    Engine::Ref<Tarnwick::Core::IAPModule> m_IAPModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
