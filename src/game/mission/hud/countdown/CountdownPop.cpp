/*
 * Shows one countdown step at a time by fading and scaling a text with two parallel tweens of
 * kSeconds each. The tweens are kept in m_Tweens, so that a new Pop or a Stop ends the running
 * pair before it touches the text.
 */
#include "game/mission/hud/countdown/CountdownPop.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

void CountdownPop::Pop(Engine::Text& text, const std::string& shown, const Engine::AnimationCurve& alpha,
                       const Engine::AnimationCurve& scale, bool ignoreTimeScale) {
    KillTweens();
    text.SetText(shown);
    text.SetAlpha(0);
    // The completion callback holds this bare pointer, so the text has to outlive the fade unless
    // Stop kills it first.
    Engine::Text* popped = &text;
    // The alpha curve rises and falls back, so the step is gone again when its second is over.
    m_Tweens.push_back(
        Engine::UiTweens::Fade(text, 1, kSeconds).SetEase(alpha).SetUpdate(ignoreTimeScale).OnComplete([popped] {
            popped->SetAlpha(0);
        }));
    text.transform().SetLocalScale({0.01f, 0.01f, 1});
    m_Tweens.push_back(
        Engine::UiTweens::ScaleTo(text.transform(), {1, 1, 1}, kSeconds).SetEase(scale).SetUpdate(ignoreTimeScale));
}

void CountdownPop::Tick(Tarnwick::Core::SoundsManager* sounds,
                        const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound) {
    if (sounds && sound) sounds->PlayMenuSoundOnce(sound);
}

void CountdownPop::Stop(Engine::Text* text) {
    KillTweens();
    if (text) text->SetAlpha(0);
}

void CountdownPop::KillTweens() {
    for (Engine::Tween& tween : m_Tweens) tween.Kill();
    m_Tweens.clear();
}

}  // namespace Kelvo
