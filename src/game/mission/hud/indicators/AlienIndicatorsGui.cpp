/*
 * Chooses, on each Draw, at most one off-screen alien and shows a single pooled marker for it.
 * Draw first calls TrackWeapon, so that the Fired subscription follows the current weapon;
 * PickAlien then filters the spawner's aliens through Skipped and returns the best one with its
 * squared distance. That distance decides whether the marker shows and, through GetIndicatorScale,
 * how large it is. The zone comparisons use squares, so Start must have filled them before the
 * first Draw. m_Indicators grows only in CreateIndicator and shrinks only in KeepIndicators.
 */
#include "game/mission/hud/indicators/AlienIndicatorsGui.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/hud/indicators/AlienIndicatorGuiRecord.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/BulletWeaponBase.h"

namespace Kelvo {

KELVO_REGISTER(AlienIndicatorsGui);

namespace {
// An idle alien is marked only once the player has held fire this long.
constexpr float kIdleShotQuiet = 5;
}  // namespace

void AlienIndicatorsGui::Describe(Engine::Type<AlienIndicatorsGui>& type) {
    type.Name("Kelvo::AlienIndicatorsGui")
        .Base<IndicatorsGuiBase>()
        .Field("m_Canvas", &AlienIndicatorsGui::m_Canvas)
        .Field("m_LowDangerIconScale", &AlienIndicatorsGui::m_LowDangerIconScale)
        .Field("m_HighDangerIconScale", &AlienIndicatorsGui::m_HighDangerIconScale)
        .Field("m_LowDangerZoneRadius", &AlienIndicatorsGui::m_LowDangerZoneRadius)
        .Field("m_HighDangerZoneRadius", &AlienIndicatorsGui::m_HighDangerZoneRadius)
        .Field("m_TargetZoneRadius", &AlienIndicatorsGui::m_TargetZoneRadius);
}

void AlienIndicatorsGui::Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<ZombieSpawner> zombieSpawner) {
    m_Pool = pool;
    m_ZombieSpawner = std::move(zombieSpawner);
}

void AlienIndicatorsGui::Start() {
    // Squared once here, so a radius changed later does not reach the comparisons, while
    // CreateIndicator still hands on the plain radii. The default radii 4, 20 and 15 give 16, 400
    // and 225.
    m_TargetZoneRadiusSquare = m_TargetZoneRadius * m_TargetZoneRadius;
    m_LowDangerZoneRadiusSquare = m_LowDangerZoneRadius * m_LowDangerZoneRadius;
    m_HighDangerZoneRadiusSquare = m_HighDangerZoneRadius * m_HighDangerZoneRadius;
    TrackWeapon();
    // Counting as if a shot had just been fired keeps idle aliens unmarked for the first
    // kIdleShotQuiet seconds, even if the player never fires.
    m_LastShotTime = static_cast<float>(Engine::Time::time());
    IndicatorsGuiBase::Start();
}

void AlienIndicatorsGui::OnDestroy() {
    KeepIndicators(0);
    // m_Weapon is the weapon the handler was added to, whatever the player holds by now, so the
    // removal goes through it.
    if (m_Weapon) m_Weapon->Fired.Remove(this, &AlienIndicatorsGui::OnFired);
    m_Weapon = {};
}

void AlienIndicatorsGui::TrackWeapon() {
    // The player's weapon arrives with the map and changes with the hero's weapon, so each redraw checks it.
    Engine::Ref<WeaponBase> current = m_Player ? m_Player->weapon() : nullptr;
    // Without this test each redraw would remove and add the handler again. Without a player the
    // current weapon is null, which drops the old subscription and leaves m_Weapon empty.
    if (current == m_Weapon) return;
    if (m_Weapon) m_Weapon->Fired.Remove(this, &AlienIndicatorsGui::OnFired);
    m_Weapon = std::move(current);
    if (m_Weapon) m_Weapon->Fired.Add(this, &AlienIndicatorsGui::OnFired);
}

void AlienIndicatorsGui::OnFired(WeaponBase* /*weapon*/, Engine::Vector3 /*direction*/) {
    m_LastShotTime = static_cast<float>(Engine::Time::time());
}

bool AlienIndicatorsGui::Skipped(const Zombie& alien) const {
    const auto body = alien.destroyableObject();
    // An alien without a body is rejected here, which is why PickAlien and Draw can use
    // destroyableObject() unchecked on an alien that passed.
    if (!body || !IsOutOfScreen(body->GetCenterPosition())) return true;
    if (!alien.isAlive() || !alien.gameObject().activeInHierarchy()) return true;
    // The shot clock holds back idle aliens only; any other off-screen living alien passes at
    // once.
    return IsIdle(alien) && static_cast<float>(Engine::Time::time()) - m_LastShotTime <= kIdleShotQuiet;
}

