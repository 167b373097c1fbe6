#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"

namespace Kelvo {

class AlienConfigs;
class AlienConfigsRow;
class DropItemsInfo;
class ZombieMovementBase;

/// One enemy kind, shared by every enemy of it in a mission: its bodies, voice, movement and behaviour, its look,
/// and the numbers its row of the enemy table balances. The asset's name is the row's key and the enemies'
/// `typeName`.
class ZombieType : public Engine::DataAsset {
public:
    enum class EnemyCharacterType : int32_t { Regular = 0, Elite = 1, Boss = 2 };
    /// Damage of an element on an enemy of the same element.
    static constexpr float sameElementMultiplier = 1.25f;

    /// One set of idle-movement values, for the authoring tools.
    struct MissionIdleStatsHolder {
        static void Describe(Engine::Type<MissionIdleStatsHolder>& type);
        float idleSpeed = 0.5f;
        float idleRadius = 3;
    };

    static void Describe(Engine::Type<ZombieType>& type);
    ZombieType();

    /// Binds the kind's row of the table; without one the numbers are the defaults, and the error says so.
    virtual Engine::Task<> Load(Engine::Ref<AlienConfigs> alienConfigs);
    virtual void Unload();
    bool isLoaded() const { return m_Loaded; }
    /// Loads the kind's skin templates into `zombieSkins`, in the order they are listed.
    virtual Engine::Task<> LoadSkinAssetsAsync();
    virtual void UnloadSkinAssets();
    /// What a mission that uses the kind downloads ahead: its skins and its behaviour's assets.
    std::vector<Engine::AssetReference> CollectAssets() const;
    /// The key of the kind's row: its name.
    const std::string& configId() const { return name(); }
    const Engine::Ref<AlienConfigsRow>& configRow() const { return m_ConfigRow; }
    const std::vector<Engine::AssetReference>& skinReferences() const { return m_ZombieSkins; }
    void skinReferences(std::vector<Engine::AssetReference> skins) { m_ZombieSkins = std::move(skins); }

    Engine::Ref<ZombieBehaviour> behaviour = Engine::New<ZombieBehaviour>();
    Engine::Ref<ZombieMovementBase> movement;
    EnemyCharacterType enemyCharacterType = EnemyCharacterType::Regular;
    /// The loaded skin templates, each pooled for the mission.
    std::vector<Engine::Ref<ZombieSkin>> zombieSkins;
    /// Instances of each skin the skin pool makes ahead for a mission.
    int preloadCountInMission = 1;
    ZombieSkin::Color alienColor = ZombieSkin::Color::Classic;
    float size = 1;
    /// Degrees a second the enemy turns, by its moving speed.
    Engine::AnimationCurve angularSpeedBySpeed = Engine::AnimationCurve::Constant(0, 1, 120);
    bool jump = true;
    bool canCrawl = true;
    HealthBarBase::Visibility hpBarVisibility = HealthBarBase::Visibility::Auto;
    bool timeSlowOnDeath = false;
    float timeSlowdownScale = 0.2f;
    float timeSlowDownDuration = 0.4f;
    std::string eliteIconName;
    /// A boss's name and the line that tells how to beat it, as translation keys, shown over its health bar.
    std::string bossNameId, bossRuleId;
    Engine::Ref<DropItemsInfo> dropItemsInfo;
    /// When it appears, every few seconds while it lives, and at each footfall.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> spawnSound, randomSound, stepSound;

    // From the kind's row of the enemy table; these defaults hold without one.
    float health = 50;
    float armor = 0;
    float damage = 1;
    float movementSpeed = 1;
    float attackDistance = 2.75f;
    float attackDuration = 1.47f;
    float autoplaySniperChargingBonusMin = 1;
    float autoplaySniperChargingBonusMax = 1;
    /// Tuning of the kind's behaviour over its asset's values, as JSON; empty for none.
    std::string behaviourSetup;

private:
    void TakeRow(const AlienConfigsRow* row);

    std::vector<Engine::AssetReference> m_ZombieSkins;
    Engine::Ref<AlienConfigsRow> m_ConfigRow;
    bool m_Loaded = false;
};

inline void Describe(Engine::EnumType<ZombieType::EnemyCharacterType>& type) {
    KELVO_ENUM_VALUES(type, ZombieType::EnemyCharacterType, Regular, Elite, Boss);
}

/// The catalogue of every enemy kind, by name: substitution tables and tools name kinds by it.
class ZombieTypesConfiguration : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ZombieTypesConfiguration>& type);
    /// The folder where the authoring tools keep the kinds.
    static constexpr const char* m_ConfigPath = "Assets/Resources_moved/Game/ZombieTypes";
    /// The catalogue's asset in the content.
    static constexpr const char* kPath = "definitions/enemies/ZombieTypes";

    /// The kind of exactly that name, letter case included; none otherwise.
    Engine::Ref<ZombieType> GetZombieType(std::string_view zombieId) const;
    /// Once each, kept in ordinal order of names.
    void AddZombieType(Engine::Ref<ZombieType> kind);
    void RemoveZombieType(const Engine::Ref<ZombieType>& kind);
    const std::vector<Engine::Ref<ZombieType>>& zombieTypes() const { return m_ZombieTypes; }

private:
    std::vector<Engine::Ref<ZombieType>> m_ZombieTypes;
};

}  // namespace Kelvo
