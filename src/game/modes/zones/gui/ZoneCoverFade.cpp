/*
 * Fades a cover in or out with one tween at a time, taking the object's active flag as the record
 * of whether the cover is on.
 */
#include "game/modes/zones/gui/ZoneCoverFade.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

void ZoneCoverFade::Animate(const Engine::Ref<Engine::CanvasGroup>& cover, bool show) {
    // Has to come before the check below: during a fade-out the object is still active, and a
    // request to show it would be taken as already met.
    Finish();
    if (!cover || cover->gameObject().activeSelf() == show) return;
    if (show) {
        cover->SetAlpha(0);
        cover->gameObject().SetActive(true);
    }
    m_Tween = MapParts::Fade(cover, show ? 1.0f : 0.0f, kSeconds).SetUpdate(true).OnComplete([this, cover] {
        if (cover->alpha() <= 0) cover->gameObject().SetActive(false);
        m_Tween = {};
    });
}

void ZoneCoverFade::Finish() {
    if (!m_Tween) return;
    // Ending the fade runs its end step, which switches a faded-out cover off.
    Engine::Tween tween = m_Tween;
    tween.Kill(true);
    m_Tween = {};
}

}  // namespace Kelvo
