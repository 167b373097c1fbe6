#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Kelvo::Local {

/// Binds the phone's notification service, with the profiles of a definition asset and its schedule in the data
/// folder.
class PhoneNotificationsInstaller : public Engine::Component, public Tarnwick::Core::IInstaller {
public:
    static void Describe(Engine::Type<PhoneNotificationsInstaller>& type) {
        type.Name("Kelvo::Local::PhoneNotificationsInstaller")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInstaller>()
            .Field("settings", &PhoneNotificationsInstaller::settings);
    }
    void InstallBindings(Engine::Container& container) override;

    std::string settings = "definitions/phone/Notification Settings";
};

}  // namespace Kelvo::Local
