/*
 * Lights a muzzle flash and fades it out. Awake hides it and remembers the material's tint, Shoot
 * raises the alpha and restarts the child effects, and Update lowers the alpha, writes it to the
 * material and switches everything off below 0.01. All of them work on m_Color: its alpha is the
 * brightness, its other channels the tint. A new colour has to be set before Shoot for the effects
 * to take it on that shot.
 */
#include "game/mission/weapons/effects/MuzzleFlash.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneParticles.h"

namespace Kelvo {

KELVO_REGISTER(MuzzleFlash);

void MuzzleFlash::Awake() {
    // m_ChildrenShown starts out true, so this call gets past the early return and really hides
    // the children, even for a flash without a renderer.
    ShowChildren(false);
    m_Renderer = GetComponent<Engine::MeshRenderer>();
    if (!m_Renderer || m_Renderer->materials().empty()) return;
    m_Material = m_Renderer->materials().front();
    if (!m_Material) return;
    m_Color = m_Material->properties.GetColor("_TintColor", {1, 1, 1, 1});
    // Alpha 0 goes into m_OriginalColor as well, which is why ResetColor also puts the flash out.
    m_Color.a = 0;
    m_OriginalColor = m_Color;
    m_Renderer->SetEnabled(false);
}

void MuzzleFlash::ShowChildren(bool show) {
    if (m_ChildrenShown == show) return;
    m_ChildrenShown = show;
    for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(show);
}

void MuzzleFlash::Shoot() {
    m_Color.a = startAlpha;
    const float degrees = static_cast<float>(Engine::Random::Shared().Range(0, 360));
    transform().SetLocalRotation(transform().localRotation() * Engine::Quaternions::AngleAxis(degrees, {0, 0, 1}));
    if (m_Renderer) m_Renderer->SetEnabled(true);
    // Effects restart on each shot, in the flash's tint.
    ShowChildren(false);
    // In rapid fire the children still show from the last shot; without the hide before it, this
    // call would return early and restart nothing.
    ShowChildren(true);
    TintEffects();
}

void MuzzleFlash::TintEffects() {
    // Read at the first shot: the effects make their systems when they wake, after this flash.
    if (!m_EffectsRead) {
        m_EffectsRead = true;
        for (const auto& effect : GetComponentsInChildren<Engine::SceneParticles>(true))
            if (effect->system())
                m_Effects.emplace_back(effect->system(), effect->system()->settings().main.startColor);
    }
    // Exact comparison works because ResetColor copies the stored value back. Alpha is left out,
    // as it changes with every shot.
    const bool own = m_Color.r == m_OriginalColor.r && m_Color.g == m_OriginalColor.g && m_Color.b == m_OriginalColor.b;
    for (auto& [system, authored] : m_Effects) {
        if (own)
            system->settings().main.startColor = authored;
        else
            system->SetStartColor({m_Color.r, m_Color.g, m_Color.b, 1}, false);
    }
}

void MuzzleFlash::Update() {
    // Real time: the fade does not follow the game's time scale.
    if (m_Color.a > 0) m_Color.a -= m_FadeSpeed * (Engine::Time::unscaledDeltaTime() * 60);
    if (m_Material) m_Material->properties.SetColor("_TintColor", m_Color);
    // At 60 frames a second, 0.5 less 0.075 a frame passes this limit on the seventh frame, at
    // -0.025; the check for alpha above 0 then stops the countdown.
    if (m_Color.a < 0.01f) {
        if (m_Renderer) m_Renderer->SetEnabled(false);
        ShowChildren(false);
    }
}

}  // namespace Kelvo
