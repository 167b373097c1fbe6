#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Kelvo {

class AlienConfigs;
class ZombieMovementBase;

/// One enemy kind: its values from the enemy table, its model, its movement and its behaviour.
// TODO(enemies): kinds with several skins load them into the skin pool; a walker carries its body with it.
class ZombieType : public Engine::DataAsset {
public:
    enum class EnemyCharacterType : int32_t { Regular = 0, Elite = 1, Boss = 2 };
    /// Damage of an element on an enemy of the same element.
    static constexpr float sameElementMultiplier = 1.25f;

    static void Describe(Engine::Type<ZombieType>& type);
    /// Takes the kind's row of the enemy table, when it has one; the authored values stand otherwise.
    virtual Engine::Task<> Load(Engine::Ref<AlienConfigs> alienConfigs);
    virtual void Unload() { m_Loaded = false; }
    bool isLoaded() const { return m_Loaded; }
    /// Loads the kind's visual bodies; `zombieSkins` holds them afterwards.
    virtual Engine::Task<> LoadSkinAssetsAsync() { return Engine::CompletedTask(); }
    virtual void UnloadSkinAssets() {}
    /// The row of the enemy table: `configName`, or the asset's name.
    const std::string& configId() const { return m_ConfigName.empty() ? name() : m_ConfigName; }

    Engine::Ref<ZombieBehaviour> behaviour = Engine::New<ZombieBehaviour>();
    Engine::Ref<ZombieMovementBase> movement;
    EnemyCharacterType enemyCharacterType = EnemyCharacterType::Regular;
    /// The skin templates of the kind; each is pooled once in a mission.
    std::vector<Engine::Ref<Engine::Component>> zombieSkins;
    /// Skins of the kind made ahead while a mission loads.
    int preloadCountInMission = 0;

    float health = 100;
    float damage = 10;
    float armor = 0;
    /// Metres a second on flat ground.
    float movementSpeed = 1.2f;
    float attackDistance = 2.75f;
    /// Seconds of one swing.
    float attackDuration = 1;
    float size = 1;
    /// The share of a full charge auto-play lets a sniper shot reach on this kind, drawn between the two.
    float autoplaySniperChargingBonusMin = 1;
    float autoplaySniperChargingBonusMax = 1;
    bool canCrawl = true;
    bool jump = false;
    bool timeSlowOnDeath = false;
    float timeSlowdownScale = 0.3f;
    float timeSlowDownDuration = 0.3f;
    /// Tuning of the kind's behaviour over its asset's values, as JSON; empty for none.
    std::string behaviourSetup;
    /// When it appears, every few seconds while it lives, and at each footfall.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> spawnSound, randomSound, stepSound;

private:
    std::string m_ConfigName;
    bool m_Loaded = false;
};

inline void Describe(Engine::EnumType<ZombieType::EnemyCharacterType>& type) {
    KELVO_ENUM_VALUES(type, ZombieType::EnemyCharacterType, Regular, Elite, Boss);
}

}  // namespace Kelvo
