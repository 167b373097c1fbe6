/*
 * Dresses an enemy and runs its surface effects, and keeps its hit areas and loose pieces in
 * order. Init ties the skin to an owner and, on the first life, gathers the hit areas and records
 * where each held piece sits, so a reused skin can be put back together. SetVisual picks the
 * variant's material and stores it in m_Material, which the outline, hiding and dissolve then
 * change. They swap the renderer's whole material list through SetBodyMaterials, so m_OutLine has
 * to agree with what that list holds. Death arrives through the owner's Killed event, which is
 * passed on to the skin's own listeners.
 */
#include "game/mission/enemies/ZombieSkin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/Descendants.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SkinnedMeshRenderer.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombiesElementColours.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSkin);

namespace {

// The widest point of a blink: the outline swings between 0 and this.
constexpr float kOutlineWidth = 0.35f;
const Engine::Color kWhite{1, 1, 1, 1};

}  // namespace

// The built material is left out here: SetVisual makes it on first use from the model's own and
// the tint.
void ZombieSkin::ZombieVisual::Describe(Engine::Type<ZombieVisual>& type) {
    type.Name("Kelvo::ZombieSkin::ZombieVisual")
        .Field("color", &ZombieVisual::m_Color)
        .Field("tint", &ZombieVisual::tint);
}

// Lists the authored inputs. Accents, recorded holders and the current material are left out, as
// each instance works them out for itself.
void ZombieSkin::Describe(Engine::Type<ZombieSkin>& type) {
    type.Name("Kelvo::ZombieSkin")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Field("visuals", &ZombieSkin::m_Visuals)
        .Field("meshRenderer", &ZombieSkin::m_MeshRenderer)
        .Field("detailRenderers", &ZombieSkin::m_DetailRenderers)
        .Field("elementColors", &ZombieSkin::m_ElementColors)
        .Field("healthBarPosition", &ZombieSkin::m_HealthBarPosition)
        .Field("dissolveTimeAfterDeath", &ZombieSkin::m_DissolveTimeAfterDeath)
        .Field("destroyParts", &ZombieSkin::m_DestroyParts)
        .Field("extraParts", &ZombieSkin::m_ExtraParts)
        .Field("attachments", &ZombieSkin::m_Attachments)
        .Field("attachmentsEnabledAfterDeath", &ZombieSkin::m_AttachmentsEnabledAfterDeath)
        .Field("attachmentNodes", &ZombieSkin::m_AttachmentNodes)
        .Field("headTargetingCollider", &ZombieSkin::m_HeadTargetingCollider)
        .Field("bodyTargetingCollider", &ZombieSkin::m_BodyTargetingCollider)
        .Field("agentRadius", &ZombieSkin::m_AgentRadius)
        .Field("headBone", &ZombieSkin::m_HeadBone)
        .Field("bodyBone", &ZombieSkin::m_BodyBone);
}

// Null once the owner is gone, so users test the result before they touch it.
Engine::Ref<Zombie> ZombieSkin::zombie() const { return m_Zombie.Lock(); }

Engine::Ref<ZombieAnimator> ZombieSkin::animator() const { return GetComponent<ZombieAnimator>(); }

Engine::Ref<Ragdoll> ZombieSkin::ragdoll() const { return GetComponent<Ragdoll>(); }

// An assigned renderer wins; otherwise the children are searched again on each call, as the result
// is not kept. It can be null, which the callers here check.
Engine::Ref<Engine::MeshRenderer> ZombieSkin::meshRenderer() const {
    if (m_MeshRenderer) return m_MeshRenderer;
    return GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
}

// Tries the assigned anchor, then a descendant named "healthBar", then the skin's own transform,
// so the result is not null.
Engine::Ref<Engine::Transform> ZombieSkin::healthBarPosition() const {
    if (m_HealthBarPosition) return m_HealthBarPosition;
    Engine::Transform* anchor = Engine::FindDescendant(const_cast<Engine::Transform&>(transform()), "healthBar");
    return Engine::Ref<Engine::Transform>(anchor ? anchor : &const_cast<Engine::Transform&>(transform()));
}

