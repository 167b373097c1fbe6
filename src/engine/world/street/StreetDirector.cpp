/*
 * Fills the street with zombies and plays the rifle's shots. Spawn clones the prefab at the map's
 * numbered nodes and keeps the walkers that NearestZombie later searches. Fire casts a ray from
 * the main camera, starts short-lived effect objects and kills the zombie it hits. Each effect is
 * listed with an end time, and Update destroys those whose time has come.
 */
#include "engine/world/street/StreetDirector.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/SceneParticles.h"
#include "engine/world/street/StreetZombie.h"

namespace Engine {

KELVO_REGISTER(StreetDirector);

namespace {

constexpr int kWeaponLayer = 31;
// Long enough for every effect the rifle starts to run out.
constexpr float kEffectSeconds = 1.5f;

}  // namespace

void StreetDirector::Start() {
    // Zombies spawned by an earlier call are kept, and no second crowd is added. Spawn itself does
    // not check: calling it again adds another m_Count.
    if (m_Zombies.empty()) Spawn();
}

void StreetDirector::Spawn() {
    if (!m_Street || !m_ZombiePrefab) {
        Log::Error("#World# the street director needs a street and a zombie prefab");
        return;
    }
    std::vector<Transform*> spawns;
    // Nodes must be numbered from 0 without gaps, as the first missing one ends the search: with
    // spawn_0, spawn_1 and spawn_3, two are used.
    for (int i = 0;; ++i) {
        Transform* spawn = m_Street->FindNode("spawn_" + std::to_string(i));
        if (!spawn) break;
        spawns.push_back(spawn);
    }
    if (spawns.empty()) return;
    for (int i = 0; i < m_Count; ++i) {
        // Zombies take the nodes in turn, and the round counts full passes. With 4 nodes, zombie 9
        // gets node 1 in round 2 and stands at (-1.3, 0, -3.2) from it, turned with the node.
        Transform& spawn = *spawns[static_cast<size_t>(i) % spawns.size()];
        int round = i / static_cast<int>(spawns.size());
        // Later rounds stand beside and behind the first, so the crowd does not start inside itself.
        Vector3 at = spawn.position() + spawn.rotation() * Vector3(round % 2 ? 1.3f : -1.3f, 0, -1.6f * round);
        // Posed before it wakes, so that its agent joins the mesh where it stands.
        Ref<GameObject> zombie = Clone(*m_ZombiePrefab);
        zombie->SetName("Zombie " + std::to_string(i));
        zombie->transform().SetPositionAndRotation(at, spawn.rotation());
        Place(*zombie, nullptr);
        if (Ref<StreetZombie> walker = zombie->GetComponent<StreetZombie>()) {
            // Spreads the goals over five lanes, one unit apart: zombies 0 to 4 get x offsets of
            // -2 to 2, and zombie 5 starts again at -2.
            walker->SetGoal(m_Goal + Vector3(static_cast<float>(i % 5) - 2.f, 0, 0));
            m_Zombies.push_back(walker);
        }
    }
}

// Compares distances to the point where the ray meets the body. A nearer zombie behind a wall or
// another figure is passed over, and the result is empty without a main camera or a clear line to
// anyone.
Ref<StreetZombie> StreetDirector::NearestZombie() const {
    Ref<SceneCamera> camera = SceneCamera::main();
    if (!camera) return {};
    Vector3 eye = camera->transform().position();
    Ref<StreetZombie> nearest;
    float best = 1e30f;
    for (const Ref<StreetZombie>& zombie : m_Zombies) {
        if (!zombie || zombie->dead()) continue;
        // Only one the rifle can reach: the first thing on the line to its chest is its own body.
        Vector3 chest = zombie->aimPoint();
        std::optional<PhysicsHit> hit = Physics::Raycast(eye, chest - eye, 200);
        if (!hit || hit->collider->GetComponentInParent<StreetZombie>() != zombie) continue;
        if (hit->distance < best) best = hit->distance, nearest = zombie;
    }
    return nearest;
}

Ref<StreetZombie> StreetDirector::Fire(const Vector2& viewport) {
    Ref<SceneCamera> camera = SceneCamera::main();
    if (!camera) return {};
    Ray ray = camera->ViewportPointToRay(viewport);
    // The flash comes before the ray is cast, so a shot that hits nothing still shows it. Without
    // hands or a muzzle node the shot goes on without one.
    if (Transform* muzzle = m_Hands ? m_Hands->FindNode("muzzle") : nullptr) Flash(*muzzle);
    std::optional<PhysicsHit> hit = Physics::Raycast(ray, 200);
    if (!hit) return {};
    // Having a ragdoll above the collider decides between blood and sparks. A ragdoll without a
    // zombie beside it bleeds, but the result is empty.
    Ref<RagdollComponent> ragdoll = hit->collider->GetComponentInParent<RagdollComponent>();
    Burst(hit->point, hit->normal, static_cast<bool>(ragdoll));
    if (!ragdoll) return {};
    Ref<StreetZombie> zombie = ragdoll->GetComponent<StreetZombie>();
    if (zombie) zombie->Die(ray.direction * 60.f, hit->point);
    return zombie;
}

void StreetDirector::Effect(const char* effect, Transform* parent, const Vector3& at, const Vector3& facing,
                            int layer) {
    Ref<GameObject> object = GameObject::Create(effect, parent ? parent : &transform());
    // Kept inactive while it is set up: the particles read their effect at the first enable, so
    // path, layer and place must be there before that.
    object->SetActive(false);
    object->SetLayer(layer);
    object->transform().SetPositionAndRotation(at, Quaternions::LookRotation(facing));
    object->AddComponent<SceneParticles>()->SetEffect(std::string("particles/") + effect);
    object->SetActive(true);
    // An effect started at 10.0 is destroyed in the first Update at 11.5 or later.
    m_Effects.push_back({object, Time::time() + kEffectSeconds});
}

// Parented to the muzzle, so the flash moves with the weapon; bursts hang under the director and
// stay where the shot struck unless the director moves.
void StreetDirector::Flash(Transform& muzzle) {
    Effect("muzzle_flash", &muzzle, muzzle.position(), muzzle.forward(), kWeaponLayer);
}

void StreetDirector::Burst(const Vector3& at, const Vector3& normal, bool flesh) {
    Effect(flesh ? "blood_burst" : "sparks_metal", nullptr, at, normal, 0);
}

void StreetDirector::Update() {
    double now = Time::time();
    std::erase_if(m_Effects, [now](const Live& effect) {
        // The object may already be gone, for instance together with the muzzle it hung under;
        // then only the entry is dropped.
        if (!effect.object) return true;
        if (effect.until > now) return false;
        Destroy(effect.object);
        return true;
    });
}

}  // namespace Engine
