#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Kelvo {

class WeaponController;

/// A way the player's weapon behaves while switched on, usually by the HUD's zoom button: a component of the
/// weapon template, at most one a weapon, found and started by the weapon's controller.
class WeaponEffectBase : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponEffectBase>& type) {
        type.Name("Kelvo::WeaponEffectBase").Base<Engine::Component>();
    }

    virtual bool effectRunning() const { return m_EffectRunning; }
    virtual void Initialize(Engine::Ref<WeaponController> controller) { m_WeaponController = std::move(controller); }
    virtual void StartEffect() { EffectStateChange(true); }
    virtual void EndEffect() { EffectStateChange(false); }
    void EffectStateChange(bool running) {
        m_EffectRunning = running;
        EffectStateChanged.Raise();
    }
    const Engine::Ref<WeaponController>& weaponController() const { return m_WeaponController; }

    Engine::Event<> EffectStateChanged;

protected:
    Engine::Ref<WeaponController> m_WeaponController;
    bool m_EffectRunning = false;
};

}  // namespace Kelvo
