/*
 * Changes a title at once or behind a fade of two equal halves, with one tween handle holding
 * whichever half is running so that Stop can end it.
 */
#include "game/menu/widgets/TabTitleFade.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"

namespace Kelvo {

void TabTitleFade::Set(Engine::Text& title, const Tarnwick::Core::LocalizationModule* localization,
                       const std::string& id) {
    // An empty id or a missing localization clears the title.
    title.SetText(id.empty() || !localization ? std::string() : localization->Localize(id));
    title.SetAlpha(1);
}

void TabTitleFade::FadeTo(Engine::Ref<Engine::Text> title, float duration,
                          const Tarnwick::Core::LocalizationModule* localization, std::string id) {
    if (!title) return;
    Stop();
    const float half = duration * 0.5f;
    m_Tween = Engine::UiTweens::Fade(*title, 0, half).SetUpdate(true).OnComplete([this, title, localization, id, half] {
        Set(*title, localization, id);
        // Set has just made the title opaque; without this the new text would flash before fading
        // in.
        title->SetAlpha(0);
        m_Tween = Engine::UiTweens::Fade(*title, 1, half).SetUpdate(true);
    });
}

void TabTitleFade::Stop() {
    if (m_Tween.IsActive()) m_Tween.Kill();
}

}  // namespace Kelvo
