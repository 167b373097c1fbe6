/*
 * Builds five endless tweens over three images and keeps them in one list, which serves both to
 * kill them and to answer running(). Start shows the layers before it tweens them; Stop kills the
 * tweens before it hides the layers, so nothing writes to an image afterwards. The tweens hold
 * plain pointers and do not keep the images alive.
 */
#include "game/menu/widgets/HighlightPulse.h"

#include "engine/core/Curve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Kelvo {

namespace {

constexpr float kPulseSeconds = 1;

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

// Runs alpha from 0 to 1, so that the curve's value is the alpha itself: where the curve reads
// 0.4, the image has alpha 0.4.
Engine::Tween Fade(Engine::Image* image, const Engine::AnimationCurve& curve) {
    image->SetAlpha(0);
    return Engine::Tween::To(
               image, [image] { return image->alpha(); }, [image](float alpha) { image->SetAlpha(alpha); }, 1.0f,
               kPulseSeconds)
        .SetEase(curve)
        .SetLoops(-1);
}

Engine::Tween Grow(Engine::Image* image, float from, float to) {
    Engine::Transform* scaled = &image->transform();
    scaled->SetLocalScale({from, from, 1});
    return Engine::Tween::To(
               scaled, [scaled] { return scaled->localScale(); },
               [scaled](Engine::Vector3 scale) { scaled->SetLocalScale(scale); }, Engine::Vector3{to, to, 1},
               kPulseSeconds)
        .SetLoops(-1);
}

}  // namespace

// Adds to whatever the list holds, so a pulse that is already running has to be stopped first.
void HighlightPulse::Start(Layer inner, Layer middle, Layer outer) {
    if (!inner.image || !middle.image || !outer.image) return;
    for (const Layer& layer : {inner, middle, outer}) Show(layer.image, true);
    m_Tweens.push_back(Fade(inner.image.get(), inner.alpha));
    m_Tweens.push_back(Grow(middle.image.get(), 0.983f, 1.063f));
    m_Tweens.push_back(Fade(middle.image.get(), middle.alpha));
    m_Tweens.push_back(Grow(outer.image.get(), 1, 1.1f));
    m_Tweens.push_back(Fade(outer.image.get(), outer.alpha));
}

void HighlightPulse::Stop(const Engine::Ref<Engine::Image>& inner, const Engine::Ref<Engine::Image>& middle,
                          const Engine::Ref<Engine::Image>& outer) {
    for (Engine::Tween& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    // An empty list is what makes running() false again.
    m_Tweens.clear();
    for (const auto& layer : {inner, middle, outer}) {
        if (layer) layer->SetAlpha(0);
        Show(layer, false);
    }
}

}  // namespace Kelvo
