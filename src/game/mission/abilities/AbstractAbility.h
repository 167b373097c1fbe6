#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/abilities/AbilityReferenceHolder.h"
#include "game/mission/abilities/AbilitySetup.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/HeroController.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/tables/abilities/IDurationAbilityRow.h"

namespace Engine {
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbilityAnimations;
class GameCamera;
class Hero;
class PlayerController;

/// A setup, item or level row of another kind than the ability class needs.
class AbilityCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One active ability of a hero, on a scene object of its own that the ability controller makes. It holds its
/// hero, its charge time (which passive skills may change while the mission runs) and its first wait, plays its
/// activation sound and offers the kinds the hands' animations, the camera's fire angle and an instant reload.
/// The charge timer itself is the controller's. What it deals names it as the source, so kills count for its hero.
class AbstractAbility : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<AbstractAbility>& type) {
        type.Name("Kelvo::AbstractAbility").Base<Engine::Component>().Interface<IGameEntity>();
    }
    /// Near enemies count as a danger within this many metres, and this many of them as a crowd.
    static constexpr float m_DangerDistance = 7.0f;
    static constexpr int32_t m_DangerEnemyCount = 4;
    /// Visibility casts: the default, obstacle and destroyable layers.
    static constexpr uint32_t kShootMask = 1073742081u;

    AbstractAbility();
    ~AbstractAbility() override;

    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    virtual AbilityCategory category() const { return m_Category; }
    /// How long the ability runs once started; 0 for an instant one.
    virtual float initialTimerValue() const { return 0; }
    virtual void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                      Engine::Ref<Hero> abilityOwner);
    virtual void DoAbility() {}
    /// Charge progress for the controller's timer: negative while the ability runs, then climbing to the charge.
    virtual float GetAbilityProgress(float innerTimer) const;
    virtual bool CanBeUsedByAutoPlay() { return true; }

    Engine::Task<> LoadAbilityResourcesAsync();
    void ReleaseAbilityResources();

    const Engine::Ref<Hero>& owner() const { return m_Owner; }
    /// The charge in seconds; observers get the current value at once and each change after.
    const Engine::ValueSubject<float>& chargeTime() const { return m_ChargeTime; }
    float chargeSeconds() const { return m_ChargeTime.value(); }
    void SetChargeTime(float seconds);
    float initialCooldown() const { return m_InitialCooldown; }
    /// The hero's controller in the mission: the player, or a wingman.
    Engine::Ref<HeroController> ownerController() const { return m_OwnerController.Lock(); }
    /// The owner when it is the player; none for a wingman.
    Engine::Ref<PlayerController> ownerPlayer() const;
    float fireAngle() const { return m_FireAngle; }

protected:
    virtual Engine::Task<> LoadResourcesAsync() { return Engine::CompletedTask(); }
    virtual void ReleaseResources() {}

    void PlayActivationSoundEffect();
    void AbortActivationSoundEffect();
    /// The camera's horizontal view angle in degrees, computed again only when the field of view changed.
    void RecalculateFireAngle(const GameCamera& camera);
    /// A perfect instant reload when the player's weapon is reloading.
    static void InstantReloading(const PlayerController& player);
    /// Waits until the hands say the effect may land: for the player, while the weapon is not reloading. The wait
    /// also ends when the hands' routine is over or a reload begins, so a clip cut short never holds the effect.
    /// False when the mission has ended meanwhile, and the effect should not land at all.
    Engine::Task<bool> PostponeAnimation(Engine::Routine handsRoutine = {});
    /// Whether the mission is still being played.
    bool MissionRunning() const;
    AbilityAnimations& abilityAnimations() const { return *m_AbilityAnimations; }

    Engine::Ref<AbilityReferenceHolder> m_References;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ActivationSoundReference;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ActivationSound;
    AbilityCategory m_Category = AbilityCategory::Offensive;
    float m_FireAngle = 0;
    float m_LastFOV = 0;

private:
    Engine::Task<> LoadActivationSoundAsync();
    void ReleaseActivationSound();

    Engine::Ref<Hero> m_Owner;
    Engine::ValueSubject<float> m_ChargeTime{5.0f};
    float m_InitialCooldown = 3.0f;
    Engine::Weak<HeroController> m_OwnerController;
    Engine::Ref<AbilityAnimations> m_AbilityAnimations;
};

/// The cast of an ability's setup to the class its kind needs; a setup of another class is a fault of the
/// definition, and loading the ability fails with it.
template <class T>
Engine::Ref<T> RequireAbilitySetup(const Engine::Ref<AbilitySetup>& setup) {
    auto typed = setup.template As<T>();
    if (!typed)
        throw AbilityCastError("the ability needs a setup of class " + std::string(Engine::TypeOf<T>().fullName));
    return typed;
}

/// An ability with a setup of its own class.
template <class T>
class AbstractAbilityOf : public AbstractAbility {
public:
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    const Engine::Ref<T>& setup() const { return m_Setup; }

protected:
    Engine::Ref<T> m_Setup;
};

/// An ability that runs for a time once started; its progress climbs from 0 to 1 over the run.
template <class T>
class DurationAbility : public AbstractAbilityOf<T> {
public:
    float initialTimerValue() const override { return m_DurationTime; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float GetAbilityProgress(float innerTimer) const override {
        if (innerTimer >= 0) return AbstractAbility::GetAbilityProgress(innerTimer);
        return (m_DurationTime + innerTimer) / m_DurationTime;
    }
    float duration() const { return m_DurationTime; }

protected:
    float m_DurationTime = 0;
};

/// An ability that deals the damage of its level, and can tell whether any enemy is in view.
class DamageAbility : public AbstractAbility {
public:
    static void Describe(Engine::Type<DamageAbility>& type) {
        type.Name("Kelvo::DamageAbility").Base<AbstractAbility>();
    }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    float damage = 0;

protected:
    /// Some enemy is visible within 136 degrees of the player's facing.
    bool AtLeastOneZombieIsVisible() const;

    Engine::Ref<AbilityReferenceHolder> m_ReferenceHolder;
};

template <class T>
void AbstractAbilityOf<T>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                                Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    AbstractAbility::Init(referenceHolder, abilityItem, abilityOwner);
    m_Setup = RequireAbilitySetup<T>(abilityItem->abilitySetup());
}

template <class T>
void DurationAbility<T>::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder,
                              Engine::Ref<IAbilityItem> abilityItem, Engine::Ref<Hero> abilityOwner) {
    AbstractAbilityOf<T>::Init(referenceHolder, abilityItem, abilityOwner);
    const auto* row = dynamic_cast<const IDurationAbilityRow*>(&abilityItem->GetRow());
    if (!row) throw AbilityCastError("the ability needs a level row with a duration");
    m_DurationTime = row->duration();
}

}  // namespace Kelvo
