/*
 * Flies a pooled icon from each reported kill to the mission progress panel.
 * UpdateProgressReporter listens for ZombieKilled only on a BubbleBossProgressReporter;
 * OnZombieKilled then rents a record, sizes and places it, and lists it in m_IndicatorsInMotion.
 * Update moves the listed icons and gives back those whose time has run out. FirstInitialize and
 * BeforeDestroy add and remove the subscription to the mission modes, so they belong together.
 */
#include "game/mission/hud/indicators/CollectableKillIndicatorsGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/progress/MissionProgressGui.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/progress/BubbleBossProgressReporter.h"

namespace Kelvo {

KELVO_REGISTER(CollectableKillIndicatorGuiRecord);
KELVO_REGISTER(CollectableKillIndicatorsGui);

void CollectableKillIndicatorGuiRecord::Describe(Engine::Type<CollectableKillIndicatorGuiRecord>& type) {
    type.Name("Kelvo::CollectableKillIndicatorGuiRecord")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &CollectableKillIndicatorGuiRecord::m_RectTransform)
        .Field("m_IconTransform", &CollectableKillIndicatorGuiRecord::m_IconTransform)
        .Field("m_TrailTransform", &CollectableKillIndicatorGuiRecord::m_TrailTransform);
}

void CollectableKillIndicatorGuiRecord::Resize() {
    // The authored size is read once, before the first scaling, because a pooled icon comes
    // through here again on each use. Reading it each time would compound the factor: on a screen
    // 540 wide the icon would be half size, then a quarter.
    if (m_IconTransform && !m_IconDefaultSize) m_IconDefaultSize = m_IconTransform->sizeDelta();
    if (m_TrailTransform && !m_TrailDefaultSize) m_TrailDefaultSize = m_TrailTransform->sizeDelta();
    const float factor = static_cast<float>(Engine::Canvas::screenSize().x) / 1080;
    if (m_IconTransform) m_IconTransform->SetSizeDelta(*m_IconDefaultSize * factor);
    if (m_TrailTransform) m_TrailTransform->SetSizeDelta(*m_TrailDefaultSize * factor);
}

float CollectableKillIndicatorGuiRecord::TrailAngle(Engine::Vector2 direction) {
    // A direction too short to have an angle gets the same turn as flight to the right, which is 0
    // + 180.
    if (Engine::Vectors::Magnitude(Engine::Vector3(direction, 0)) <= Engine::Vectors::ZeroLength) return 180;
    return Engine::Vectors::Angle(direction, Engine::Vector2(1, 0)) + 180;
}

void CollectableKillIndicatorGuiRecord::SetTransform(Engine::Vector2 position, Engine::Vector2 direction) {
    if (m_RectTransform) m_RectTransform->SetAnchoredPosition(position);
    if (m_TrailTransform) m_TrailTransform->transform().SetLocalEulerAngles({0, 0, TrailAngle(direction)});
}

void CollectableKillIndicatorGuiRecord::BeginMovement(Engine::Vector2 startPosition,
                                                      Engine::Vector2 movementDirection) {
    // A record from the pool still carries the time of its last flight, and Update would give it
    // back at once if this were not reset.
    m_EllapsedTime = 0;
    m_StartPosition = startPosition;
    SetTransform(startPosition, movementDirection);
}

void CollectableKillIndicatorGuiRecord::UpdateMovement(const Engine::AnimationCurve& movementEase, float lifetime,
                                                       Engine::Vector2 endPosition) {
    // The time is read before this frame's delta is added, so the first call draws the icon at its
    // start. With a lifetime of 0.4, an elapsed 0.2 gives t = 0.5. A lifetime of zero or less puts
    // the icon straight at the end instead of dividing by it.
    const float t = lifetime > 0 ? std::min(m_EllapsedTime / lifetime, 1.0f) : 1.0f;
    // The clamp keeps a curve that overshoots from carrying the icon past either end of its path.
    const float e = std::clamp(movementEase.Evaluate(t), 0.0f, 1.0f);
    // The start stays fixed while the end is passed in anew each frame, so the icon still heads
    // for the panel if that moves during the flight.
    const Engine::Vector2 path = endPosition - m_StartPosition;
    SetTransform(m_StartPosition + path * e, Engine::Vectors::Normalize(path));
    m_EllapsedTime += Engine::Time::deltaTime();
}

void CollectableKillIndicatorsGui::Describe(Engine::Type<CollectableKillIndicatorsGui>& type) {
    type.Name("Kelvo::CollectableKillIndicatorsGui")
        .Base<IndicatorsGuiBase>()
        .Field("m_Lifetime", &CollectableKillIndicatorsGui::m_Lifetime)
        .Field("m_MovementEase", &CollectableKillIndicatorsGui::m_MovementEase);
}

