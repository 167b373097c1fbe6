#pragma once
#include "engine/scene/Component.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/BulletWeaponBase.h"
#include "game/mission/player/input/PlayerInput.h"

namespace Kelvo {

class Map;
class MissionSetting;

/// A wingman of the squad, with its own weapon.
// TODO(mission): the wingmen's heroes, weapons and abilities.
class WingmenController : public Engine::Component {
public:
    static void Describe(Engine::Type<WingmenController>& type) {
        type.Name("Kelvo::WingmenController")
            .Base<Engine::Component>()
            .Field("weapon", &WingmenController::m_Weapon)
            .Field("abilityController", &WingmenController::m_AbilityController);
    }
    const Engine::Ref<BulletWeaponBase>& weapon() const { return m_Weapon; }
    const Engine::Ref<AbilityController>& abilityController() const { return m_AbilityController; }
    Engine::Task<> InitWeaponAsync() { return Engine::CompletedTask(); }
    void Disable() { gameObject().SetActive(false); }

private:
    Engine::Ref<BulletWeaponBase> m_Weapon;
    Engine::Ref<AbilityController> m_AbilityController;
};

/// The player of a mission: the leader's weapon and health, and the two wingmen.
// TODO(mission): movement, aiming, abilities and auto-play of the player.
class PlayerController : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<PlayerController>& type) {
        type.Name("Kelvo::PlayerController")
            .Base<Engine::Component>()
            .Interface<IGameEntity>()
            .Field("weapon", &PlayerController::m_Weapon)
            .Field("wingmen1", &PlayerController::m_Wingmen1)
            .Field("wingmen2", &PlayerController::m_Wingmen2)
            .Field("destroyableObject", &PlayerController::m_DestroyableObject)
            .Field("abilityController", &PlayerController::m_AbilityController)
            .Field("autoPlay", &PlayerController::m_AutoPlay);
    }

    /// The current weapon; may be none.
    virtual Engine::Ref<BulletWeaponBase> weapon() const { return m_Weapon; }
    const Engine::Ref<WingmenController>& wingmen1() const { return m_Wingmen1; }
    const Engine::Ref<WingmenController>& wingmen2() const { return m_Wingmen2; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    const Engine::Ref<AbilityController>& abilityController() const { return m_AbilityController; }
    const Engine::Ref<AutoPlay>& autoPlay() const { return m_AutoPlay; }
    void PrepareForMission(Engine::Ref<Map> /*map*/, Engine::Ref<MissionSetting> setting) {
        m_MissionSetting = std::move(setting);
    }
    const Engine::Ref<MissionSetting>& missionSetting() const { return m_MissionSetting; }

private:
    Engine::Ref<BulletWeaponBase> m_Weapon;
    Engine::Ref<WingmenController> m_Wingmen1;
    Engine::Ref<WingmenController> m_Wingmen2;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Ref<AbilityController> m_AbilityController;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<MissionSetting> m_MissionSetting;
};

}  // namespace Kelvo
