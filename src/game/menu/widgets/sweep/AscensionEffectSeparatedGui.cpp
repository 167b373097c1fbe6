/*
 * Computes where a band of light stands from real time alone and writes it to the image's material
 * each frame. OnEnable must find a material first; until then Update does nothing. ProgressAt
 * keeps no state, so components with equal timings move in step.
 */
#include "game/menu/widgets/sweep/AscensionEffectSeparatedGui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/gui/widgets/GuiEffectSlicedHelper.h"
#include "game/menu/widgets/sweep/LightSweep.h"

namespace Kelvo {

KELVO_REGISTER(AscensionEffectSeparatedGui);

float AscensionEffectSeparatedGui::ProgressAt(double seconds, float animationTime, float delayTime, float offset) {
    const double cycle = animationTime + delayTime;
    if (cycle <= 0) return -offset;
    // Reduced as a double, so that a long uptime costs the float no precision.
    const float c = static_cast<float>(std::fmod(seconds, cycle));
    // The wait comes first in the cycle: with 1 s for each part and offset 0.1, 4.5 s gives -0.1
    // and 5.25 s gives 0.25.
    if (c < delayTime) return -offset;
    return animationTime <= 0 ? 1 : std::clamp((c - delayTime) / animationTime, 0.f, 1.f);
}

void AscensionEffectSeparatedGui::OnEnable() {
    if (!m_EffectImage) return;
    // With a sliced-effect helper the image already carries the material to move.
    m_Material = m_EffectImage->GetComponent<Tarnwick::Core::GuiEffectSlicedHelper>()
                     ? m_EffectImage->material()
                     : LightSweep::CopyMaterial(*m_EffectImage, {});
}

void AscensionEffectSeparatedGui::Update() {
    if (!m_Material || m_Material == Engine::UiMaterial::Default()) return;
    m_Progress = ProgressAt(Engine::Time::realtimeSinceStartup(), m_AnimationTime, m_DelayTime, m_Offset);
    LightSweep::Apply(*m_Material, m_Left, m_Right, m_Progress);
}

}  // namespace Kelvo
