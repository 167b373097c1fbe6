/*
 * Picks random loading hints and swaps them on a timer with a fade out and back in. Begin shows
 * the first hint and sets when the next is due, Tick checks that time and calls Change, and Change
 * chains two tweens through the one m_Tween member.
 */
#include "game/menu/shell/HintGui.h"

#include "engine/core/Log.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

std::string HintGui::GetRandomHint() {
    return fmt::format("ID_LoadingHint{}", Engine::Random::Shared().Range(1, kHintCount + 1));
}

void HintRotation::Begin(Engine::Text* title, Engine::Text& text,
                         const Tarnwick::Core::LocalizationModule& localization, float changeTime) {
    // Stops a fade left from an earlier show; the colour is then set to white because that fade
    // may have stopped partway.
    m_Tween.Kill();
    if (title) title->SetText(localization.Localize("ID_DidYouKnow"));
    text.SetColor(KelvoColors::white());
    text.SetText(localization.Localize(HintGui::GetRandomHint()));
    m_NextHint = Engine::Time::realtimeSinceStartup() + changeTime;
}

void HintRotation::Tick(Engine::Object& owner, Engine::Text& text,
                        const Tarnwick::Core::LocalizationModule& localization, float changeTime, bool busy) {
    if (busy) return;
    const double now = Engine::Time::realtimeSinceStartup();
    if (now < m_NextHint) return;
    // Counted from now, not from the missed time: due at 10 and ticked at 18 with a 5 s interval
    // gives 23, one change rather than a burst.
    m_NextHint = now + changeTime;
    Change(owner, text, localization);
}

void HintRotation::Change(Engine::Object& owner, Engine::Text& text,
                          const Tarnwick::Core::LocalizationModule& localization) {
    // Completing a fade-out starts its fade-in: complete that too.
    for (int i = 0; i < 2 && m_Tween.IsActive(); ++i) m_Tween.Complete();
    Engine::Text* hint = &text;
    const Tarnwick::Core::LocalizationModule* texts = &localization;
    auto getter = [hint] { return hint->color(); };
    auto setter = [hint](Engine::Color color) { hint->SetColor(color); };
    hint->SetColor(KelvoColors::white());
    m_Tween = Engine::Tween::To(&owner, getter, setter, KelvoColors::transparent(), 0.2f);
    // Runs when the text is transparent, so the swap is not seen. It captures raw pointers, so the
    // text and the localization must outlive the tween.
    m_Tween.OnComplete([this, &owner, hint, texts, getter, setter] {
        hint->SetText(texts->Localize(HintGui::GetRandomHint()));
        m_Tween = Engine::Tween::To(&owner, getter, setter, KelvoColors::white(), 0.2f);
    });
}

}  // namespace Kelvo
