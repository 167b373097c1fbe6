#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"
#include "framework/core/assets/IAssetsCollect.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

/// A weapon's look and texts, its kind, and the template and model the mission builds the hero's gun from.
class WeaponDefinition : public Engine::DataAsset, public Tarnwick::Core::IAssetsCollect {
public:
    static void Describe(Engine::Type<WeaponDefinition>& type);

    /// The mission template; the load's failure faults the task.
    Engine::Task<Engine::Ref<Engine::GameObject>> LoadWeaponPrefab();
    /// Lets go of what `LoadWeaponPrefab` holds; safe to repeat.
    void UnloadWeapon();
    /// The model, then the template.
    std::vector<Engine::AssetReference> GetAssets() const { return {m_WeaponModel, m_WeaponReference}; }
    /// The assets to download before a mission.
    std::vector<Engine::AssetReference> CollectAssets() const override { return GetAssets(); }

    const Engine::AssetReference& weaponReference() const { return m_WeaponReference; }
    const Engine::AssetReference& weaponModel() const { return m_WeaponModel; }

    std::string localizationId;
    std::string descriptionId;
    std::string shortDescriptionId;
    Engine::AssetReference sprite;
    Engine::Vector2 weaponSpriteSize{0, 0};
    WeaponType weaponType = WeaponType::None;

private:
    Engine::AssetReference m_WeaponReference;
    Engine::AssetReference m_WeaponModel;
    Engine::Ref<Engine::GameObject> m_LoadedPrefab;
};

}  // namespace Kelvo