// Finds the smallest squared distance from an alien to its attack point. An alien without an
// attack point is taken only while nothing else has been found, and it leaves bestDistance at the
// largest float, so a later one with a measurable distance replaces it.
Engine::Ref<Zombie> AlienIndicatorsGui::PickAlien(float& bestDistance, bool& someSkipped) const {
    Engine::Ref<Zombie> best;
    bestDistance = std::numeric_limits<float>::max();
    someSkipped = false;
    if (!m_ZombieSpawner) return best;
    for (const auto& alien : m_ZombieSpawner->aliens()) {
        if (!alien || Skipped(*alien)) {
            // Null, dead, inactive and held-back idle aliens set this as well, not just those on
            // screen, and Draw then applies its stricter distance limit.
            someSkipped = true;
            continue;
        }
        const auto behaviour = alien->behaviour();
        const auto point = behaviour ? behaviour->attackPoint() : nullptr;
        if (point) {
            const Engine::Vector3 offset = alien->destroyableObject()->GetCenterPosition() - point->position();
            const float d = glm::dot(offset, offset);
            if (d < bestDistance) {
                best = alien;
                bestDistance = d;
                continue;
            }
            if (!best) {
                best = alien;
                bestDistance = d;
            }
        } else if (!best) {
            best = alien;
        }
    }
    return best;
}

void AlienIndicatorsGui::Draw() {
    TrackWeapon();
    float bestDistance = 0;
    bool someSkipped = false;
    const Engine::Ref<Zombie> best = PickAlien(bestDistance, someSkipped);
    // With the default radii, an alien closer than 4 to its attack point gets no marker. If none
    // was skipped there is no upper limit; otherwise the square may be at most 225, so an alien at
    // 10 (100) is marked and one at 18 (324) is not.
    const bool show = best && bestDistance >= m_TargetZoneRadiusSquare &&
                      (!someSkipped || bestDistance <= m_HighDangerZoneRadiusSquare);
    if (!show) return KeepIndicators(0);
    // A missing pool or a failed rent gives null; m_Indicators then stays empty and the next Draw
    // tries again.
    auto marker = m_Indicators.empty() ? CreateIndicator() : m_Indicators.front();
    if (!marker) return;
    marker->Show(WorldToLocalPosition(best->destroyableObject()->GetCenterPosition()), *best, true, true);
    marker->Resize(GetIndicatorScale(bestDistance));
    KeepIndicators(1);
    // The layer's canvas is rebuilt so that the moved marker is drawn where it now is.
    if (m_Canvas) {
        m_Canvas->SetEnabled(false);
        m_Canvas->SetEnabled(true);
    }
}

// Blends on the squared distance, not the distance itself. With the defaults, 312.5 gives t =
// (312.5 - 225) / 175 = 0.5 and a scale of 1.25 - 0.45 * 0.5 = 1.025. Beyond 400 the scale stays
// at 0.8, and a low zone no wider than the high one skips the division.
float AlienIndicatorsGui::GetIndicatorScale(float distanceSquare) const {
    if (distanceSquare <= m_HighDangerZoneRadiusSquare) return m_HighDangerIconScale;
    const float span = m_LowDangerZoneRadiusSquare - m_HighDangerZoneRadiusSquare;
    const float t = span > 0 ? std::clamp((distanceSquare - m_HighDangerZoneRadiusSquare) / span, 0.0f, 1.0f) : 1.0f;
    return m_HighDangerIconScale + (m_LowDangerIconScale - m_HighDangerIconScale) * t;
}

Engine::Ref<AlienIndicatorGuiRecord> AlienIndicatorsGui::CreateIndicator() {
    auto pool = m_Pool.Lock();
    auto marker = pool ? pool->Rent<AlienIndicatorGuiRecord>() : nullptr;
    if (!marker) return marker;
    marker->transform().SetParent(&transform(), false);
    marker->gameObject().SetActive(true);
    // The marker's low-danger radius is this class's high-danger one, and its high-danger radius
    // is the target zone: 15 and 4 by default, not 20 and 15.
    marker->Preset(m_HighDangerZoneRadius, m_TargetZoneRadius);
    m_Indicators.push_back(marker);
    return marker;
}

void AlienIndicatorsGui::KeepIndicators(size_t count) {
    auto pool = m_Pool.Lock();
    while (m_Indicators.size() > count) {
        // Copying the reference keeps the marker alive after the pop, so that it can still be
        // hidden and returned.
        auto marker = m_Indicators.back();
        m_Indicators.pop_back();
        marker->Hide();
        if (pool) pool->Return(marker);
    }
}

}  // namespace Kelvo
