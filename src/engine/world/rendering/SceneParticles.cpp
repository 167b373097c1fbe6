/*
 * Plays a particle effect at an object's transform and shows it as quad meshes in the render
 * world. Enabling loads the system once and keeps it for later enables; LateUpdate keeps its
 * placement in step with the transform. On each push the particles are collected into batches for
 * one camera's view, and ShowBatches copies these into a reusable pool of mesh instances.
 */
#include "engine/world/rendering/SceneParticles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/particles/ParticleBatches.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Engine {

KELVO_REGISTER(SceneParticles);

namespace {

/// A round spot with a soft rim, so that a quad reads as a puff or a spark and not as a tile.
Ref<Texture> SoftSpot() {
    constexpr int size = 32;
    std::vector<uint8_t> rgba(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres, mapped to -1..1: x of 0 gives -0.96875 and x of 31 gives
            // 0.96875, so the spot is symmetrical.
            float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            // A full core to half the radius, so that small and stretched particles keep their body.
            float fall = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2, 0.f, 1.f);
            // A distance of 0.75 from the centre gives a fall of 0.5 and is stored as 128; from a
            // distance of 1 outwards it is 0.
            auto value = static_cast<uint8_t>(std::lround(255 * fall));
            uint8_t* pixel = &rgba[static_cast<size_t>((y * size + x) * 4)];
            // Colour fades together with alpha, so the rim also vanishes under a blend that adds
            // colour.
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
        }
    Ref<Texture> texture = New<Texture>();
    texture->SetPixels(size, size, rgba, TextureWrap::Clamp);
    return texture;
}

/// One shared material per blend: the quads carry their colours in their vertices. Made at the first draw,
/// when a context is current.
const Ref<Material>& MaterialFor(ParticleBlend blend) {
    static Ref<Material> additive, alpha;
    // Both materials are made together, so testing one is enough. They are shared by all particle
    // components, and a property changed on one shows in every effect with that blend.
    if (!additive) {
        Ref<Texture> spot = SoftSpot();
        additive = New<Material>("Additive");
        alpha = New<Material>("Transparent");
        additive->properties.SetTexture("_MainTex", spot);
        alpha->properties.SetTexture("_MainTex", spot);
    }
    return blend == ParticleBlend::Additive ? additive : alpha;
}

void FillMesh(Mesh& mesh, const ParticleBatch& batch) {
    mesh.vertices.resize(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.position = batch.vertices[i].position;
        vertex.color = batch.vertices[i].color;
        vertex.uv = batch.vertices[i].uv;
        vertex.normal = {0, 1, 0};
    }
    mesh.indices.clear();
    // Four vertices in order around the edge make two triangles; the second quad gives 4, 5, 6 and
    // 4, 6, 7. Fewer than four left over are ignored.
    for (uint32_t quad = 0; quad * 4 + 3 < batch.vertices.size(); ++quad)
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(quad * 4 + corner);
    mesh.Apply();
}

}  // namespace

SceneParticles::SceneParticles() : m_Batches(std::make_unique<ParticleBatches>()) {}
SceneParticles::~SceneParticles() = default;

void SceneParticles::OnEnable() {
    RenderedComponent::OnEnable();
    // After a failed load m_System stays empty, the other methods do nothing, and the next enable
    // tries again.
    if (!m_System) {
        auto file = ResourceIndex::Find(m_Effect, ".xml");
        if (!file) {
            Log::Error("#World# no particle effect at '{}' for '{}'", m_Effect, gameObject().name());
            return;
        }
        m_System = ParticleSystem::Load(file->string());
        if (!m_System) return;
    }
    // Placed before playing, so that the first particles start at the object's current pose.
    Place();
    if (m_PlayOnEnable) m_System->Play();
}

void SceneParticles::OnDisable() {
    RenderedComponent::OnDisable();
    if (m_System) m_System->Stop(true, true);
    // The instances leave the world but stay in the pool, and ShowBatches adds them back once the
    // component draws again.
    for (const Ref<MeshInstance>& shown : m_Shown) WorldRendering::world().Remove(shown);
}

// Needs a loaded system; its callers check that first.
void SceneParticles::Place() {
    m_System->SetPlacement(transform().position(), transform().rotation(), transform().lossyScale());
}

void SceneParticles::LateUpdate() {
    if (m_System) Place();
}

void SceneParticles::Play() {
    if (!m_System) return;
    Place();
    m_System->Play();
}

void SceneParticles::Emit(int count) {
    if (!m_System || count <= 0) return;
    // From where the transform is now, not where it was at the last frame's end.
    Place();
    m_System->Emit(count);
}

void SceneParticles::Stop() {
    if (m_System) m_System->Stop();
}

bool SceneParticles::isAlive() const { return m_System && m_System->IsAlive(); }

void SceneParticles::PushToRenderWorld() {
    if (!m_System) return;
    // The quads are laid out for a single view, that of the camera ForLayer picks for this
    // object's layer.
    Ref<SceneCamera> camera = SceneCamera::ForLayer(gameObject().layer());
    if (!camera) return;
    m_Batches->Clear();
    m_Batches->Collect(*m_System, ParticleView::FromCamera(camera->transform().localToWorldMatrix()));
    ShowBatches();
}

void SceneParticles::ShowBatches() {
    const std::vector<ParticleBatch>& batches = m_Batches->batches();
    // The pool grows to the largest number of batches seen and does not shrink. Each entry owns
    // its mesh, so refilling one leaves the others alone.
    while (m_Shown.size() < batches.size()) {
        Ref<MeshInstance> shown = New<MeshInstance>();
        shown->mesh = New<Mesh>();
        shown->castShadows = false;
        m_Shown.push_back(shown);
    }
    for (size_t i = 0; i < m_Shown.size(); ++i) {
        MeshInstance& shown = *m_Shown[i];
        bool used = i < batches.size() && !batches[i].vertices.empty();
        // Entries without a batch are taken out of the world, or they would go on showing old
        // particles. Going from three batches to one removes entries 1 and 2 but keeps them for
        // reuse.
        if (!used) {
            WorldRendering::world().Remove(m_Shown[i]);
            continue;
        }
        FillMesh(*shown.mesh, batches[i]);
        shown.materials = {MaterialFor(batches[i].blend)};
        // Set anew on each push, so a change of the object's layer or of a batch's blend carries
        // over.
        shown.layer = static_cast<uint8_t>(gameObject().layer());
        WorldRendering::world().Add(m_Shown[i]);
    }
}

}  // namespace Engine
