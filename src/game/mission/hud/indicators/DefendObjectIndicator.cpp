/*
 * Drives the shield marker of a protected object from its health changes and from the enemies
 * known to have hurt it. OnHealthChanged restarts the hit clock and lists a living attacker in
 * m_AttackingEnemies through a holder, which listens for that enemy's death and reports back to
 * AttackerKilled. LateUpdate places the marker and picks the danger look while the list has
 * entries, and GetAlphaValue turns the list and the clocks into a fade. The list is emptied when
 * the owner dies or the indicator is destroyed, but not when it is merely disabled.
 */
#include "game/mission/hud/indicators/DefendObjectIndicator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

KELVO_REGISTER(DefendObjectIndicator);

void DefendObjectIndicator::Describe(Engine::Type<DefendObjectIndicator>& type) {
    type.Name("Kelvo::DefendObjectIndicator").Base<Engine::Component>();
    DescribeIndicator(type);
    type.Field("m_InDangerIconName", &DefendObjectIndicator::m_InDangerIconName)
        .Field("m_IconName", &DefendObjectIndicator::m_IconName)
        .Field("m_IndicatorScale", &DefendObjectIndicator::m_IndicatorScale)
        .Field("m_IndicatorPosOffset", &DefendObjectIndicator::m_IndicatorPosOffset)
        .Field("m_OutOfDangerFadeCurve", &DefendObjectIndicator::m_OutOfDangerFadeCurve)
        .Field("m_LastHitStayDelay", &DefendObjectIndicator::m_LastHitStayDelay)
        .Field("m_LastHitFadeDelay", &DefendObjectIndicator::m_LastHitFadeDelay)
        .Field("m_FadeDuration", &DefendObjectIndicator::m_FadeDuration)
        .Field("m_FirstShowDelay", &DefendObjectIndicator::m_FirstShowDelay);
}

float DefendObjectIndicator::Now() { return static_cast<float>(Engine::Time::time()); }

void DefendObjectIndicator::Awake() {
    if (!m_Owner) m_Owner = GetComponent<DestroyableObject>();
}

void DefendObjectIndicator::OnEnable() {
    DestroyableObjectIndicatorOf::OnEnable();
    if (m_Owner) m_Owner->HealthChanged.Add(this, &DefendObjectIndicator::OnHealthChanged);
}

void DefendObjectIndicator::OnDisable() {
    DestroyableObjectIndicatorOf::OnDisable();
    if (m_Owner) m_Owner->HealthChanged.Remove(this, &DefendObjectIndicator::OnHealthChanged);
}

void DefendObjectIndicator::OnDestroy() { ForgetAttackers(); }

void DefendObjectIndicator::OnDeath(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info) {
    DestroyableObjectIndicatorOf::OnDeath(object, info);
    // HealthChanged comes off here, ahead of OnDisable, so a late health change on the dead object
    // cannot fill the attacker list again.
    if (m_Owner) m_Owner->HealthChanged.Remove(this, &DefendObjectIndicator::OnHealthChanged);
    ForgetAttackers();
}

void DefendObjectIndicator::LateUpdate() {
    if (!OwnerAlive()) return;
    // While m_FirstUpdate is set, the frame only clears it and places nothing.
    if (m_FirstUpdate) {
        m_FirstUpdate = false;
        return;
    }
    const Engine::Vector3 centre = m_Owner->GetCenterPosition();
    // The lifted point, not the object's centre, is also what the screen test below uses, so the
    // marker can go to the border while the object itself is still in view.
    const Engine::Vector3 point = TowardsCamera(centre, 1) + m_IndicatorPosOffset;
    SetIndicatorPosition(point);
    const bool underAttack = !m_AttackingEnemies.empty();
    if (IsOutOfIndicatorScreenArea(point)) {
        if (m_IndicatorOutScreen)
            m_IndicatorOutScreen->SetIcon(underAttack ? m_InDangerIconName : m_IconName, m_IndicatorScale);
        return;
    }
    if (!m_IndicatorInScreen) return;
    m_IndicatorInScreen->SetAlpha(GetAlphaValue(false));
    m_IndicatorInScreen->InDanger(underAttack);
}

