/*
 * Prepares a scene for a navigation mesh bake and undoes the temporary changes afterwards. The
 * component listens to the bake events shared by all surfaces and reacts only to the surface on
 * its own object. PreBake and Afterbake are a pair that both branch on bakingMode: what the first
 * hides, switches on or creates, the second restores, switches off or destroys. Between them,
 * m_Area and m_Ground carry what has to be undone.
 */
#include "game/mission/navigation/NavMeshBaker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/world/navigation/NavMeshModifierVolume.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/navigation/WalkableObstacle.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

KELVO_REGISTER(NavMeshBaker);

namespace {
// An area number, compared with and written to the modifiers' area.
constexpr int kNotWalkable = 1;
// Already a mask (1 << 13), so it is combined with the layer mask directly, unlike the layer index
// shifted in PrepareFlyingGround.
constexpr int64_t kShootableObstacleBit = 0x2000;
}  // namespace

void NavMeshBaker::Describe(Engine::Type<NavMeshBaker>& type) {
    type.Name("Kelvo::NavMeshBaker")
        .Base<Engine::Component>()
        .Field("bakingMode", &NavMeshBaker::bakingMode)
        .Field("navmeshHelpers", &NavMeshBaker::navmeshHelpers);
}

void NavMeshBaker::Awake() {
    Engine::NavMeshSurface::BeforeBake().Add(this, &NavMeshBaker::OnBefore);
    Engine::NavMeshSurface::AfterBake().Add(this, &NavMeshBaker::OnAfter);
}

// Mirrors Awake pair for pair, so that the events do not go on calling a destroyed component.
void NavMeshBaker::OnDestroy() {
    Engine::NavMeshSurface::BeforeBake().Remove(this, &NavMeshBaker::OnBefore);
    Engine::NavMeshSurface::AfterBake().Remove(this, &NavMeshBaker::OnAfter);
}

bool NavMeshBaker::IsMine(const Engine::NavMeshSurface& surface) const {
    // Compares identity, not names, so two bakers with equally named objects do not answer for
    // each other.
    return &surface.gameObject() == &gameObject();
}

void NavMeshBaker::OnBefore(Engine::NavMeshSurface& surface) {
    if (IsMine(surface)) PreBake();
}

void NavMeshBaker::OnAfter(Engine::NavMeshSurface& surface) {
    if (IsMine(surface)) Afterbake();
}

void NavMeshBaker::PreBake() {
    auto surface = GetComponent<Engine::NavMeshSurface>();
    if (!surface) return;
    switch (bakingMode) {
        case BakingMode::Obstacles:
            // Replaces the mask outright, while the other modes add one bit to the mask the
            // surface already has.
            surface->SetLayerMask(KelvoLayers::Mask::obstacle);
            break;
        case BakingMode::Flying:
            PrepareFlyingGround(*surface);
            // Flying needs everything the next case does as well, on top of its raised ground.
            [[fallthrough]];
        case BakingMode::Enviroment:
            surface->SetLayerMask(surface->layerMask() | kShootableObstacleBit);
            HideWalkableObstacles();
            break;
        default:
            Engine::Log::Error("NavMeshBaker: baking mode {} is out of range", static_cast<int>(bakingMode));
            return;
    }
    if (navmeshHelpers) navmeshHelpers->SetActive(true);
}

void NavMeshBaker::Afterbake() {
    // The mode is read again here, so it must not change between the two events, or the wrong
    // changes would be undone.
    switch (bakingMode) {
        case BakingMode::Obstacles:
            break;
        case BakingMode::Enviroment:
            RestoreWalkableObstacles();
            break;
        case BakingMode::Flying:
            RestoreWalkableObstacles();
            if (m_Ground) Engine::DestroyImmediate(*m_Ground);
            // Dropped along with the object, so that no reference to the destroyed ground remains
            // and the next bake starts without one.
            m_Ground = {};
            break;
        default:
            Engine::Log::Error("NavMeshBaker: baking mode {} is out of range", static_cast<int>(bakingMode));
            return;
    }
    if (navmeshHelpers) navmeshHelpers->SetActive(false);
}

