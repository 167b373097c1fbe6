#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's placeholder ad network as the ad SDK, the mediation SDK over it, and the attribution SDK that
/// only records locally.
class PhoneAdsInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneAdsInstaller>& type) {
        type.Name("Kelvo::Local::PhoneAdsInstaller").Base<Engine::Component>().Interface<Tarnwick::Core::IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Kelvo::Local
