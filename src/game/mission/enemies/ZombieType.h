#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class AlienConfigs;

/// One enemy kind: its values from the enemy table, its model and its behaviour.
// TODO(mission): the kinds load their models and table rows.
class ZombieType : public Engine::Object {
public:
    enum class EnemyCharacterType : int32_t { Regular = 0, Elite = 1, Boss = 2 };

    static void Describe(Engine::Type<ZombieType>& type) {
        type.Name("Kelvo::ZombieType")
            .Field("behaviour", &ZombieType::behaviour)
            .Field("enemyCharacterType", &ZombieType::enemyCharacterType);
    }
    virtual Engine::Task<> Load(Engine::Ref<AlienConfigs> /*alienConfigs*/) {
        m_Loaded = true;
        return Engine::CompletedTask();
    }
    virtual void Unload() { m_Loaded = false; }
    bool isLoaded() const { return m_Loaded; }
    /// Loads the kind's visual bodies; `zombieSkins` holds them afterwards.
    virtual Engine::Task<> LoadSkinAssetsAsync() { return Engine::CompletedTask(); }
    virtual void UnloadSkinAssets() {}
    /// The skin templates of the kind; each is pooled once in a mission.
    std::vector<Engine::Ref<Engine::Component>> zombieSkins;
    /// Skins of the kind made ahead while a mission loads.
    int preloadCountInMission = 0;

    Engine::Ref<ZombieBehaviour> behaviour = Engine::New<ZombieBehaviour>();
    EnemyCharacterType enemyCharacterType = EnemyCharacterType::Regular;

private:
    bool m_Loaded = false;
};

inline void Describe(Engine::EnumType<ZombieType::EnemyCharacterType>& type) {
    KELVO_ENUM_VALUES(type, ZombieType::EnemyCharacterType, Regular, Elite, Boss);
}

}  // namespace Kelvo
