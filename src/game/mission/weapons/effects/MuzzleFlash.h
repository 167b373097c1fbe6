#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/particles/ParticleValues.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Kelvo {

/// A flash at a muzzle: each shot lights it at a random roll, and it fades out in real time, so a flash is the
/// same moment on screen in slow motion. A flash quad on the object is tinted through its own material's
/// "_TintColor"; the effects under it burn while it shows, in the tint when it differs from the flash's own.
class MuzzleFlash : public Engine::Component {
public:
    static void Describe(Engine::Type<MuzzleFlash>& type) {
        type.Name("Kelvo::MuzzleFlash")
            .Base<Engine::Component>()
            .Field("fadeSpeed", &MuzzleFlash::m_FadeSpeed)
            .Field("startAlpha", &MuzzleFlash::startAlpha);
    }
    void Shoot();
    void SetFadeSpeed(float speed) { m_FadeSpeed = speed; }
    /// Back to the flash's own tint, unlit.
    void ResetColor() { m_Color = m_OriginalColor; }
    float fadeSpeed() const { return m_FadeSpeed; }
    void fadeSpeed(float value) { m_FadeSpeed = value; }
    Engine::Color color() const { return m_Color; }
    void color(Engine::Color value) { m_Color = value; }
    bool isShowing() const { return m_Color.a > 0; }

    float startAlpha = 0.5f;

private:
    void Awake() override;
    void Update() override;
    void ShowChildren(bool show);
    void TintEffects();

    /// Alpha lost per sixtieth of a second.
    float m_FadeSpeed = 0.075f;
    Engine::Color m_Color{1, 1, 1, 0};
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<Engine::Material> m_Material;
    Engine::Color m_OriginalColor{1, 1, 1, 0};
    bool m_ChildrenShown = true;
    bool m_EffectsRead = false;
    /// The effects under the flash with their own start colours, put back when the flash is untinted.
    std::vector<std::pair<Engine::Ref<Engine::ParticleSystem>, Engine::MinMaxGradient>> m_Effects;
};

}  // namespace Kelvo