void CollectableKillIndicatorsGui::Construct(Engine::Ref<KelvoPool> kelvoPool, Engine::Ref<Hud> hud,
                                             Engine::Ref<MissionModes> missionModes) {
    m_KelvoPool = kelvoPool;
    m_Hud = hud;
    m_MissionModes = std::move(missionModes);
}

void CollectableKillIndicatorsGui::FirstInitialize() {
    // Passing null clears any earlier reporter and its icons before changes are listened for.
    UpdateProgressReporter(nullptr);
    if (m_MissionModes)
        m_MissionModes->ProgressReporterChanged.Add(this, &CollectableKillIndicatorsGui::UpdateProgressReporter);
}

void CollectableKillIndicatorsGui::BeforeDestroy() {
    if (m_MissionModes)
        m_MissionModes->ProgressReporterChanged.Remove(this, &CollectableKillIndicatorsGui::UpdateProgressReporter);
    // Goes through the same path as a change of mission: the kill handler comes off and icons
    // still in flight return to the pool.
    UpdateProgressReporter(nullptr);
}

void CollectableKillIndicatorsGui::UpdateProgressReporter(const Engine::Ref<Engine::Object>& reporter) {
    if (m_ProgressReporter)
        m_ProgressReporter->ZombieKilled.Remove(this, &CollectableKillIndicatorsGui::OnZombieKilled);
    // The cast gives null for any other kind of reporter, and the icons in flight are then
    // withdrawn. A change from one bubble boss reporter to another lets them fly on.
    m_ProgressReporter = reporter.As<BubbleBossProgressReporter>();
    if (!m_ProgressReporter) return FinaliseAll();
    m_ProgressReporter->ZombieKilled.Add(this, &CollectableKillIndicatorsGui::OnZombieKilled);
}

// Converts the panel's screen position into this layer's local space, the space the icons'
// anchored positions use. Without a HUD or a panel the icons fly to the local origin.
Engine::Vector2 CollectableKillIndicatorsGui::IndicatorsEndPosition() {
    auto hud = m_Hud.Lock();
    const auto& panel = hud ? hud->missionProgressGui() : nullptr;
    return panel ? Engine::Vector2(ScreenToLocalPosition(panel->GetScreenPosition())) : Engine::Vector2(0);
}

void CollectableKillIndicatorsGui::OnZombieKilled(const Engine::Ref<Zombie>& zombie) {
    auto pool = m_KelvoPool.Lock();
    auto icon = pool && zombie ? pool->Rent<CollectableKillIndicatorGuiRecord>() : nullptr;
    if (!icon) return;
    icon->transform().SetParent(m_Transform ? &m_Transform->transform() : &transform(), false);
    icon->Resize();
    const auto body = zombie->destroyableObject();
    const Engine::Vector2 start(
        WorldToLocalPosition(body ? body->GetCenterPosition() : zombie->transform().position()));
    icon->BeginMovement(start, IndicatorsEndPosition() - start);
    // Activated only once size, position and trail are set, so the icon does not appear where its
    // last flight ended.
    icon->gameObject().SetActive(true);
    m_IndicatorsInMotion.push_back(icon);
}

// Leaves m_IndicatorsInMotion alone; the caller must take the icon off the list. If the pool is
// gone the icon is just hidden.
void CollectableKillIndicatorsGui::GiveBack(const Engine::Ref<CollectableKillIndicatorGuiRecord>& icon) {
    icon->gameObject().SetActive(false);
    if (auto pool = m_KelvoPool.Lock()) pool->Return(icon);
}

void CollectableKillIndicatorsGui::Update() {
    if (m_IndicatorsInMotion.empty()) return;
    const Engine::Vector2 end = IndicatorsEndPosition();
    // Backwards, so that moving the last icon into a finished one's place keeps the walk valid.
    for (size_t i = m_IndicatorsInMotion.size(); i-- > 0;) {
        auto icon = m_IndicatorsInMotion[i];
        // The age is checked before the move, so an icon is removed on the first update that finds
        // it older than m_Lifetime. Even with a lifetime of 0 it is drawn once, at the end point.
        if (icon->elapsedTime() > m_Lifetime) {
            // The local reference above still holds the finished icon after its slot is
            // overwritten, so GiveBack gets the right one. If it is itself the last, this is a
            // harmless self-assignment.
            m_IndicatorsInMotion[i] = m_IndicatorsInMotion.back();
            m_IndicatorsInMotion.pop_back();
            GiveBack(icon);
            continue;
        }
        icon->UpdateMovement(m_MovementEase, m_Lifetime, end);
    }
}

void CollectableKillIndicatorsGui::FinaliseAll() {
    for (const auto& icon : m_IndicatorsInMotion) GiveBack(icon);
    m_IndicatorsInMotion.clear();
}

}  // namespace Kelvo