namespace {

// Searches every root of the baker's scene, not just the baker's children; a baker outside any
// scene finds nothing.
std::vector<Engine::Ref<WalkableObstacle>> WalkableObstacles(const Engine::GameObject& baker) {
    std::vector<Engine::Ref<WalkableObstacle>> found;
    Engine::Scene* scene = baker.scene();
    if (!scene) return found;
    for (const auto& root : scene->roots())
        for (auto& each : root->GetComponentsInChildren<WalkableObstacle>(true)) found.push_back(std::move(each));
    return found;
}

}  // namespace

void NavMeshBaker::HideWalkableObstacles() {
    // One value is kept for all of them: the last area that was not already "not walkable".
    for (const auto& obstacle : WalkableObstacles(gameObject())) {
        auto modifier = obstacle->modifier();
        if (!modifier) continue;
        // An area that is already kNotWalkable is not remembered, so hiding twice in a row does
        // not overwrite the value to restore.
        if (modifier->area() != kNotWalkable) m_Area = modifier->area();
        modifier->SetArea(kNotWalkable);
    }
}

void NavMeshBaker::RestoreWalkableObstacles() {
    for (const auto& obstacle : WalkableObstacles(gameObject()))
        if (auto modifier = obstacle->modifier()) modifier->SetArea(m_Area);
}

void NavMeshBaker::PrepareFlyingGround(Engine::NavMeshSurface& surface) {
    // Flyers are tall: the space they need is kept clear above the raised ground.
    surface.SetAgentHeight(kFlyingAgentHeight);
    // The floor under a grid of points two units apart over the bake volume: what the nearest downward hit finds.
    const Engine::Vector3 centre = surface.volumeCenter(), size = surface.volumeSize();
    // Every layer bit is set except the one at the ignoreRaycast index.
    const uint32_t everyButIgnored = ~(1u << KelvoLayers::ignoreRaycast);
    std::vector<Engine::GameObject*> floors;
    // A size of 10 around centre 0 gives five samples, at -5, -3, -1, 1 and 3; a size of zero
    // gives none.
    for (int a = 0; a < size.x / 2; ++a)
        for (int c = 0; c < size.z / 2; ++c) {
            const Engine::Vector3 local(centre.x - size.x / 2 + 2.0f * a, centre.y - size.y / 2,
                                        centre.z - size.z / 2 + 2.0f * c);
            // The volume is in the baker's local space, while the rays are cast in world space.
            const Engine::Vector3 point = transform().TransformPoint(local);
            // Starts 100 units above the volume's bottom and runs 1000 down, so it reaches floors
            // up to 900 below the bottom.
            auto hits = Engine::Physics::RaycastAll(point + Engine::Vector3(0, 100, 0), Engine::Vector3(0, -1, 0), 1000,
                                                    everyButIgnored, Engine::QueryTriggers::WorldDefault);
            if (hits.empty()) continue;
            // The hits are not assumed to be sorted, so the smallest distance is searched for.
            const auto nearest = std::min_element(hits.begin(), hits.end(),
                                                  [](const auto& x, const auto& y) { return x.distance < y.distance; });
            if (!nearest->collider) continue;
            Engine::GameObject* floor = &nearest->collider->gameObject();
            // Many samples usually land on the same floor; it is listed once, so it is copied
            // once.
            if (std::find(floors.begin(), floors.end(), floor) == floors.end()) floors.push_back(floor);
        }
    m_Ground = Engine::GameObject::Create("Ground Temp", &transform());
    for (Engine::GameObject* floor : floors) {
        auto copy = Engine::Instantiate(*floor, &m_Ground->transform());
        copy->transform().SetPositionAndRotation(floor->transform().position(), floor->transform().rotation());
        // The copy no longer hangs under the floor's parents, so it takes the floor's world scale
        // as its local one. The sizes agree as long as the temporary ground itself has a world
        // scale of one.
        copy->transform().SetLocalScale(floor->transform().lossyScale());
    }
    // Raised last, so that the copies move up with their parent. Placing them after the lift would
    // set them back to the floors' original height.
    m_Ground->transform().SetPosition(m_Ground->transform().position() + Engine::Vector3(0, kFlyingLift, 0));
}

}  // namespace Kelvo