// May run again for a new owner: the old subscription goes first, or the former owner's death
// would still reach this skin. Pieces are back in place and the hit areas on before Initialized is
// raised, so its listeners find a complete skin.
void ZombieSkin::Init(const Engine::Ref<Zombie>& zombie) {
    if (auto previous = m_Zombie.Lock()) previous->Killed.RemoveAll(this);
    m_Zombie = zombie;
    // Recorded once, while the pieces still sit where they were authored. A second recording would
    // append duplicates and could take a fallen piece's spot for its home.
    if (!m_AfterDeathRecorded) {
        m_AfterDeathRecorded = true;
        RecordHolders(m_AttachmentsEnabledAfterDeath, m_AfterDeathHolders);
    }
    for (const Holder& holder : m_AfterDeathHolders) HoldOn(holder);
    EnableDestroyColliders(true);
    Initialized.Raise();
    if (zombie)
        zombie->Killed.Add(
            this, [this](const Engine::Ref<IKillableEntity>&, const std::optional<DamageInfo>&) { OnOwnerKilled(); });
}

// Unsubscribes after passing the death on, so one Init gives at most one Killed from this owner.
// The blink is ended here too, since the tween would otherwise run on over a dead body.
void ZombieSkin::OnOwnerKilled() {
    Killed.Raise();
    if (auto owner = m_Zombie.Lock()) owner->Killed.RemoveAll(this);
    BlinkOutline(false, kWhite, 0, 0);
}

// The kill handler and the blink's completion both capture this object, so both must be gone
// before it is.
void ZombieSkin::OnDestroy() {
    if (auto owner = m_Zombie.Lock()) owner->Killed.RemoveAll(this);
    if (m_Blink.IsActive()) m_Blink.Kill();
}

// Turns named nodes of the model into armour pieces with a collider and a body. A name that is not
// found is logged and skipped. Each run appends to m_Attachments, so it relies on the guard in
// BuildParts.
void ZombieSkin::MakeAttachmentsOfNodes() {
    for (const std::string& name : m_AttachmentNodes) {
        Engine::Transform* node = Engine::FindDescendant(transform(), name);
        if (!node) {
            Engine::Log::Error("The skin {} has no piece {}", gameObject().name(), name);
            continue;
        }
        Engine::GameObject& piece = node->gameObject();
        // Off the hit layer: bullets meet the body under the plate, and the armour takes their damage first.
        piece.SetLayer(KelvoLayers::ragdoll);
        auto box = piece.GetComponent<Engine::BoxCollider>();
        // A box already on the piece is kept as it is; a new one is fitted to the mesh.
        if (!box) {
            box = piece.AddComponent<Engine::BoxCollider>();
            auto renderer = piece.GetComponent<Engine::MeshRenderer>();
            if (renderer && renderer->mesh()) {
                box->SetCenter(renderer->mesh()->bounds().center);
                // Every side is at least 0.04, so a flat plate still has thickness: 0.5 by 0.3 by
                // 0.01 becomes 0.5 by 0.3 by 0.04.
                box->SetSize(glm::max(renderer->mesh()->bounds().size(), Engine::Vector3(0.04f)));
            }
        }
        auto body = piece.GetComponent<Engine::Rigidbody>();
        if (!body) body = piece.AddComponent<Engine::Rigidbody>();
        // Kinematic, so the piece rides on its bone instead of falling, until DetachAttachment
        // lets it go.
        body->SetKinematic(true);
        m_Attachments.push_back(body);
    }
}

// EnableDestroyColliders calls this every time; the flag keeps the lists from growing with each
// life.
void ZombieSkin::BuildParts() {
    if (m_PartsBuilt) return;
    m_PartsBuilt = true;
    MakeAttachmentsOfNodes();
    // Tested before the extra parts are added: with them in the list it would no longer be empty,
    // and the bones would get no hit areas.
    if (m_DestroyParts.empty()) AddRagdollParts();
    // Authored pieces (a boss's launchers) come after the body, which must stay the first part.
    for (const auto& part : m_ExtraParts)
        if (part) m_DestroyParts.push_back(part);
}

