#pragma once
#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

/// Chains of the leader's headshot kills: each one extends the chain, and a window without one ends it.
class ChainKillCounter : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ChainKillCounter>& type) {
        type.Name("Kelvo::ChainKillCounter")
            .Base<Tarnwick::Core::GameManager>()
            .Field("chainCooldownSeconds", &ChainKillCounter::m_ChainCooldownSeconds);
    }
    /// Counts the kill when the leader made it with a headshot.
    void RegisterEnemyDeath(const DamageInfo& hit);
    int32_t chainNumber() const { return m_ChainNumber; }
    bool isChain() const { return m_ChainNumber > 0; }
    /// The share of the chain window still left: 1 right after a kill, 0 once it has run out.
    float cooldown() const;
    void chainCooldownSeconds(float seconds) { m_ChainCooldownSeconds = seconds; }

    /// The new chain number, after each counted kill.
    Engine::Event<int> ChainKillIncrease;
    /// Once, when a running chain runs out.
    Engine::Event<> ChainKillEnd;

private:
    void Update() override;

    float m_ChainCooldownSeconds = 5;
    float m_Time = 0;
    float m_LastKillTime = 0;
    int32_t m_ChainNumber = 0;
};

/// Tells the chain-kill counter of the killing hit on its enemy, from the health change that kills.
class ChainKillDetection : public Engine::Component {
public:
    static void Describe(Engine::Type<ChainKillDetection>& type) {
        type.Name("Kelvo::ChainKillDetection").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<ChainKillCounter> counter) { m_ChainKillCounter = std::move(counter); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnHealthChanged(const std::optional<DamageInfo>& hit);

    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
