#include "engine/world/street/StreetDirector.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/street/StreetZombie.h"

namespace Engine {

KELVO_REGISTER(StreetDirector);

namespace {

constexpr int kWeaponLayer = 31;
constexpr float kEffectSeconds = 0.18f;

}  // namespace

void StreetDirector::Start() {
    if (m_Zombies.empty()) Spawn();
}

void StreetDirector::Spawn() {
    if (!m_Street || !m_ZombiePrefab) {
        Log::Error("#World# the street director needs a street and a zombie prefab");
        return;
    }
    std::vector<Transform*> spawns;
    for (int i = 0;; ++i) {
        Transform* spawn = m_Street->FindNode("spawn_" + std::to_string(i));
        if (!spawn) break;
        spawns.push_back(spawn);
    }
    if (spawns.empty()) return;
    for (int i = 0; i < m_Count; ++i) {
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
            walker->SetGoal(m_Goal + Vector3(static_cast<float>(i % 5) - 2.f, 0, 0));
            m_Zombies.push_back(walker);
        }
    }
}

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
    if (Transform* muzzle = m_Hands ? m_Hands->FindNode("muzzle") : nullptr)
        Flash(muzzle->position(), muzzle->forward());
    std::optional<PhysicsHit> hit = Physics::Raycast(ray, 200);
    if (!hit) return {};
    Ref<RagdollComponent> ragdoll = hit->collider->GetComponentInParent<RagdollComponent>();
    Burst(hit->point, hit->normal, static_cast<bool>(ragdoll));
    if (!ragdoll) return {};
    Ref<StreetZombie> zombie = ragdoll->GetComponent<StreetZombie>();
    if (zombie) zombie->Die(ray.direction * 60.f, hit->point);
    return zombie;
}

Ref<SceneLineRenderer> StreetDirector::Effect(const Color& start, const Color& end, float width, int layer) {
    Ref<GameObject> object = GameObject::Create("Effect", &transform());
    object->SetLayer(layer);
    Ref<SceneLineRenderer> line = object->AddComponent<SceneLineRenderer>();
    line->SetColors(start, end);
    line->SetWidth(width, width * 0.3f);
    line->material() = New<Material>("Additive");
    m_Effects.push_back({line, Time::time() + kEffectSeconds});
    return line;
}

void StreetDirector::Flash(const Vector3& from, const Vector3& direction) {
    // A flame and its crossing petals, bright enough to glow past the hands.
    Ref<SceneLineRenderer> flame = Effect({1, 0.95f, 0.6f, 1}, {1, 0.45f, 0.1f, 0.6f}, 0.08f, kWeaponLayer);
    flame->SetPositions({from, from + direction * 0.22f});
    Vector3 side = glm::normalize(glm::cross(direction, Vector3(0, 1, 0)));
    Vector3 up = glm::cross(side, direction);
    for (Vector3 across : {side, up, glm::normalize(side + up), glm::normalize(side - up)}) {
        Ref<SceneLineRenderer> petal = Effect({1, 0.85f, 0.4f, 1}, {1, 0.5f, 0.15f, 0.3f}, 0.035f, kWeaponLayer);
        petal->SetPositions({from + direction * 0.05f - across * 0.07f, from + direction * 0.06f + across * 0.07f});
    }
}

void StreetDirector::Burst(const Vector3& at, const Vector3& normal, bool flesh) {
    Color hot = flesh ? Color{0.75f, 0.04f, 0.03f, 1} : Color{1, 0.85f, 0.4f, 1};
    Color cold = flesh ? Color{0.35f, 0.01f, 0.01f, 0.5f} : Color{1, 0.35f, 0.05f, 0.3f};
    for (int i = 0; i < 7; ++i) {
        m_Seed = m_Seed * 1664525u + 1013904223u;
        float a = static_cast<float>(m_Seed % 628) / 100.f, b = static_cast<float>((m_Seed >> 10) % 100) / 100.f;
        Vector3 spray = glm::normalize(normal + Vector3(std::cos(a), b, std::sin(a)) * 0.8f);
        Ref<SceneLineRenderer> line = Effect(hot, cold, flesh ? 0.06f : 0.03f, 0);
        line->SetPositions({at, at + spray * (flesh ? 0.45f : 0.6f)});
        if (flesh) line->material() = New<Material>("Transparent");
    }
}

void StreetDirector::Update() {
    double now = Time::time();
    std::erase_if(m_Effects, [now](const Live& effect) {
        if (!effect.line) return true;
        if (effect.until > now) return false;
        Destroy(effect.line->gameObject());
        return true;
    });
}

}  // namespace Engine
