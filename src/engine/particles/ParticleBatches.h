#pragma once
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystemDefinition.h"

#include <string>
#include <vector>

namespace Engine {

class ParticleSystem;

/// The quads of one material and blend, four corners per quad (corners 0, 1, 2 and 0, 2, 3 make its triangles).
struct ParticleBatch {
    std::string material;
    ParticleBlend blend = ParticleBlend::Additive;
    int sortingOrder = 0;
    std::vector<ParticleVertex> vertices;
};

/// What the renderer draws of the particle systems in a frame, grouped by material. Keeps its buffers from
/// frame to frame, so collecting a steady scene allocates nothing.
class ParticleBatches {
public:
    /// Empties every batch, keeping its storage.
    void Clear();
    /// Adds a system and its nested ones, as seen from `view`.
    void Collect(const ParticleSystem& system, const ParticleView& view);
    /// Batches in drawing order: by sorting order, alpha-blended before additive within one.
    const std::vector<ParticleBatch>& batches();
    int quadCount() const;

private:
    ParticleBatch& BatchFor(const ParticleRendererModule& renderer);

    std::vector<ParticleBatch> m_Batches;
};

}  // namespace Engine
