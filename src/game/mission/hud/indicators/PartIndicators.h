#pragma once
#include <string>

#include "game/mission/hud/indicators/InGameIndicatorRecords.h"
#include "game/mission/hud/indicators/InGameObjectIndicator.h"

namespace Engine {
class Collider;
}

namespace Kelvo {

class DestroyablePart;
class EnemyDestroyableBodyPart;
class ProtectionBubble;

/// Marks a weak body part of a big enemy once the parts that must go first are gone, until the part itself is
/// shot off; a hit may dim the mark for a while.
class DestroyableBodyPartIndicator
    : public InGameObjectIndicatorOf<InGameIndicatorImageRecord, InGameIndicatorImageRecord> {
public:
    static void Describe(Engine::Type<DestroyableBodyPartIndicator>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                   Engine::Ref<KelvoPool> pool) {
        ConstructIndicator(std::move(player), std::move(hudCamera), std::move(pool));
    }

    Engine::Ref<EnemyDestroyableBodyPart> owner;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool PartCanBeHit() const;
    void Deinitialize();
    void OnPartDamaged(const Engine::Ref<EnemyDestroyableBodyPart>& part, float damage);

    bool m_FadeOutOnHit = false;
    bool m_IsInitialized = false;
    float m_TimeToFullAlpha = 0;
};

/// Marks the centre of a destroyable object, such as a prop to shoot.
class DestroyableObjectIndicator
    : public DestroyableObjectIndicatorOf<InGameIndicatorImageRecord, InGameIndicatorImageRecord> {
public:
    static void Describe(Engine::Type<DestroyableObjectIndicator>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                   Engine::Ref<KelvoPool> pool) {
        ConstructIndicator(std::move(player), std::move(hudCamera), std::move(pool));
    }
};

/// Marks the second vulnerable spot that a titan opens for a while; the titan shows and hides it.
class DestroyableObjectSecondaryIndicator : public DestroyableObjectIndicator {
public:
    static void Describe(Engine::Type<DestroyableObjectSecondaryIndicator>& type);

    virtual Engine::Ref<Engine::Collider> secondaryVulnerableCollider() const { return m_SecondaryVulnerableCollider; }
    void secondaryVulnerableCollider(Engine::Ref<Engine::Collider> collider) {
        m_SecondaryVulnerableCollider = std::move(collider);
    }
    void ShowIndicatorVisually();
    void HideIndicatorVisually();
    bool isHidden() const { return m_IsHidden; }

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Collider> m_SecondaryVulnerableCollider;
    bool m_IsHidden = false;
};

/// Marks one part of a destroyable object (a boss's weak spot), or the object's centre without one. The part is
/// set by its owner, or found among the owner's hit areas by its tag.
class DestroyableObjectPartIndicator
    : public DestroyableObjectIndicatorOf<InGameIndicatorImageRecord, InGameIndicatorImageRecord> {
public:
    static void Describe(Engine::Type<DestroyableObjectPartIndicator>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                   Engine::Ref<KelvoPool> pool) {
        ConstructIndicator(std::move(player), std::move(hudCamera), std::move(pool));
    }

    const Engine::Ref<DestroyablePart>& destroyablePart() const { return m_DestroyablePart; }
    void destroyablePart(Engine::Ref<DestroyablePart> part) { m_DestroyablePart = std::move(part); }

private:
    void Awake() override;
    void LateUpdate() override;
    void FindTaggedPart();

    Engine::Ref<DestroyablePart> m_DestroyablePart;
    std::string m_PartTag;
    float m_IndicatorPositionOffsetMultiplier = 1;
};

/// Shows over a boss's protection bubble how far it has recharged and how many kills still break it.
class ProtectiveBubbleIndicator
    : public InGameObjectIndicatorOf<InGameIndicatorProtectiveBubble, InGameIndicatorTextRecord> {
public:
    static void Describe(Engine::Type<ProtectiveBubbleIndicator>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                   Engine::Ref<KelvoPool> pool) {
        ConstructIndicator(std::move(player), std::move(hudCamera), std::move(pool));
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnKillsNeededUpdated(int value);

    Engine::Ref<ProtectionBubble> m_Owner;
};

}  // namespace Kelvo