// Without a ragdoll nothing is added, and the extra parts are all the skin has.
void ZombieSkin::AddRagdollParts() {
    auto body = GetComponent<Engine::RagdollComponent>();
    if (!body) return;
    if (!body->isBuilt()) body->Build();
    // Without authored parts every ragdoll bone is a hit area. The body's comes first: whatever is dealt "to the
    // first part" must land on the body, never on a limb that could be cut off.
    for (const Engine::Ref<Engine::Transform>& bone : body->bones()) {
        if (!bone) continue;
        Engine::GameObject& object = bone->gameObject();
        auto collider = object.GetComponent<Engine::Collider>();
        if (!collider) continue;
        auto part = object.GetComponent<DestroyablePart>();
        if (!part) part = object.AddComponent<DestroyablePart>();
        part->collider(collider);
        const bool head = object.name() == m_HeadBone;
        object.SetTag(head ? "EnemyHead" : "Enemy");
        // An assigned collider is kept; otherwise the first bone of that name with a collider is
        // taken. The same holds for the body below.
        if (head && !m_HeadTargetingCollider) m_HeadTargetingCollider = collider;
        if (object.name() == m_BodyBone && !m_BodyTargetingCollider) m_BodyTargetingCollider = collider;
        // With bones Head, Spine, Arm and Spine as the body bone, the list ends up as Spine, Head,
        // Arm.
        if (object.name() == m_BodyBone)
            m_DestroyParts.insert(m_DestroyParts.begin(), part);
        else
            m_DestroyParts.push_back(part);
    }
}

// Appends without clearing, so each list is to be filled once. Null bodies are dropped here, which
// is why the loops over holders use the body unchecked.
void ZombieSkin::RecordHolders(const std::vector<Engine::Ref<Engine::Rigidbody>>& bodies, std::vector<Holder>& into) {
    for (const auto& body : bodies) {
        if (!body) continue;
        Engine::Transform& at = body->transform();
        into.push_back({body, at.parent(), at.localPosition(), at.localRotation()});
    }
}

