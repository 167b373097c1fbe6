/*
 * Runs endless yoyo tweens on a highlight and a set of parts, and remembers what it touched so
 * that Stop can reset it.
 */
#include "game/menu/tasks/ClaimablePulse.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"

namespace Kelvo {

void ClaimablePulse::Start(const Engine::Ref<Engine::Graphic>& highlight, const std::vector<Swelling>& swelling) {
    if (running()) return;
    if (highlight) {
        m_Highlight = highlight;
        m_Tweens.push_back(
            Engine::UiTweens::Fade(*highlight, kHighlightAlpha, kSeconds).SetLoops(-1, Engine::LoopType::Yoyo));
    }
    for (const auto& [part, scale] : swelling) {
        if (!part) continue;
        m_Swelling.push_back(part);
        m_Tweens.push_back(
            Engine::UiTweens::ScaleTo(*part, {scale, scale, 1}, kSeconds).SetLoops(-1, Engine::LoopType::Yoyo));
    }
}

void ClaimablePulse::Stop() {
    // The tweens must end before the reset below, or they would go on writing over the alpha and
    // scale. Clearing them also makes running() false, so Start works again.
    for (auto& tween : m_Tweens)
        if (tween.IsActive()) tween.Kill();
    m_Tweens.clear();
    if (m_Highlight) m_Highlight->SetAlpha(1);
    for (const auto& part : m_Swelling)
        if (part) part->SetLocalScale({1, 1, 1});
    m_Highlight = nullptr;
    m_Swelling.clear();
}

}  // namespace Kelvo
