/*
 * Holds a pane's shards still until something breaks it, then throws, fades and removes them.
 * Awake makes the box solid and listens to the trigger, and Start freezes the shards.
 * OnTriggerEntered and outside callers meet in DestroyGlass, which runs once and starts a single
 * tween; that tween drives Fade and ends in RemoveShards.
 */
#include "game/mission/level/Glass.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/TriggerEnterTrigger.h"

namespace Kelvo {

KELVO_REGISTER(GlassPart);
KELVO_REGISTER(Glass);

void GlassPart::Describe(Engine::Type<GlassPart>& type) {
    type.Name("Kelvo::GlassPart")
        .Field("rigidbody", &GlassPart::rigidbody)
        .Field("meshRenderer", &GlassPart::meshRenderer)
        .Field("startColor", &GlassPart::startColor);
}

void Glass::Describe(Engine::Type<Glass>& type) {
    type.Name("Kelvo::Glass")
        .Base<Engine::Component>()
        .Field("m_Parts", &Glass::m_Parts)
        .Field("m_BoxCollider", &Glass::m_BoxCollider)
        .Field("m_CollisionTrigger", &Glass::m_CollisionTrigger);
}

void Glass::Awake() {
    gameObject().SetLayer(KelvoLayers::glass);
    // Each pane throws its shards its own way, and the same way every time.
    const Engine::Vector3 at = transform().position();
    // Positions count in eighths of a metre, cut towards zero: 1.3 gives 10.4, so cell 10. The
    // step through a signed integer is needed because converting a negative float straight to
    // unsigned is undefined.
    const auto cell = [](float metres) { return static_cast<uint32_t>(static_cast<int32_t>(metres * 8.0f)); };
    m_Random.Seed(cell(at.x) * 73856093u ^ cell(at.y) * 19349663u ^ cell(at.z) * 83492791u);
    if (m_BoxCollider) m_BoxCollider->SetTrigger(false);
    if (m_CollisionTrigger) m_CollisionTrigger->TriggerEntered.Add(this, &Glass::OnTriggerEntered);
}

void Glass::Start() {
    // A pane placed from its model alone names no shards: the model's bodies are built by now.
    if (m_Parts.empty()) FillParts();
    // Kinematic bodies are not moved by forces or gravity, so the shards stay in the frame until
    // DestroyGlass releases them.
    for (const GlassPart& part : m_Parts)
        if (part.rigidbody) part.rigidbody->SetKinematic(true);
}

// The tween's callbacks hold `this`, so it must not outlive the pane.
void Glass::OnDestroy() {
    m_FadeTween.Kill();
    if (m_CollisionTrigger) m_CollisionTrigger->TriggerEntered.Remove(this, &Glass::OnTriggerEntered);
}

void Glass::FillParts() {
    m_Parts.clear();
    for (const Engine::Ref<Engine::Rigidbody>& body : GetComponentsInChildren<Engine::Rigidbody>(true)) {
        auto renderer = body->GetComponent<Engine::MeshRenderer>();
        if (!renderer) continue;
        const auto& materials = renderer->sharedMaterials();
        // White stands in where the renderer has no first material to read a colour from.
        const Engine::Color color =
            materials.empty() || !materials[0] ? Engine::Color{1, 1, 1, 1} : materials[0]->GetColor();
        m_Parts.push_back({body, renderer, color});
    }
}

// A ragdoll breaks the pane by its layer alone. On the destroyable objects' layer the part must
// lead to a body owned by a Zombie, so other destroyable things leave the glass whole. Both pass a
// zero direction, which gives spin without push.
void Glass::OnTriggerEntered(Engine::Collider& other) {
    const Engine::GameObject& object = other.gameObject();
    if (object.layer() == KelvoLayers::ragdoll) return DestroyGlass({});
    if (object.layer() != KelvoLayers::destroyableObjects) return;
    auto part = object.GetComponent<DestroyablePart>();
    auto body = part ? part->destroyableObject() : nullptr;
    if (body && body->owner().As<Zombie>()) DestroyGlass({});
}

void Glass::DestroyGlass(Engine::Vector3 direction) {
    if (m_Broken) return;
    // Set before anything else, so that a further hit cannot release the shards or start the fade
    // again.
    m_Broken = true;
    if (m_BoxCollider) m_BoxCollider->SetEnabled(false);
    if (m_CollisionTrigger) {
        m_CollisionTrigger->TriggerEntered.Remove(this, &Glass::OnTriggerEntered);
        Engine::Destroy(m_CollisionTrigger->gameObject());
    }
    const float length = glm::length(direction);
    // Only the direction counts: {0, 0, 10} and {0, 0, 1} both push along {0, 0, 1}, with the
    // strength drawn below. The length check keeps a zero vector from being divided by zero.
    const Engine::Vector3 push = length < 1e-5f ? Engine::Vector3(0) : direction / length;
    for (const GlassPart& part : m_Parts) {
        if (!part.rigidbody) continue;
        // This has to come before the force and torque, which a kinematic body would ignore.
        part.rigidbody->SetKinematic(false);
        part.rigidbody->AddForce(push * static_cast<float>(m_Random.Range(2, 5)), Engine::ForceMode::Impulse);
        part.rigidbody->AddTorque(m_Random.onUnitSphere() * static_cast<float>(m_Random.Range(20, 180)),
                                  Engine::ForceMode::Force);
    }
    m_FadeTween = Engine::Tween::To<float>(
                      this, [] { return 0.0f; }, [this](float value) { Fade(value); }, 1.0f, kFadeSeconds)
                      .SetEase(Engine::Ease::Linear)
                      .OnComplete([this] { RemoveShards(); });
}

void Glass::Fade(float value) {
    // Each step scales the stored start colour and not the current one, so the steps do not
    // compound. Alpha shrinks with the rest: at t = 0.25 a red of 0.4 becomes 0.3 and an alpha of
    // 0.8 becomes 0.6.
    const float t = std::clamp(value, 0.0f, 1.0f);
    for (const GlassPart& part : m_Parts) {
        if (!part.meshRenderer) continue;
        const Engine::Color& from = part.startColor;
        part.meshRenderer->SetColor("_Color", {from.r * (1 - t), from.g * (1 - t), from.b * (1 - t), from.a * (1 - t)});
    }
}

void Glass::RemoveShards() {
    for (const GlassPart& part : m_Parts)
        if (part.rigidbody) Engine::Destroy(part.rigidbody->gameObject());
}

}  // namespace Kelvo
