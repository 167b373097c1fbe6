/*
 * Starts or stops an endless vertical bob on an arrow, keeping its state in the caller's tween
 * handle so that repeated calls are harmless.
 */
#include "game/menu/widgets/UpgradeArrowBounce.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo {

namespace {
constexpr float kRestY = 5, kTopY = 15, kHalfBob = 0.6f;
}

void UpgradeArrowBounce::Animate(Engine::Object* owner, const Engine::Ref<Engine::Image>& arrow, Engine::Tween& tween,
                                 bool animate) {
    auto rect = arrow ? arrow->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (!animate) {
        if (tween.IsActive()) tween.Kill();
        tween = {};
        // A stopped tween may leave the arrow anywhere in its bob, so the height is put back by
        // hand.
        if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, kRestY});
        return;
    }
    if (tween.IsActive() || !rect) return;
    // Goes from the current height to 15 in 0.6 seconds and back, 1.2 for a full bob. The x is
    // read anew at each step, so a sideways move is kept.
    tween = Engine::Tween::To(
                owner, [rect] { return rect->anchoredPosition().y; },
                [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, kTopY, kHalfBob)
                .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Kelvo
