#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's consent stand-in as the consent SDK.
class PhoneConsentInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneConsentInstaller>& type) {
        type.Name("Kelvo::Local::PhoneConsentInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Kelvo::Local
