#pragma once
#include <optional>

#include "engine/assets/AssetReference.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

class MissionSetting;
class PlayerController;

/// Loads the platform model the player stands on in a mission and places it under the player's facing.
class PlayerStageLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerStageLoader>& type) {
        type.Name("Kelvo::PlayerStageLoader").Base<Engine::Component>();
    }
    virtual Engine::Task<> Load(Engine::Ref<MissionSetting> setting, Engine::Ref<Engine::Container> container,
                                Engine::Ref<PlayerController> player);
    const Engine::Ref<Engine::GameObject>& stage() const { return m_Stage; }

private:
    void OnDestroy() override;

    std::optional<Engine::AssetReference> m_LoadedAsset;
    Engine::Ref<Engine::GameObject> m_Stage;
};

/// The player's own bindings: its aim and the player itself, for what the game scene makes for the player.
class PlayerInstaller : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerInstaller>& type) {
        type.Name("Kelvo::PlayerInstaller").Base<Engine::Component>();
    }
    /// Makes every scene load run the player installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();

    virtual void InstallBindings(Engine::Container& container);
    Engine::Ref<Engine::Container> GetContainer() const { return m_Container.Lock(); }

private:
    // The bindings go into the scene's container, which the scene's installer empties when the scene goes.
    Engine::Weak<Engine::Container> m_Container;
};

/// The camera's drag sensitivity, horizontal and vertical; design data.
class PlayerConfigurations : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<PlayerConfigurations>& type) {
        type.Name("Kelvo::PlayerConfigurations")
            .Base<Engine::DataAsset>()
            .Field("sensitivity", &PlayerConfigurations::sensitivity);
    }
    Engine::Vector2 sensitivity{38, 21};
};

}  // namespace Kelvo
