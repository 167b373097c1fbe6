/*
 * Cuts limbs off an enemy figure and switches its physics skeleton between following the animation
 * and falling. The limb list is built from tags in the model's data on the first call to limbs(),
 * and the limb methods work from it. A cut in DetachLimb marks the limb, folds its joints in the
 * skin, then lets a loose copy fly with its own rigid body. ResetRagdoll undoes those steps, using
 * the parent and pose recorded when the limb was found. The skeleton is driven through the
 * RagdollComponent on the same object.
 */
#include "game/mission/effects/Ragdoll.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Descendants.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/ModelLibrary.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(Ragdoll);

namespace {

// Unknown names give Any, which is 0, so or-ing them into a limb's tags changes nothing. "Left"
// and "Arm" together give 1 | 4 = 5.
int32_t TagNamed(const std::string& name) {
    if (name == "Left") return Limb::Left;
    if (name == "Right") return Limb::Right;
    if (name == "Arm") return Limb::Arm;
    if (name == "Leg") return Limb::Leg;
    if (name == "Head") return Limb::Head;
    return Limb::Any;
}

// Walks the whole subtree, parent before children, because cutting an upper bone takes along what
// hangs below it.
void CollectJoints(Engine::Transform& bone, std::vector<std::string>& into) {
    into.push_back(bone.gameObject().name());
    for (size_t i = 0; i < bone.childCount(); ++i) CollectJoints(bone.GetChild(i), into);
}

}  // namespace

void Ragdoll::Describe(Engine::Type<Ragdoll>& type) {
    type.Name("Kelvo::Ragdoll")
        .Base<Engine::Component>()
        .Field("blood", &Ragdoll::m_Blood)
        .Field("bloodColor", &Ragdoll::bloodColor)
        .Field("velocityLerp", &Ragdoll::velocityLerp)
        .Field("keepAngularMomentum", &Ragdoll::keepAngularMomentum)
        .Injection(&Ragdoll::Costruct);
}

void Ragdoll::Costruct(Engine::Ref<ParticlesSystem> particlesSystem, Engine::Ref<SettingsManager> settingsManager) {
    m_ParticlesSystem = std::move(particlesSystem);
    m_SettingsManager = std::move(settingsManager);
}

Engine::Ref<Engine::RagdollComponent> Ragdoll::physics() const { return GetComponent<Engine::RagdollComponent>(); }

const std::vector<Engine::Ref<Limb>>& Ragdoll::limbs() const {
    FindLimbs();
    return m_Limbs;
}

// Runs once, on demand, hence the mutable list and flag. The flag goes up before the body is
// looked up, so the RagdollComponent and its bones must be in place before the first call to
// limbs(): an empty result is kept.
void Ragdoll::FindLimbs() const {
    if (m_LimbsFound) return;
    m_LimbsFound = true;
    auto body = physics();
    if (!body) return;
    // The model marks each cuttable bone with its tags and carries a hidden loose copy of it, "limb_" and the bone.
    for (const Engine::Ref<Engine::Transform>& bone : body->bones()) {
        if (!bone) continue;
        const std::string& name = bone->gameObject().name();
        const Engine::Json& extras = Engine::ModelLibrary::NodeExtras(body->modelPath(), name);
        const Engine::Json* tags = extras.kind() == Engine::JsonKind::Object ? extras.Find("limb") : nullptr;
        if (!tags || tags->kind() != Engine::JsonKind::Array) continue;
        auto limb = Engine::New<Limb>();
        limb->bone = bone;
        for (size_t i = 0; i < tags->size(); ++i) limb->m_Tags |= TagNamed((*tags)[i].AsString());
        CollectJoints(*bone, limb->m_Joints);
        // A bone without a loose copy still becomes a limb: it can be cut, but nothing flies off.
        if (Engine::Transform* piece =
                Engine::FindDescendant(const_cast<Engine::Transform&>(transform()), "limb_" + name)) {
            limb->m_Piece = Engine::Ref<Engine::GameObject>(&piece->gameObject());
            // Recorded while the copy still sits in its place in the model, since a cut moves it
            // to another parent.
            limb->m_PieceParent = Engine::Ref<Engine::Transform>(piece->parent());
            limb->m_PieceLocalPosition = piece->localPosition();
            limb->m_PieceLocalRotation = piece->localRotation();
            // Kept because ChangeLimbsMaterial replaces the materials on the renderer and needs
            // the originals again at its next call.
            if (auto renderer = piece->gameObject().GetComponent<Engine::MeshRenderer>())
                limb->m_PieceMaterials = renderer->sharedMaterials();
        }
        m_Limbs.push_back(limb);
    }
}

