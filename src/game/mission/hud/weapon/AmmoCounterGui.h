#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelvo {

class WeaponFireSetup;

/// The ammunition counter of the HUD: "count | magazine", the count coloured azure or green while the magazine
/// holds a reload's bonus rounds.
class AmmoCounterGui : public Engine::Component {
public:
    enum class AmmoColor : int32_t { White = 0, Green = 1, Azure = 2 };

    static void Describe(Engine::Type<AmmoCounterGui>& type);

    /// Follows the setup and writes its present count at once.
    void Initialize(Engine::Ref<WeaponFireSetup> setup);
    void UnhookEvents();

    /// The colour of a count: green beyond the magazine and the success bonus, azure beyond the magazine only.
    static AmmoColor GetColorType(int32_t count, int32_t magazineSize, int32_t successBonus);
    const std::string& text() const;

private:
    void OnAmmoChanged(int32_t current, int32_t max);
    void OnBonusAmmoReceived(int32_t currentAmmo, int32_t ammoBonus);
    void UpdateColor();
    void WriteAmmo();

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<WeaponFireSetup> m_Setup;
    int32_t m_CurrentAmmo = -1;
    AmmoColor m_AmmoColorType = AmmoColor::White;
    std::string m_AmmoColor = "#FFFFFF";
};

}  // namespace Kelvo
