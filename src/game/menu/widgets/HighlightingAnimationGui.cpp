/*
 * Runs a fade and a swell on each of two images from OnEnable to OnDisable. Animate puts an image
 * back to alpha 0 and scale 1, then starts both tweens and adds them to m_TweenList, which
 * OnDisable takes out whole and kills.
 */
#include "game/menu/widgets/HighlightingAnimationGui.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(HighlightingAnimationGui);

void HighlightingAnimationGui::OnEnable() {
    Animate(m_Image1, 0);
    // With the defaults the second image starts 0.92 s in, while the first is still in its first
    // loop of 1.37 s.
    Animate(m_Image2, m_Delay);
}

void HighlightingAnimationGui::OnDisable() {
    for (auto& tween : std::exchange(m_TweenList, {})) tween.Kill();
}

void HighlightingAnimationGui::Animate(const Engine::Ref<Engine::Image>& image, float delay) {
    if (!image) return;
    image->SetAlpha(0);
    image->transform().SetLocalScale({1, 1, 1});
    // The lambdas outlive this call, so they hold a Ref of their own instead of the parameter's
    // reference.
    Engine::Ref<Engine::Image> graphic = image;
    auto fade =
        Engine::Tween::To(
            this, [graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, 1.f, m_Duration)
            .SetDelay(delay)
            .SetLoops(-1, Engine::LoopType::Restart);
    // A curve without keys leaves the tween its default ease.
    if (m_FadeCurve.length() > 0) fade.SetEase(m_FadeCurve);
    m_TweenList.push_back(fade);
    m_TweenList.push_back(Engine::Tween::To(
                              this, [graphic] { return graphic->transform().localScale(); },
                              [graphic](Engine::Vector3 s) { graphic->transform().SetLocalScale(s); },
                              Engine::Vector3(m_ScaleXTo, m_ScaleYTo, 1), m_Duration)
                              .SetDelay(delay)
                              .SetLoops(-1, Engine::LoopType::Restart));
}

}  // namespace Kelvo