void Ragdoll::ResetRagdoll() {
    for (const auto& limb : limbs()) {
        if (!limb->m_Detached) continue;
        limb->m_Detached = false;
        CollapseSkin(*limb, false);
        PutPieceBack(*limb);
    }
    if (auto body = physics()) {
        if (!body->isBuilt()) body->Build();
        ApplyTracking(*body);
        body->Rise();
    }
}

void Ragdoll::ApplyTracking(Engine::RagdollComponent& body) const {
    // Only the sign of velocityLerp counts here: the default 0.2 turns tracking on, 0 turns it
    // off.
    body.trackVelocity = velocityLerp > 0;
    body.keepAngularMomentum = keepAngularMomentum;
}

void Ragdoll::EnableRigidBodyInterpolation() {
    if (auto body = physics()) body->EnableInterpolation();
}

// Takes the piece from physics before hiding and moving it. The parent must be set before the
// local position and rotation, which are measured against it. The rigid body stays on the piece,
// so the next cut reuses it.
void Ragdoll::PutPieceBack(Limb& limb) const {
    if (!limb.m_Piece) return;
    if (auto rigid = limb.m_Piece->GetComponent<Engine::Rigidbody>()) rigid->SetKinematic(true);
    limb.m_Piece->SetActive(false);
    limb.m_Piece->transform().SetParent(limb.m_PieceParent.get());
    limb.m_Piece->transform().SetLocalPosition(limb.m_PieceLocalPosition);
    limb.m_Piece->transform().SetLocalRotation(limb.m_PieceLocalRotation);
}

void Ragdoll::GoRagdoll() {
    if (auto body = physics()) {
        ApplyTracking(*body);
        body->Fall();
    }
}

bool Ragdoll::isRagdoll() const {
    auto body = physics();
    return body && body->isRagdoll();
}

void Ragdoll::AddExternalForce(Engine::Vector3 force, Engine::Vector3 angularForce) {
    if (auto body = physics()) body->PushAll(force, angularForce);
}

// A limb's flags must lie inside the set: one tagged Left and Arm (5) is taken by Left | Arm, but
// not by Arm alone, since 5 & ~4 leaves 1. Limbs already off are turned away in DetachLimb.
void Ragdoll::DetachLimbs(int32_t tags, Engine::Vector3 position, Engine::Vector2 minMaxForce,
                          Engine::Vector2 minMaxAngularForce) {
    auto& random = Engine::Random::Shared();
    for (const auto& limb : limbs()) {
        if (!limb->Matches(tags) || !limb->bone) continue;
        Engine::Vector3 away = limb->bone->position() - position;
        // A bone right at the position has no direction, and normalizing a zero vector would give
        // NaN. Such a limb still comes off, without a push.
        away = glm::length(away) > 1e-5f ? glm::normalize(away) : Engine::Vector3(0);
        const Engine::Vector3 force = away * random.Range(minMaxForce.x, minMaxForce.y);
        DetachLimb(limb, force, random.onUnitSphere() * random.Range(minMaxAngularForce.x, minMaxAngularForce.y));
    }
}

void Ragdoll::DetachLimb(Engine::Vector3 hitPosition, Engine::Vector3 force) {
    // The zero spin makes the other overload draw a random one. If no limb is found the reference
    // is empty and that overload returns at once.
    DetachLimb(GetNearestLimb(hitPosition, std::numeric_limits<float>::max()), force, Engine::Vector3(0));
}

Engine::Ref<Limb> Ragdoll::GetNearestLimb(Engine::Vector3 valueHitPosition, float searchRange) const {
    Engine::Ref<Limb> nearest;
    // Distances stay squared, so a caller searching within 2 units must pass 4. The strict
    // comparison below keeps the earlier limb on a tie.
    float best = searchRange;
    for (const auto& limb : limbs()) {
        auto box = limb->bone ? limb->bone->GetComponent<Engine::Collider>() : nullptr;
        if (!box) continue;
        const Engine::Vector3 offset = box->bounds().center - valueHitPosition;
        const float distance = glm::dot(offset, offset);
        if (distance < best) best = distance, nearest = limb;
    }
    return nearest;
}

bool Ragdoll::lowGore() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->lowGoreModeEnabled();
}

