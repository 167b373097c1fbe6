/*
 * Draws one stamina pip and plays the moment its point is spent. Initialize sets the pip at once,
 * while Animate schedules Spend, which swaps the sprites and starts the fade. Both begin with
 * StopAnimations, so at most one spending sequence is pending or running.
 */
#include "game/modes/titans/gui/TitanStaminaGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

KELVO_REGISTER(TitanStaminaGui);

void TitanStaminaGui::Describe(Engine::Type<TitanStaminaGui>& type) {
    type.Name("Kelvo::TitanStaminaGui")
        .Base<Engine::Component>()
        .Field("m_Stamina", &TitanStaminaGui::m_Stamina)
        .Field("m_Animation", &TitanStaminaGui::m_Animation)
        .Field("m_UsedSound", &TitanStaminaGui::m_UsedSound);
}

void TitanStaminaGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds) {
    m_Sounds = std::move(sounds.value);
}

void TitanStaminaGui::Initialize(bool activeTitanStamina) {
    StopAnimations();
    m_Active = activeTitanStamina;
    m_Stamina->SetSprite(activeTitanStamina ? kActiveSprite : kEmptySprite);
}

// The pip still counts as active until the delay has passed; stopping it before then cancels the
// spending, and m_Active stays true.
void TitanStaminaGui::Animate(float delay, float duration) {
    StopAnimations();
    m_Tweens.push_back(Engine::Tween::DelayedCall(delay, [this, duration] { Spend(duration); }, this));
}

void TitanStaminaGui::Spend(float duration) {
    m_Active = false;
    m_Animation->SetSprite(kActiveSprite);
    m_Animation->SetAlpha(1);
    m_Animation->gameObject().SetActive(true);
    m_Stamina->SetSprite(kEmptySprite);
    if (m_Sounds && m_UsedSound) m_Sounds->PlayMenuSound(m_UsedSound);
    // A `duration` of 0.2 gives a fade of 2 seconds. The faded image stays enabled at alpha 0
    // until StopAnimations hides it.
    m_Tweens.push_back(Engine::UiTweens::Fade(*m_Animation, 0, duration * 10).SetUpdate(true));
}

void TitanStaminaGui::StopAnimations() {
    for (auto& tween : m_Tweens) tween.Kill();
    m_Tweens.clear();
    if (m_Animation) m_Animation->gameObject().SetActive(false);
}

}  // namespace Kelvo
