/*
 * Keeps the tags of a building's colliders in step with the height of the mission's target. Start
 * gathers the colliders inside the building's box, and the mission's start event supplies the
 * target. Update then turns the target's height into a floor index and retags the colliders when
 * that index changes. Heights are measured from the bottom of the world box, so they follow the
 * building if it moves.
 */
#include "game/mission/level/FloorController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(FloorBounds);
KELVO_REGISTER(FloorController);

void FloorBounds::Describe(Engine::Type<FloorBounds>& type) {
    type.Name("Kelvo::FloorBounds").Field("center", &FloorBounds::center).Field("size", &FloorBounds::size);
}

void FloorController::Describe(Engine::Type<FloorController>& type) {
    type.Name("Kelvo::FloorController")
        .Base<Engine::Component>()
        .Field("bounds", &FloorController::m_Bounds)
        .Field("floorHeight", &FloorController::m_FloorHeight)
        .Field("floorCount", &FloorController::m_FloorCount);
}

void FloorController::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_EventAggregator = std::move(eventAggregator);
}

void FloorController::Awake() {
    if (m_EventAggregator)
        m_MissionStarted = m_EventAggregator->Subscribe<MissionStartedEvent>(this, &FloorController::OnMissionStarted);
}

// The building's parts have all entered the physics world by now.
void FloorController::Start() { GatherColliders(false); }

void FloorController::OnDestroy() { m_MissionStarted.Dispose(); }

// Without a map, a setting or a target this stores null, and Update then leaves the tags as they
// are.
void FloorController::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    auto setting = started->map ? started->map->missionSetting() : nullptr;
    m_MissionTarget = setting ? setting->attackTarget() : nullptr;
}

Engine::Bounds FloorController::WorldBox() const {
    // The box's middle follows the building; its size does not scale with it.
    return {transform().TransformPoint(m_Bounds.center), m_Bounds.size * 0.5f};
}

float FloorController::BaseHeight() const {
    const Engine::Bounds box = WorldBox();
    return box.center.y - box.extents.y;
}

void FloorController::GatherColliders(bool all) {
    const Engine::Bounds box = WorldBox();
    // The loop walks a copy of the engine's list, so a change to that list cannot upset the
    // iteration.
    for (Engine::Collider* collider : std::vector(Engine::Collider::existing())) {
        if (!all && collider->gameObject().CompareTag(KelvoLayers::Tags::ignoreMissiles)) continue;
        const Engine::Bounds own = collider->bounds();
        // Testing the two opposite corners is enough to tell that the whole bounds lie inside the
        // box.
        if (own.IsEmpty() || !box.Contains(own.min()) || !box.Contains(own.max())) continue;
        Engine::Ref<Engine::Collider> kept(collider);
        if (std::ranges::find(m_Colliders, kept) == m_Colliders.end()) m_Colliders.push_back(kept);
        collider->gameObject().SetTag(KelvoLayers::Tags::untagged);
    }
}

void FloorController::ResetColliders() {
    GatherColliders(true);
    // Covers colliders taken earlier too, even those that no longer lie inside the box. The floor
    // index is kept, so Update masks again at the target's next change of floor.
    for (const auto& collider : m_Colliders)
        if (collider) collider->gameObject().SetTag(KelvoLayers::Tags::untagged);
}

// With base 0, 4 floors and a floor height of 3, the top floor starts at 9; a height of 7 gives 7
// / 9 * 3 = 2.33, so floor 2. A single floor makes top equal base, which would divide by zero,
// hence the fixed share of 0.
int FloorController::FloorIndexAt(float height) const {
    const float base = BaseHeight();
    const float top = base + (m_FloorCount - 1) * m_FloorHeight;
    const float share = top == base ? 0.0f : std::clamp((height - base) / (top - base), 0.0f, 1.0f);
    return static_cast<int>(std::floor(share * (m_FloorCount - 1)));
}

void FloorController::Update() {
    if (!m_MissionTarget) return;
    const int floor = FloorIndexAt(m_MissionTarget->transform().position().y);
    // The index starts at -1, which no height yields, so the first pass with a target always sets
    // the tags.
    if (floor == m_ActualFloorIndex) return;
    m_ActualFloorIndex = floor;
    SetMaskedFloors(floor + 1);
}

// `floor` is the lowest floor to mask, one above the target's. With base 0 and a floor height of
// 3, a target on floor 1 passes 2, and colliders whose underside is above 6 are masked; one
// starting at exactly 6 is not. When the target is on the top floor nothing is masked, and the old
// masks are cleared.
void FloorController::SetMaskedFloors(int floor) {
    const float above = BaseHeight() + static_cast<float>(floor) * m_FloorHeight;
    const bool masks = static_cast<float>(floor) < m_FloorCount;
    for (const auto& collider : m_Colliders) {
        if (!collider) continue;
        const bool ignored = masks && collider->bounds().min().y > above;
        collider->gameObject().SetTag(ignored ? KelvoLayers::Tags::ignoreMissiles : KelvoLayers::Tags::untagged);
    }
}

}  // namespace Kelvo
