/*
 * Turns a particle effect's quads into canvas triangles. The effect is loaded by the first enable
 * or `Play` that succeeds and reused afterwards. While particles live, `LateUpdate` marks the
 * vertices dirty, and `PopulateMesh` then collects the systems' quads and has `AddQuads` tint them
 * into the mesh. `m_Quads` is the scratch buffer between those two, refilled at each rebuild.
 */
#include "engine/ui/UiParticles.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace Engine {

KELVO_REGISTER(UiParticles);

UiParticles::UiParticles() { SetRaycastTarget(false); }
UiParticles::~UiParticles() = default;

// True once there is a system to play. A failed load leaves `m_System` empty, so the next enable
// or `Play` tries again; after a success the path is not read again.
bool UiParticles::LoadEffect() {
    if (m_System) return true;
    auto file = ResourceIndex::Find(m_Effect, ".xml");
    if (!file) {
        Log::Error("#UI# no particle effect at '{}' for '{}'", m_Effect, gameObject().name());
        return false;
    }
    m_System = ParticleSystem::Load(file->string());
    if (!m_System) return false;
    m_System->ForEachSystem([this](ParticleSystem& system) { system.unscaledTime = m_UnscaledTime; });
    return true;
}

void UiParticles::OnEnable() {
    Graphic::OnEnable();
    if (!LoadEffect()) return;
    if (m_PlayOnEnable) m_System->Play();
}

void UiParticles::OnDisable() {
    Graphic::OnDisable();
    if (m_System) m_System->Stop(true, true);
}

void UiParticles::Play() {
    if (LoadEffect()) m_System->Play();
}

void UiParticles::Stop(bool clear) {
    if (m_System) m_System->Stop(true, clear);
}

bool UiParticles::isAlive() const { return m_System && m_System->IsAlive(); }

// Changes only a loaded effect: before that the gradient is dropped, not remembered, so call it
// after the first enable or `Play`.
void UiParticles::SetColorOverLifetime(const Gradient& gradient) {
    if (!m_System) return;
    m_System->ForEachSystem([&](ParticleSystem& system) {
        system.settings().colorOverLifetime.enabled = true;
        system.settings().colorOverLifetime.color = MinMaxGradient::Over(gradient);
    });
    SetVerticesDirty();
}

void UiParticles::LateUpdate() {
    // The particles moved in the animation step; one more frame once they are gone clears the last of them.
    const bool alive = isAlive();
    if (alive || m_WasAlive) SetVerticesDirty();
    m_WasAlive = alive;
}

void UiParticles::SetSprite(std::string name) {
    m_Sprite = std::move(name);
    // Lets the new name be reported once if it is missing; without the flag the error would be
    // logged at every rebuild.
    m_Reported = false;
    SetVerticesDirty();
}

Ref<Texture> UiParticles::texture() const { return UiTextures::Spot(); }

void UiParticles::PopulateMesh(UiMesh& mesh) {
    if (!m_System) return;
    // The effect lives in the rectangle's own units with its origin at the pivot, which is where local (0, 0) is.
    m_Quads.clear();
    m_System->AppendQuads(ParticleView::Canvas(), m_Quads);
    const SpriteAtlases::Found sprite = m_Sprite.empty() ? SpriteAtlases::Found{} : SpriteAtlases::Find(m_Sprite);
    if (!m_Sprite.empty() && !sprite && !m_Reported) {
        m_Reported = true;
        Log::Error("#UI# no atlas has the sprite '{}' (particles '{}')", m_Sprite, gameObject().name());
    }
    if (sprite) {
        // Atlas rows run from the top, while a quad's v runs upwards.
        const Rect up = sprite.atlas->UvOf(*sprite.frame);
        mesh.BeginPart(UiTextures::Of(*sprite.atlas));
        // The negative height flips v: a frame with y 0.25 and height 0.5 starts at v 0.75 and
        // runs down to 0.25.
        AddQuads(mesh, 0, {up.x, 1 - up.y, up.width, -up.height});
        // The nested systems' quads need a part of their own, or they would be drawn from the
        // atlas.
        mesh.BeginPart(UiTextures::Spot());
    }
    // With a sprite, the effect's own quads are already in the mesh, so the last `AddQuads` starts
    // behind them; without one, it starts at 0 and takes everything.
    const size_t own = sprite ? m_Quads.size() : 0;
    for (const Ref<ParticleSystem>& child : m_System->children())
        child->ForEachSystem([this](ParticleSystem& system) { system.AppendQuads(ParticleView::Canvas(), m_Quads); });
    AddQuads(mesh, own, {0, 0, 1, 1});
}

void UiParticles::AddQuads(UiMesh& mesh, size_t from, const Rect& uv) const {
    const Color tint = color();
    // Four vertices make a quad, and an incomplete last group is left out: 10 vertices give quads
    // at 0 and 4 only.
    for (size_t quad = from; quad + 3 < m_Quads.size(); quad += 4) {
        UiMesh::Corner corners[4];
        for (size_t i = 0; i < 4; ++i) {
            const ParticleVertex& vertex = m_Quads[quad + i];
            const Color& shade = vertex.color;
            corners[i] = {Vector2(vertex.position),
                          uv.position() + vertex.uv * uv.size(),
                          {shade.r * tint.r, shade.g * tint.g, shade.b * tint.b, shade.a * tint.a}};
        }
        mesh.AddTriangle(corners[0], corners[1], corners[2]);
        mesh.AddTriangle(corners[0], corners[2], corners[3]);
    }
}

}  // namespace Engine