float DefendObjectIndicator::GetAlphaValue(bool outOfScreen) {
    const float now = Now();
    if (m_FirstShowDelay > 0) {
        // Each call takes a frame off the delay, so a second call in the same frame makes it run
        // out twice as fast.
        m_FirstShowDelay -= Engine::Time::deltaTime();
        // Keeps the hit clock just at the start of the fade, so that when the delay ends the
        // normal timing carries on from there.
        m_LastHitTime = now - m_LastHitFadeDelay;
        return outOfScreen ? 0 : 1;
    }
    if (now - m_LastHitTime <= m_LastHitStayDelay && !outOfScreen) return 1;
    if (!m_AttackingEnemies.empty()) return 1;
    if (outOfScreen) return 0;
    const float t = std::clamp((now - m_LastHitTime - m_LastHitFadeDelay) / m_FadeDuration, 0.0f, 1.0f);
    return m_OutOfDangerFadeCurve.Evaluate(t);
}

void DefendObjectIndicator::OnHealthChanged(const std::optional<DamageInfo>& info) {
    // Any health change counts, even one without damage info, so it also brings a faded marker
    // back and ends the first showing.
    m_LastHitTime = Now();
    m_FirstShowDelay = 0;
    if (!info || !info->damageFrom || info->damageAmount <= 0) return;
    auto body = info->damageFrom->destroyableObject();
    // An entry leaves the list through its body's Dead event, so an attacker with no body, or one
    // already dead or due to die, is not added: it could keep the danger icon on for good.
    if (!body || !body->isAlive() || body->havePlannedDeath()) return;
    const bool listed = std::ranges::any_of(
        m_AttackingEnemies, [&](const auto& holder) { return holder->attackingEnemy() == info->damageFrom; });
    if (!listed) m_AttackingEnemies.push_back(Engine::New<AttackingEnemyHolder>(info->damageFrom, *this));
}

void DefendObjectIndicator::AttackerKilled(const AttackingEnemyHolder& holder) {
    // Restarting the clock makes the marker linger after the last attacker falls instead of fading
    // at once.
    m_LastHitTime = Now();
    std::erase_if(m_AttackingEnemies, [&](const auto& listed) { return listed.get() == &holder; });
}

void DefendObjectIndicator::ForgetAttackers() { m_AttackingEnemies.clear(); }

DefendObjectIndicator::AttackingEnemyHolder::AttackingEnemyHolder(Engine::Ref<IGameEntity> enemy,
                                                                  DefendObjectIndicator& defendIndicator)
    : m_AttackingEnemy(std::move(enemy)), m_DefendIndicator(&defendIndicator) {
    if (auto body = m_AttackingEnemy->destroyableObject()) {
        // Held weakly, so that the destructor can unsubscribe if the body still exists without the
        // holder keeping it alive.
        m_Body = body;
        body->Dead.Add(this, &AttackingEnemyHolder::OnDeath);
    }
}

DefendObjectIndicator::AttackingEnemyHolder::~AttackingEnemyHolder() {
    if (auto body = m_Body.Lock()) body->Dead.Remove(this, &AttackingEnemyHolder::OnDeath);
}

void DefendObjectIndicator::AttackingEnemyHolder::OnDeath(const Engine::Ref<DestroyableObject>& /*object*/,
                                                          const DamageInfo& /*info*/) {
    if (auto body = m_Body.Lock()) body->Dead.Remove(this, &AttackingEnemyHolder::OnDeath);
    // Cleared before the indicator is told, so the destructor that may run during that call finds
    // no body to unsubscribe from.
    m_Body = {};
    // The indicator may drop this holder, the last owner of it, so nothing of it is touched afterwards.
    if (auto indicator = m_DefendIndicator.Lock()) indicator->AttackerKilled(*this);
}

}  // namespace Kelvo
