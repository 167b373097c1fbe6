/*
 * Registers the serialized fields of a weapon definition and loads the gun template on demand. The
 * first load keeps the template in the definition, later loads return that same reference, and
 * unloading drops it so the next load fetches it again.
 */
#include "game/model/items/weapons/WeaponDefinition.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"

namespace Kelvo {

void WeaponDefinition::Describe(Engine::Type<WeaponDefinition>& type) {
    type.Name("Kelvo::WeaponDefinition")
        .Base<Engine::DataAsset>()
        .Field("localizationId", &WeaponDefinition::localizationId)
        .Field("descriptionId", &WeaponDefinition::descriptionId)
        .Field("shortDescriptionId", &WeaponDefinition::shortDescriptionId)
        .Field("sprite", &WeaponDefinition::sprite)
        .Field("weaponSpriteSize", &WeaponDefinition::weaponSpriteSize)
        .Field("weaponType", &WeaponDefinition::weaponType)
        .Field("weaponReference", &WeaponDefinition::m_WeaponReference)
        .Field("weaponModel", &WeaponDefinition::m_WeaponModel);
}
KELVO_REGISTER(WeaponDefinition);

Engine::Task<Engine::Ref<Engine::GameObject>> WeaponDefinition::LoadWeaponPrefab() {
    if (!m_LoadedPrefab) {
        // Thrown inside the coroutine, so the caller meets it through the task; the message
        // carries the definition's name because there is no key to show.
        if (!m_WeaponReference.IsValidKey()) throw std::invalid_argument("Weapon " + name() + " names no template");
        m_LoadedPrefab = Engine::SceneFile::Prefab(m_WeaponReference.key);
        if (!m_LoadedPrefab) throw std::runtime_error("Missing weapon template " + m_WeaponReference.key);
    }
    co_return m_LoadedPrefab;
}

void WeaponDefinition::UnloadWeapon() {
    Engine::Log::Info("Unloading weapon {}", name());
    // A template is held only after the key passed this same test in the load.
    if (m_WeaponReference.IsValidKey()) m_LoadedPrefab = {};
}

}  // namespace Kelvo
