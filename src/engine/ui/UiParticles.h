#pragma once
#include <string>
#include <vector>

#include "engine/core/Gradient.h"
#include "engine/particles/Particle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class ParticleSystem;

/// A particle effect drawn inside a canvas ("particles/coin_burst", in canvas units, y up), so that it sorts
/// by sibling order and is clipped and cut by the masks above it like any graphic. The effect's simulation is
/// the world effects' one, placed at the rectangle's pivot; its quads are made again every frame while it lives.
/// The effect's own particles show `sprite` (a sprite of an atlas) where one is named, its nested systems' a
/// soft round spot. Give it its own material with `SetMaterial(material()->Copy())` to tint it by `_Color`.
class UiParticles : public Graphic {
public:
    static void Describe(Type<UiParticles>& type) {
        type.Name("Engine::UiParticles")
            .Base<Graphic>()
            .Field("effect", &UiParticles::m_Effect)
            .Field("sprite", &UiParticles::m_Sprite)
            .Field("playOnEnable", &UiParticles::m_PlayOnEnable)
            .Field("unscaledTime", &UiParticles::m_UnscaledTime);
    }
    UiParticles();
    ~UiParticles() override;

    void SetEffect(std::string path) { m_Effect = std::move(path); }
    /// The path of the effect drawn; empty for none.
    const std::string& effect() const { return m_Effect; }
    void SetSprite(std::string name);
    /// The effect, read at the first enable; empty, with an error line, when it cannot be read.
    const Ref<ParticleSystem>& system() const { return m_System; }
    void Play();
    /// Stops emitting; with `clear`, also takes away what was emitted.
    void Stop(bool clear = false);
    /// Playing, or with particles left.
    bool isAlive() const;
    /// Colours every particle of the effect, nested systems too, along its life.
    void SetColorOverLifetime(const Gradient& gradient);

    Ref<Texture> texture() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool LoadEffect();
    void AddQuads(UiMesh& mesh, size_t from, const Rect& uv) const;

    std::string m_Effect;
    std::string m_Sprite;
    bool m_PlayOnEnable = true;
    bool m_UnscaledTime = false;
    Ref<ParticleSystem> m_System;
    std::vector<ParticleVertex> m_Quads;
    bool m_WasAlive = false;
    bool m_Reported = false;
};

}  // namespace Engine