// Puts a piece back as recorded. The parent comes first, because the stored position and rotation
// are relative to it. A held piece has its collider off; DetachAttachment turns it on again.
void ZombieSkin::HoldOn(const Holder& holder) const {
    Engine::Transform& at = holder.body->transform();
    if (at.parent() != holder.parent) at.SetParent(holder.parent, false);
    at.SetLocalPosition(holder.localPosition);
    at.SetLocalRotation(holder.localRotation);
    holder.body->SetKinematic(true);
    if (auto collider = holder.body->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
}

// Looks through both lists. Null means the body was never recorded, and DetachAttachment then
// refuses it.
ZombieSkin::Holder* ZombieSkin::FindHolder(const Engine::Ref<Engine::Rigidbody>& body) {
    for (auto* holders : {&m_AttachmentHolders, &m_AfterDeathHolders})
        for (Holder& holder : *holders)
            if (holder.body == body) return &holder;
    return nullptr;
}

// Switches hit areas and armour together: on for a new life, off at death.
void ZombieSkin::EnableDestroyColliders(bool enable) {
    BuildParts();
    for (const auto& part : m_DestroyParts)
        if (part) part->EnableCollider(enable);
    // Has to follow BuildParts, which adds the named nodes to m_Attachments, and come before any
    // piece can be detached, since DetachAttachment accepts recorded bodies alone.
    if (m_AttachmentHolders.empty()) RecordHolders(m_Attachments, m_AttachmentHolders);
    // At death the armour pieces go with the hit areas; the pieces meant to stay are held apart.
    for (const Holder& holder : m_AttachmentHolders) {
        // Switching off just hides the piece where it is; switching on also brings back one that
        // was torn off in the last life.
        if (enable) HoldOn(holder);
        holder.body->gameObject().SetActive(enable);
    }
}

// Run this after EnableDestroyColliders(false): a body that is in both lists has been hidden by
// that call and is shown again here.
void ZombieSkin::EnableAttachmentsEnabledAfterDeath() {
    for (const Holder& holder : m_AfterDeathHolders) {
        HoldOn(holder);
        holder.body->gameObject().SetActive(true);
    }
}

// The kinematic flag tells held pieces from loose ones, as DetachAttachment clears it. A held
// piece is moved only if something has given it another parent.
void ZombieSkin::SyncCollidersPositions() {
    // The hit areas live on the bones and the held pieces on theirs: the pose already carries them. A piece that
    // has been let go keeps its own place.
    for (auto* holders : {&m_AttachmentHolders, &m_AfterDeathHolders})
        for (const Holder& holder : *holders)
            if (holder.body->isKinematic() && holder.body->transform().parent() != holder.parent) HoldOn(holder);
}

// With no owner the pieces are left as they are.
void ZombieSkin::LateUpdate() {
    if (m_Zombie.Lock()) SyncCollidersPositions();
}

// Lets a recorded piece fly off. Unparented, it goes beside the enemy, under the owner's parent,
// and no longer moves with it; otherwise, or with no owner, it goes under the skin's root.
void ZombieSkin::DetachAttachment(const Engine::Ref<Engine::Rigidbody>& body, Engine::Vector3 force, bool unparent) {
    if (!body || !FindHolder(body)) return;
    auto owner = m_Zombie.Lock();
    Engine::Transform* away = unparent && owner ? owner->transform().parent() : &transform();
    body->transform().SetParent(away, true);
    body->gameObject().SetActive(true);
    // Must come before the impulses, since a kinematic body does not react to forces.
    body->SetKinematic(false);
    auto& random = Engine::Random::Shared();
    // A force of (10, 0, 0) becomes (3, 0, 0) plus a random nudge of length up to 1, so equal hits
    // scatter the pieces differently.
    body->AddForce(force * 0.3f + random.insideUnitSphere(), Engine::ForceMode::Impulse);
    // Pushing slightly off the body's position sets the piece spinning.
    body->AddForceAtPosition(random.insideUnitSphere(), body->transform().position() + random.insideUnitSphere() * 0.1f,
                             Engine::ForceMode::Impulse);
    if (auto collider = body->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
}

// Returns a pointer into m_Visuals, so SetVisual can store the built material there. Random draws
// anew on each call; an empty list or a colour without a variant gives null.
ZombieSkin::ZombieVisual* ZombieSkin::GetVisual(Color color) {
    if (m_Visuals.empty()) return nullptr;
    if (color == Color::Random)
        return &m_Visuals[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(m_Visuals.size())))];
    for (ZombieVisual& visual : m_Visuals)
        if (visual.m_Color == color) return &visual;
    return nullptr;
}

// Replaces the whole list in a fixed order: body, accents, overlay. With two accents and an
// outline that makes four slots. GetMaterial relies on the body being in front.
void ZombieSkin::SetBodyMaterials(Engine::Ref<Engine::Material> body, Engine::Ref<Engine::Material> overlay,
                                  bool accents) const {
    auto renderer = meshRenderer();
    if (!renderer) return;
    std::vector<Engine::Ref<Engine::Material>> materials{std::move(body)};
    if (accents) materials.insert(materials.end(), m_Accents.begin(), m_Accents.end());
    if (overlay) materials.push_back(std::move(overlay));
    renderer->SetSharedMaterials(std::move(materials));
}

// Matches by identity, not by content; the two accent lists are paired by index. Null for a
// material that is not an accent's source.
Engine::Ref<Engine::Material> ZombieSkin::AccentFor(const Engine::Material* source) const {
    for (size_t i = 0; i < m_AccentSources.size(); ++i)
        if (m_AccentSources[i].get() == source) return m_Accents[i];
    return nullptr;
}

// Without an element the colours are read back from the sources, which stay unchanged, so a tint
// from an earlier life does not linger.
void ZombieSkin::ColourAccents(bool inElement, Engine::Color colour) {
    for (size_t i = 0; i < m_Accents.size(); ++i) {
        Engine::Material& accent = *m_Accents[i];
        const Engine::Material& source = *m_AccentSources[i];
        accent.SetColor(inElement ? colour : source.properties.GetColor("_Color"));
        accent.SetEmission(inElement ? colour : source.properties.GetColor("_EmissionColor"));
        // DissolveZombie leaves the accents fully dissolved, and the copies are reused in the next
        // life.
        accent.properties.SetFloat("_DissolveAmount", 0);
        accent.DisableKeyword("ENABLE_DISSOLVE");
    }
}

