#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/mission/hud/indicators/InGameIndicatorRecords.h"
#include "game/mission/hud/indicators/InGameObjectIndicator.h"

namespace Kelvo {

class IGameEntity;

/// The shield over an object the player must protect: over the object while it is on screen and on the border
/// while it is not, a danger icon while enemies hurt it, and a fade once it has been left alone for a while.
class DefendObjectIndicator
    : public DestroyableObjectIndicatorOf<InGameIndicatorDefendRecord, InGameIndicatorImageRecord> {
public:
    static void Describe(Engine::Type<DefendObjectIndicator>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<HudCamera> hudCamera,
                   Engine::Ref<KelvoPool> pool) {
        ConstructIndicator(std::move(player), std::move(hudCamera), std::move(pool));
    }

    /// One enemy that hurt the object, listed until it dies.
    class AttackingEnemyHolder : public Engine::Object {
    public:
        AttackingEnemyHolder(Engine::Ref<IGameEntity> enemy, DefendObjectIndicator& defendIndicator);
        ~AttackingEnemyHolder() override;
        const Engine::Ref<IGameEntity>& attackingEnemy() const { return m_AttackingEnemy; }

    private:
        void OnDeath(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info);

        Engine::Ref<IGameEntity> m_AttackingEnemy;
        Engine::Weak<DestroyableObject> m_Body;
        Engine::Weak<DefendObjectIndicator> m_DefendIndicator;
    };

    float bottom() const override { return 0.01f; }
    const std::vector<Engine::Ref<AttackingEnemyHolder>>& attackingEnemies() const { return m_AttackingEnemies; }
    /// The in-screen alpha, or the out-of-screen one; it also runs the clocks of the first showing.
    float GetAlphaValue(bool outOfScreen);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnDeath(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info) override;
    void OnHealthChanged(const std::optional<DamageInfo>& info);
    void AttackerKilled(const AttackingEnemyHolder& holder);
    void ForgetAttackers();
    static float Now();

    std::string m_InDangerIconName = "kelvo-game-shield-danger";
    std::string m_IconName = "kelvo-game-shield-white";
    Engine::Vector3 m_IndicatorScale{1.4f, 1.4f, 1.4f};
    Engine::Vector3 m_IndicatorPosOffset{0, 2.75f, 0};
    Engine::AnimationCurve m_OutOfDangerFadeCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    std::vector<Engine::Ref<AttackingEnemyHolder>> m_AttackingEnemies;
    float m_LastHitTime = 0;
    float m_LastHitStayDelay = 1;
    float m_LastHitFadeDelay = 0.5f;
    float m_FadeDuration = 2;
    float m_FirstShowDelay = 3;
};

}  // namespace Kelvo
