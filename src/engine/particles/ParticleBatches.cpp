/*
 * Gathers the vertices of particle systems into batches that share material, blend and sorting
 * order. A frame runs Clear, then Collect for each root system, then batches, which sorts the list
 * in place.
 */
#include "engine/particles/ParticleBatches.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace Engine {

void ParticleBatches::Clear() {
    for (ParticleBatch& batch : m_Batches) batch.vertices.clear();
}

void ParticleBatches::Collect(const ParticleSystem& system, const ParticleView& view) {
    if (system.particleCount() > 0) {
        // This reference is finished with before the children are visited, since a child with a
        // new material may grow m_Batches and move its elements.
        ParticleBatch& batch = BatchFor(system.settings().renderer);
        system.AppendQuads(view, batch.vertices);
        system.AppendTrails(view, batch.vertices);
    }
    for (const Ref<ParticleSystem>& child : system.children()) Collect(*child, view);
}

ParticleBatch& ParticleBatches::BatchFor(const ParticleRendererModule& renderer) {
    for (ParticleBatch& batch : m_Batches)
        if (batch.material == renderer.material && batch.blend == renderer.blend &&
            batch.sortingOrder == renderer.sortingOrder)
            return batch;
    ParticleBatch& batch = m_Batches.emplace_back();
    batch.material = renderer.material;
    batch.blend = renderer.blend;
    batch.sortingOrder = renderer.sortingOrder;
    batch.vertices.reserve(1024);
    return batch;
}

const std::vector<ParticleBatch>& ParticleBatches::batches() {
    // A total order, so that a plain sort (which needs no buffer) keeps the same order every frame.
    std::sort(m_Batches.begin(), m_Batches.end(), [](const ParticleBatch& a, const ParticleBatch& b) {
        // BatchFor keeps these three keys unique together, so no two batches compare equal and the
        // order cannot flicker between frames.
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.blend != b.blend) return a.blend == ParticleBlend::Alpha;
        return a.material < b.material;
    });
    return m_Batches;
}

int ParticleBatches::quadCount() const {
    size_t vertices = 0;
    for (const ParticleBatch& batch : m_Batches) vertices += batch.vertices.size();
    return static_cast<int>(vertices / 4);
}

}  // namespace Engine
