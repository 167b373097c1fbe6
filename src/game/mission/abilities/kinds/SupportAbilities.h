#pragma once
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class AlienTargeting;
class AutoPlay;
class WeaponCriticalEffect;

/// Sharper shots for a while: the hands push a force wave, then the player's weapon gains critical chance and a
/// bigger green flash, and the screen's edges glow orange until the effect ends.
class CriticalAbility : public DurationAbility<CriticalSetup> {
public:
    static void Describe(Engine::Type<CriticalAbility>& type) {
        type.Name("Kelvo::CriticalAbility").Base<AbstractAbility>();
    }
    CriticalAbility() { m_Category = AbilityCategory::Support; }
    AbilityCategory category() const override { return AbilityCategory::Support; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;
    /// Takes the effect back at once.
    void RevertChanges();
    bool activeEffect() const { return m_ActiveEffect; }

private:
    void OnDestroy() override { RevertChanges(); }
    Engine::Task<> DelayedStart(Engine::Routine hands);
    void StartAbility();
    Engine::Task<> ReturnToNormal();

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<WeaponCriticalEffect> m_CriticalWeaponEffect;
    float m_Critical = 0;
    bool m_ActiveEffect = false;
};

/// Restores a fixed share of the player's health at once.
class HealAbility : public AbstractAbility {
public:
    static void Describe(Engine::Type<HealAbility>& type) { type.Name("Kelvo::HealAbility").Base<AbstractAbility>(); }
    static constexpr float kHealAmount = 5.0f;
    static constexpr float kGlowSeconds = 0.8f;

    void Construct(Engine::Ref<PlayerController> playerController) { m_PlayerController = std::move(playerController); }
    HealAbility() { m_Category = AbilityCategory::Support; }
    AbilityCategory category() const override { return AbilityCategory::Support; }
    void DoAbility() override;
    bool CanBeUsedByAutoPlay() override;

private:
    Engine::Ref<PlayerController> m_PlayerController;
};

}  // namespace Kelvo