// Needs a matching variant and a renderer; failing either, only the element type is stored and
// VisualChanged is not raised.
void ZombieSkin::SetVisual(Color color, ElementType elementType) {
    m_ElementType = elementType;
    ZombieVisual* visual = GetVisual(color);
    auto renderer = meshRenderer();
    if (!visual || !renderer) return;
    // Has to happen before SetBodyMaterials below, which replaces the model's materials in the
    // renderer with the copies.
    if (m_AccentSources.empty() && m_Accents.empty()) {
        // The model's parts after its body glow (eyes, stripes, visors); each skin colours its own copies.
        const auto& shared = renderer->sharedMaterials();
        for (size_t i = 1; i < shared.size(); ++i) {
            // Skipped in both lists, so they stay in step: body, empty, eyes gives one pair, with
            // the eyes at index 0.
            if (!shared[i]) continue;
            m_AccentSources.push_back(shared[i]);
            m_Accents.push_back(shared[i]->Copy());
        }
    }
    if (!visual->m_Material) {
        // The variant wears the model's own material in its tint; made once per skin instance.
        const auto& shared = renderer->sharedMaterials();
        visual->m_Material = shared.empty() ? Engine::New<Engine::Material>() : shared.front()->Copy();
        visual->m_Material->SetColor(visual->tint);
    }
    // No colour table, or no entry for this element, leads to the default setup, a white glow and
    // accents in their own colours.
    const ZombiesElementColours::MaterialSetup* setup = m_ElementColors ? m_ElementColors->Find(elementType) : nullptr;
    const ZombiesElementColours::MaterialSetup fallback;
    const auto& look = setup ? *setup : fallback;
    const Engine::Color glow = setup ? m_ElementColors->ColourOf(elementType) : Engine::Color{1, 1, 1, 1};
    Engine::Material& material = *visual->m_Material;
    SetBodyMaterials(visual->m_Material);
    // The element shows in the accents on a solid body: a glow over the whole figure washes it out.
    ColourAccents(setup && look.emmision > 0, glow);
    // DissolveZombie sets this to 0, and the variant's material is kept between lives, so it is
    // put back here, as are the dissolve settings below.
    material.properties.SetFloat("_CullMode", 2);
    material.properties.SetColor("_MKGlowColor", glow);
    material.properties.SetFloat("_Emmision", 0);
    material.properties.SetColor("_DissolveEdgeColor", glow);
    material.properties.SetFloat("_DissolveAmount", 0);
    // A random offset, so enemies dressed together need not pulse in step.
    material.properties.SetFloat("_GlowPulsingTimeOffset", Engine::Random::Shared().Range(0.f, 2.f));
    material.DisableKeyword("ENABLE_DISSOLVE");
    // Unlike the body, which was just given 0, the details take the element's own strength.
    for (const auto& detail : m_DetailRenderers) {
        if (!detail) continue;
        for (auto& own : detail->materials()) {
            own->properties.SetColor("_MKGlowColor", glow);
            own->properties.SetFloat("_Emmision", look.emmision);
        }
    }
    // What later effects work on: they change m_Material, and SwitchToVisible returns it to
    // m_OrigShader.
    m_Material = visual->m_Material;
    m_OrigShader = material.shader();
    // SetBodyMaterials above has dropped any outline. Were the flag left on, the next
    // EnableOutline(true) would see no change and draw nothing.
    m_OutLine = false;
    VisualChanged.Raise();
}

// Reads the front slot, where SetBodyMaterials puts the body; with no renderer or an empty list it
// falls back to m_Material, which may be null.
Engine::Ref<Engine::Material> ZombieSkin::GetMaterial() const {
    auto renderer = meshRenderer();
    if (!renderer || renderer->sharedMaterials().empty()) return m_Material;
    return renderer->sharedMaterials().front();
}

