/*
 * Sets the cover's alpha to 0 at each set-up and tweens it to 1; without a canvas group it does
 * nothing.
 */
#include "game/menu/shell/SeamlessLoadingOverlay.h"

namespace Kelvo {

KELVO_REGISTER(SeamlessLoadingOverlay);

void SeamlessLoadingOverlay::Initialize() {
    Engine::CanvasGroup* group = m_CanvasGroup.get();
    if (!group) return;
    group->SetAlpha(0);
    Engine::Tween::To(
        group, [group] { return group->alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, 0.2f)
        .SetUpdate(true);
}

}  // namespace Kelvo
