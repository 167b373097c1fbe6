#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's support desk SDK, the settings that find the desk beside the game server (its credential is
/// KELVO_DESK_KEY, else the in-process server's), and the phone's opener of mail links.
class PhoneSupportInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneSupportInstaller>& type) {
        type.Name("Kelvo::Local::PhoneSupportInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Kelvo::Local