Engine::Color ZombieSkin::GetGlowColor() const {
    auto material = GetMaterial();
    if (!material || !material->properties.Has("_MKGlowColor")) return kWhite;
    return material->properties.GetColor("_MKGlowColor");
}

// Without a mesh this is a box of no size at the skin's position.
Engine::Bounds ZombieSkin::visualBounds() const {
    auto renderer = meshRenderer();
    if (!renderer || !renderer->mesh()) return Engine::Bounds{transform().position(), Engine::Vector3(0)};
    // The model's box at rest, where the body stands now; close enough for framing and effects.
    return renderer->mesh()->bounds().Transformed(renderer->transform().localToWorldMatrix());
}

// Changes the front material in place. Call it after SetVisual, which would set _Emmision back to
// 0.
void ZombieSkin::PrepareForMenu() {
    auto material = GetMaterial();
    if (!material) return;
    material->SetColor({0.9f, 0.9f, 0.9f, 0.9f});
    material->properties.SetFloat("_Emmision", 2.3f);
    material->properties.SetFloat("_AlphaMultiply", 10);
}

// Tells whether the state changed, not whether an outline is drawn: with no body material the flag
// still flips and the result is true.
bool ZombieSkin::EnableOutline(bool enable) {
    if (m_OutLine == enable) return false;
    m_OutLine = enable;
    auto body = m_Material ? m_Material : GetMaterial();
    if (!body) return true;
    if (enable) {
        const std::string shader = m_ElementColors ? m_ElementColors->outlineShader : std::string("Outline");
        m_OutlineMaterial = Engine::New<Engine::Material>(shader.empty() ? std::string("Outline") : shader);
        // The outline goes in as the last slot, so the body stays in front and the accents keep
        // glowing.
        SetBodyMaterials(body, m_OutlineMaterial);
    } else {
        SetBodyMaterials(body);
        // Otherwise the tween would go on driving a material that is no longer worn.
        if (m_Blink.IsActive()) m_Blink.Kill();
    }
    return true;
}

// Does nothing on a hidden enemy. A second request during a blink is ignored too, as the outline
// is already on, so the running blink keeps its colour and timing.
void ZombieSkin::BlinkOutline(bool enable, Engine::Color outlineColor, float singleLoopTime, int blinkLoopCount) {
    if (isInvisible()) return;
    if (!EnableOutline(enable)) return;
    if (!enable) {
        if (m_Blink.IsActive()) m_Blink.Kill();
        return;
    }
    if (!m_OutlineMaterial) return;
    m_OutlineMaterial->properties.SetColor("_OutlineColor", outlineColor);
    m_OutlineMaterial->properties.SetFloat("_Outline", 0);
    // The tween's functions hold their own reference, so they keep writing to this material even
    // if m_OutlineMaterial is replaced.
    auto outline = m_OutlineMaterial;
    // One blink is two legs, out and back, each half of singleLoopTime. With 0.4 s and 3 blinks
    // that is 6 legs of 0.2 s, 1.2 s in all. The even number of legs ends at width 0, and then the
    // outline is taken off.
    m_Blink = Engine::Tween::To(
                  this, [outline] { return outline->properties.GetFloat("_Outline"); },
                  [outline](float width) { outline->properties.SetFloat("_Outline", width); }, kOutlineWidth,
                  singleLoopTime * 0.5f)
                  .SetLoops(2 * blinkLoopCount, Engine::LoopType::Yoyo)
                  .OnComplete([this] { EnableOutline(false); });
}

// Told from the shader alone, with no flag kept. A skin whose own shader is the transparent one
// does not count as hidden.
bool ZombieSkin::isInvisible() const {
    auto body = m_Material ? m_Material : GetMaterial();
    const std::string transparent = m_ElementColors ? m_ElementColors->transparentShader : std::string();
    return body && !transparent.empty() && body->shader() == transparent && transparent != m_OrigShader;
}

