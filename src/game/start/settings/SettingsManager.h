#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/settings/SettingsData.h"

namespace Kelvo {

/// Makes the player's settings at start-up from the record kept on the device, and hands them to every reader.
class SettingsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<SettingsManager>& type) {
        type.Name("Kelvo::SettingsManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistence,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);

    Engine::Task<> InitAsync() override;

    /// Set once during start-up.
    const Engine::Ref<SettingsData>& data() const { return m_Data; }

private:
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<SettingsData> m_Data;
};

}  // namespace Kelvo
