#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "game/mission/abilities/AbilityMissionSetting.h"
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/abilities/IScalableAbility.h"

namespace Kelvo {

class AlienTargeting;
class KelvoGameManager;
class KelvoPool;
class MissionSetting;

/// The places a mission lays its electric traps at: each place's position, turn and, through its local scale,
/// the rectangle's size.
class ElectricTrapsAbilityMissionSetting : public AbilityMissionSetting {
public:
    static void Describe(Engine::Type<ElectricTrapsAbilityMissionSetting>& type) {
        type.Name("Kelvo::ElectricTrapsAbilityMissionSetting")
            .Base<AbilityMissionSetting>()
            .Field("places", &ElectricTrapsAbilityMissionSetting::m_Places);
    }
    const std::vector<Engine::Ref<Engine::Transform>>& places() const { return m_Places; }

private:
    std::vector<Engine::Ref<Engine::Transform>> m_Places;
};

/// One rectangle to lay: where, turned how, and its extent local to that place.
struct TrapPlace {
    Engine::Vector3 position{0};
    Engine::Quaternion rotation{1, 0, 0, 0};
    Engine::Bounds bounds;
};

/// Lays an electrified rectangle at each trap place of the mission, or one about the defended target when the
/// mission names none; each works for the ability's time.
class ElectricTrapsAbility final : public DurationAbility<ElectricTrapsAbilitySetup>, public IScalableAbility {
public:
    static void Describe(Engine::Type<ElectricTrapsAbility>& type) {
        type.Name("Kelvo::ElectricTrapsAbility").Base<AbstractAbility>();
    }
    static constexpr const char* kPoolName = "electricTraps";

    ElectricTrapsAbility() { m_Category = AbilityCategory::Defensive; }
    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    void Scale(float scale) override { damage *= scale; }

    /// The mission's trap places, in order; one about the attack target without any; none without a mission.
    static std::vector<TrapPlace> GetSpawnPlaces(const MissionSetting* setting);
    void SpawnTraps();

    /// The damage of one hit.
    float damage = 0;

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;

private:
    Engine::Task<> SpawnWhenReady(Engine::Routine hands);
    const MissionSetting* missionSetting() const;

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
};

}  // namespace Kelvo