void ZombieSkin::SwitchToInvisible() {
    const std::string transparent = m_ElementColors ? m_ElementColors->transparentShader : std::string();
    if (transparent.empty()) Engine::Log::Error("Please assign proper shader to skin {}", gameObject().name());
    // Comes before the shader changes: once isInvisible holds, BlinkOutline returns early and
    // could not take the outline off.
    if (m_OutLine) EnableOutline(false);
    auto body = m_Material ? m_Material : GetMaterial();
    if (!body) return;
    if (!transparent.empty()) body->SetShader(transparent);
    body->SetColor({0, 0, 0, 1});
    // Glowing eyes would give the hidden enemy away.
    SetBodyMaterials(body, {}, false);
}

// Sets two values and leaves the shader alone; switching that is up to SwitchToInvisible and
// SwitchToVisible.
void ZombieSkin::SetVisibility(float rimPower, float allPower) {
    auto body = m_Material ? m_Material : GetMaterial();
    if (!body) return;
    body->properties.SetFloat("_RimPower", rimPower);
    body->properties.SetFloat("_AllPower", allPower);
}

// Hiding painted the body black without keeping its colour, so the caller has to supply it. Before
// any SetVisual there is no stored shader, and the current one stays.
void ZombieSkin::SwitchToVisible(Engine::Color baseColor) {
    auto body = m_Material ? m_Material : GetMaterial();
    if (!body) return;
    if (!m_OrigShader.empty()) body->SetShader(m_OrigShader);
    body->SetColor(baseColor);
    SetBodyMaterials(body);
}

// The materials stay dissolved when this ends; SetVisual resets them for the next life.
Engine::Task<> ZombieSkin::DissolveZombie() {
    auto body = m_Material ? m_Material : GetMaterial();
    if (!body) co_return;
    body->properties.SetFloat("_CullMode", 0);
    // The accents go with the body, so no eyes are left floating.
    std::vector<Engine::Ref<Engine::Material>> surfaces{body};
    surfaces.insert(surfaces.end(), m_Accents.begin(), m_Accents.end());
    for (const auto& surface : surfaces) surface->EnableKeyword("ENABLE_DISSOLVE");
    // Keeps the division below from dividing by zero when no dissolve time is set.
    const float duration = std::max(m_DissolveTimeAfterDeath, 0.001f);
    float amount = 0;
    // However the frames run, the body has gone after the set time: each frame adds its share of it.
    while (amount < 1) {
        // With 2 s and frames of 0.3 s each adds 0.15, so the seventh ends the loop at 1.05; the
        // last value written may pass 1.
        amount += Engine::Time::deltaTime() / duration;
        for (const auto& surface : surfaces) surface->properties.SetFloat("_DissolveAmount", amount);
        co_await Engine::Wait::NextFrame();
    }
}

// Stops an earlier loop first, or two would tilt the same transform and turn it twice as fast.
void ZombieSkin::BeginSurfaceRotation() {
    StopSurfaceRotation();
    m_SurfaceRotationCoroutine = StartRoutine(TiltWithGround());
}

void ZombieSkin::StopSurfaceRotation() {
    if (m_SurfaceRotationCoroutine.IsRunning()) StopRoutine(m_SurfaceRotationCoroutine);
    m_SurfaceRotationCoroutine = {};
}

// Leans the skin towards the slope beneath it until the owner dies or is gone, which ends the loop
// without StopSurfaceRotation.
Engine::Task<> ZombieSkin::TiltWithGround() {
    for (;;) {
        auto owner = m_Zombie.Lock();
        if (!owner || !owner->isAlive()) co_return;
        // The ray follows the skin's own down, not the world's, so it keeps meeting the slope the
        // body already leans on. If it hits nothing, the rotation stays.
        const Engine::Vector3 down = transform().rotation() * Engine::Vector3(0, -1, 0);
        if (auto hit = Engine::Physics::Raycast(transform().position(), down)) {
            const Engine::Quaternion current = transform().rotation();
            const Engine::Vector3 up = current * Engine::Vector3(0, 1, 0);
            const Engine::Quaternion target = Engine::Quaternions::FromToRotation(up, hit->normal) * current;
            // Each step closes a fifth of the gap: 30 degrees off becomes 24, then 19.2, so a
            // sudden edge does not snap the body round.
            transform().SetRotation(glm::slerp(current, target, 0.2f));
        }
        co_await Engine::Wait::Seconds(0.1);
    }
}

}  // namespace Kelvo
