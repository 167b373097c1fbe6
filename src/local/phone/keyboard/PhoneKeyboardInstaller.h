/*
 * Declares the installer whose one described field, the path of the panel's prefab, is passed on
 * to the PhoneKeyboard it binds.
 */
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's on-screen keyboard as the system keyboard.
class PhoneKeyboardInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneKeyboardInstaller>& type) {
        type.Name("Kelvo::Local::PhoneKeyboardInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("panel", &PhoneKeyboardInstaller::m_Panel);
    }
    void InstallBindings(Engine::Container& container) override;

private:
    // Described under the name "panel", so renaming the member does not change the field's name.
    std::string m_Panel = "prefabs/phone/Phone Keyboard";
};

}  // namespace Kelvo::Local
