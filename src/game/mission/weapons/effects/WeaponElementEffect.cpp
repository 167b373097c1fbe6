/*
 * Dresses a weapon view in an element's look. Apply lays one shared material over each enabled
 * mesh, then makes the particles leave from the first of those meshes, whose triangles SurfaceIn
 * converts into each particle object's own space.
 */
#include "game/mission/weapons/effects/WeaponElementEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(WeaponElementEffect);

namespace {

/// The mesh's triangles, corner by corner, in the space of the particles' object.
std::vector<Engine::Vector3> SurfaceIn(const Engine::MeshRenderer& surface, const Engine::Transform& space) {
    std::vector<Engine::Vector3> corners;
    const auto& mesh = surface.mesh();
    if (!mesh) return corners;
    corners.reserve(mesh->indices.size());
    for (uint32_t index : mesh->indices) {
        if (index >= mesh->vertices.size()) continue;
        corners.push_back(
            space.InverseTransformPoint(surface.transform().TransformPoint(mesh->vertices[index].position)));
    }
    // Keeps whole triangles only: 7 corners are cut to 6.
    corners.resize(corners.size() / 3 * 3);
    return corners;
}

}  // namespace

void WeaponElementEffect::Apply(WeaponRenderer& renderer) {
    // A material that is already set wins over the shader. One made here is kept in the field, so
    // further calls reuse it.
    if (!effectMaterial && !overlayShader.empty()) {
        effectMaterial = Engine::New<Engine::Material>(overlayShader);
        effectMaterial->properties.SetColor("_Color", overlayColor);
    }
    Engine::Ref<Engine::MeshRenderer> first;
    for (const auto& mesh : renderer.GetComponentsInChildren<Engine::MeshRenderer>(false)) {
        if (!mesh->enabled()) continue;
        if (effectMaterial) {
            auto materials = mesh->sharedMaterials();
            // Added at the end of a copy of the list, so the mesh's own materials keep their
            // places.
            materials.push_back(effectMaterial);
            mesh->SetSharedMaterials(std::move(materials));
        }
        if (!first) first = mesh;
    }
    if (!first) return;
    for (const auto& particles : GetComponentsInChildren<Engine::SceneParticles>(true)) {
        // Switched off while the shape is replaced. Every particle object ends up active, whatever
        // its state before and even if its shape was left alone.
        particles->gameObject().SetActive(false);
        if (const auto& system = particles->system(); system && system->shape().enabled) {
            system->shape().type = Engine::ShapeType::Mesh;
            // The corners are worked out once, from where both objects stand now; if the mesh
            // later moves relative to the particles, the emitting surface does not follow.
            system->shape().meshTriangles = SurfaceIn(*first, particles->transform());
            system->RefreshShapeMesh();
        }
        particles->gameObject().SetActive(true);
    }
}

}  // namespace Kelvo
