#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's system fonts as the device's fonts.
class PhoneFontsInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneFontsInstaller>& type) {
        type.Name("Kelvo::Local::PhoneFontsInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Kelvo::Local
