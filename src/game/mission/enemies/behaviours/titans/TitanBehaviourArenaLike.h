/*
 * Declares a rocket titan whose weak spots wander over its body, with the setup that times them.
 * The setup supplies the durations, while the delays before the first weak spots are constants of
 * the behaviour. Two routines write the open parts, and the damage modifier and the public
 * accessors read them.
 */
#pragma once
#include "game/mission/enemies/behaviours/titans/TitanBehaviourRocket.h"
#include "game/mission/hud/indicators/PartIndicators.h"

namespace Kelvo {

class DestroyablePart;

/// The rocket titan's tuning plus how its weak spots switch.
class TitanBehaviourArenaLikeSetup : public TitanRocketSetupData {
public:
    static void Describe(Engine::Type<TitanBehaviourArenaLikeSetup>& type) {
        type.Name("Kelvo::TitanBehaviourArenaLikeSetup").Base<TitanRocketSetupData>();
        DescribeFields(type);
        type.Field("destroyablePartDuration", &TitanBehaviourArenaLikeSetup::destroyablePartDuration)
            .Field("secondaryPartDuration", &TitanBehaviourArenaLikeSetup::secondaryPartDuration)
            .Field("secondaryPartDelay", &TitanBehaviourArenaLikeSetup::secondaryPartDelay);
    }
    // Seconds the ordinary weak spot stays on one part before it moves; there is no pause between
    // parts.
    float destroyablePartDuration = 1.5f;
    float secondaryPartDuration = 1.5f;
    // Seconds without a critical part between two lit spells, so with the defaults a new one
    // lights every 4.5 seconds.
    float secondaryPartDelay = 3;
};

/// A rocket titan with weak spots: apart from explosives, only one body part at a time takes damage, marked on
/// the HUD, and now and then a second part lights up for a moment and takes critical hits.
class TitanBehaviourArenaLike : public TitanBehaviourRocketOf<TitanBehaviourArenaLikeSetup> {
public:
    // Counted from the front of the body's part list, so the order of the parts on the body
    // decides which can become weak spots.
    static constexpr int kIgnoredParts = 6;
    // Seconds from activation until the first ordinary weak spot opens and its indicator shows.
    static constexpr float kTitanSpawnTime = 3;
    // Longer than kTitanSpawnTime, so the critical part first lights two seconds after the
    // ordinary one.
    static constexpr float kSecondaryStartDelay = 5;
    static constexpr float kIndicatorOffset = 4.5f;

    static void Describe(Engine::Type<TitanBehaviourArenaLike>& type) {
        type.Name("Kelvo::TitanBehaviourArenaLike").Base<TitanBaseBehaviour>();
        DescribeRocket(type);
    }
    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;

    /// Marks the part that takes critical damage now.
    const Engine::Ref<DestroyableObjectSecondaryIndicator>& criticalHitIndicator() const {
        return m_CriticalDamageObjectPartIndicator;
    }
    const Engine::Ref<DestroyablePart>& vulnerablePart() const { return m_VulnerablePart; }
    // Null while no critical part is lit, so callers must check it.
    const Engine::Ref<DestroyablePart>& secondaryVulnerablePart() const { return m_SecondaryVulnerablePart; }
    const std::vector<Engine::Ref<DestroyablePart>>& hittableParts() const { return m_ArenaLikeTitanHittableParts; }

private:
    Engine::Task<> SwitchingTitanVulnerableParts();
    Engine::Task<> SwitchingTitanSecondaryVulnerableParts();
    // Returns the hit changed: raised on the critical part, untouched on the open part or for
    // explosives, otherwise immune with zero damage.
    DamageInfo VulnerablePartDamageModifier(DamageInfo info) const;
    int GetRandomPartIndex() const;
    bool TryGetTitanDestroyablePart(int index, Engine::Ref<DestroyablePart>& part) const;
    void ShowIndicator(DestroyableObjectIndicator& indicator) const;
    bool TitanActive() const;

    // Written by the switching routine and compared by identity with the part a hit struck.
    Engine::Ref<DestroyablePart> m_VulnerablePart;
    Engine::Ref<DestroyablePart> m_SecondaryVulnerablePart;
    Engine::Ref<DestroyableObjectIndicator> m_DestroyableObjectPartIndicator;
    // May be null when the skin has no such indicator; the routine then still opens critical
    // parts, without a mark.
    Engine::Ref<DestroyableObjectSecondaryIndicator> m_CriticalDamageObjectPartIndicator;
    Engine::Routine m_SwitchingVulnerableParts;
    Engine::Routine m_SwitchingSecondaryVulnerableParts;
    // Indices into m_ArenaLikeTitanHittableParts, not into the body's full part list. Each
    // routine's pick avoids both values, which keeps the two weak spots apart when there are at
    // least three parts.
    int m_LastPartIndex = 0;
    int m_LastSecondaryPartIndex = 0;
    std::vector<Engine::Ref<DestroyablePart>> m_ArenaLikeTitanHittableParts;
};

}  // namespace Kelvo