void Ragdoll::DetachLimb(const Engine::Ref<Limb>& limb, Engine::Vector3 force, Engine::Vector3 angular) {
    if (lowGore() || !limb || limb->m_Detached || !limb->bone) return;
    // The mark turns away a second cut of the same limb until ResetRagdoll clears it.
    limb->m_Detached = true;
    CollapseSkin(*limb, true);
    if (playBloodParticles) Bleed(*limb->bone);
    if (!limb->m_Piece) return;
    // The loose copy takes the limb's place and flies; it leaves the enemy, so the body does not carry it.
    Engine::GameObject& piece = *limb->m_Piece;
    Engine::Transform* owner = transform().parent();
    piece.transform().SetParent(owner ? owner->parent() : nullptr);
    piece.transform().SetPositionAndRotation(limb->bone->position(), limb->bone->rotation());
    piece.SetLayer(KelvoLayers::ragdoll);
    piece.SetActive(true);
    auto rigid = piece.GetComponent<Engine::Rigidbody>();
    // Only a piece without a rigid body gets this collider and mass, so repeated cuts do not stack
    // components.
    if (!rigid) {
        auto box = piece.AddComponent<Engine::BoxCollider>();
        auto renderer = piece.GetComponent<Engine::MeshRenderer>();
        const Engine::Bounds bounds = renderer && renderer->mesh()
                                          ? renderer->mesh()->bounds()
                                          : Engine::Bounds{Engine::Vector3(0), Engine::Vector3(0.15f)};
        box->SetCenter(bounds.center);
        // A thin mesh is thickened to at least 0.05 on each axis: 0.3 by 0.01 by 0.2 becomes 0.3
        // by 0.05 by 0.2.
        box->SetSize(glm::max(bounds.size(), Engine::Vector3(0.05f)));
        rigid = piece.AddComponent<Engine::Rigidbody>();
        rigid->SetMass(3);
    }
    // A kinematic body ignores impulses, and PutPieceBack leaves a used piece kinematic, so this
    // comes before them. At mass 3 an impulse of 12 gives a speed of 4.
    rigid->SetKinematic(false);
    // Impulses, so that the piece's mass tells how far it flies; a cut limb always tumbles.
    auto& random = Engine::Random::Shared();
    const Engine::Vector3 spin = glm::length(angular) > 0 ? angular : random.onUnitSphere() * random.Range(1.f, 2.f);
    rigid->AddForce(force, Engine::ForceMode::Impulse);
    rigid->AddTorque(spin, Engine::ForceMode::Impulse);
}

void Ragdoll::Bleed(Engine::Transform& bone) const {
    if (!m_ParticlesSystem || !m_Blood) return;
    PooledParticleParameters parameters;
    parameters.scale = Engine::Vector3(1);
    parameters.color = bloodColor;
    m_ParticlesSystem->ShowParticle(m_Blood, bone, glm::angleAxis(glm::radians(-90.f), Engine::Vector3(1, 0, 0)),
                                    parameters);
}

void Ragdoll::CollapseSkin(const Limb& limb, bool collapse) const {
    for (const auto& skinned : GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
        // Joints fold onto the bone's parent, or onto the bone itself if it has none. Restoring
        // names no joints, which suits its one caller, ResetRagdoll, as that puts all cut limbs
        // back together.
        if (collapse)
            skinned->CollapseJoints(
                limb.m_Joints, limb.bone->parent() ? Engine::Ref<Engine::Transform>(limb.bone->parent()) : limb.bone);
        else
            skinned->RestoreJoints();
    }
}

bool Ragdoll::IsLimbDetached(int32_t tags) const {
    // One limb must carry all the flags; they are not added up over several limbs. With a cut limb
    // tagged 5, asking for Arm (4) is true, but Left | Leg (9) is false, since 5 & 9 is 1.
    for (const auto& limb : limbs())
        if (limb->m_Detached && (limb->tags() & tags) == tags) return true;
    return false;
}

int Ragdoll::detachedLimbCount() const {
    int count = 0;
    for (const auto& limb : limbs()) count += limb->m_Detached ? 1 : 0;
    return count;
}

void Ragdoll::ChangeLimbsMaterial(
    const Engine::Ref<Engine::Material>& material,
    const std::function<Engine::Ref<Engine::Material>(const Engine::Material*)>& accentFor) {
    if (!material) return;
    for (const auto& limb : limbs()) {
        auto renderer = limb->m_Piece ? limb->m_Piece->GetComponent<Engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        // The flesh takes the body's material; a glowing part drawn in it would lose its glow.
        std::vector<Engine::Ref<Engine::Material>> materials{material};
        // Slot 0 is already filled with the new material, so the model's own list is followed from
        // slot 1. Starting from that list, not from the renderer, keeps repeated calls from
        // building on an earlier accent.
        for (size_t i = 1; i < limb->m_PieceMaterials.size(); ++i) {
            const Engine::Ref<Engine::Material>& own = limb->m_PieceMaterials[i];
            Engine::Ref<Engine::Material> accent = accentFor && own ? accentFor(own.get()) : nullptr;
            materials.push_back(accent ? accent : own);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

}  // namespace Kelvo
