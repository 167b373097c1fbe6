#pragma once
#include <string>
#include <vector>

#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

class MeshInstance;
class ParticleBatches;
class ParticleSystem;

/// Plays a particle effect ("particles/sparks_metal", a file under content) at its transform. The particles
/// advance in the frame's animation step whether or not anything is drawn; the render step draws their quads as
/// the camera that sees the object's layer sees them.
class SceneParticles : public RenderedComponent {
public:
    static void Describe(Type<SceneParticles>& type) {
        type.Name("Engine::SceneParticles")
            .Base<RenderedComponent>()
            .Field("effect", &SceneParticles::m_Effect)
            .Field("playOnEnable", &SceneParticles::m_PlayOnEnable);
    }
    SceneParticles();
    ~SceneParticles() override;

    void SetEffect(std::string path) { m_Effect = std::move(path); }
    /// The effect, read at the first enable; empty, with an error line, when it cannot be read.
    const Ref<ParticleSystem>& system() const { return m_System; }
    void Play();
    void Stop();
    /// That many particles at once, from the transform's present place, whether the effect plays or not.
    void Emit(int count);
    /// Playing, or with particles left.
    bool isAlive() const;

    void PushToRenderWorld() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Place();
    void ShowBatches();

    std::string m_Effect;
    bool m_PlayOnEnable = true;
    Ref<ParticleSystem> m_System;
    std::unique_ptr<ParticleBatches> m_Batches;
    std::vector<Ref<MeshInstance>> m_Shown;
};

}  // namespace Engine
