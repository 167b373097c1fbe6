/*
 * Shows a boosted element's icon and name and plays a timed flash over them. Animate schedules
 * PlayFlash after a delay, and PlayFlash starts two tweens side by side, one fading the flash
 * image and one scaling it along a curve. The handles of both are kept, so that StopTween can end
 * them and bring the image back to its hidden look. Initialize, Animate and OnDisable go through
 * StopTween, so a new flash starts from a known state.
 */
#include "game/modes/versus/gui/BoostedElementMultiplayerRecordGui.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(BoostedElementMultiplayerRecordGui);

namespace {
constexpr float kFlashSeconds = 0.5f;
}  // namespace

void BoostedElementMultiplayerRecordGui::Describe(Engine::Type<BoostedElementMultiplayerRecordGui>& type) {
    using S = BoostedElementMultiplayerRecordGui;
    type.Name("Kelvo::BoostedElementMultiplayerRecordGui")
        .Base<Engine::Component>()
        .Field("m_ElementIcon", &S::m_ElementIcon)
        .Field("m_ElementName", &S::m_ElementName)
        .Field("m_Flash", &S::m_Flash)
        .Field("m_FlashScaleCurve", &S::m_FlashScaleCurve);
}

void BoostedElementMultiplayerRecordGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void BoostedElementMultiplayerRecordGui::Initialize(ElementType element) {
    StopTween();
    m_Element = element;
    const auto preset = ElementTypeGui::GetDefinition(element);
    // Without a preset the icon and name keep what they showed before.
    if (!preset) return;
    if (m_ElementIcon) m_ElementIcon->SetSprite(preset->iconSpriteName);
    if (m_ElementName)
        m_ElementName->SetText(m_Localization ? m_Localization->Localize(preset->localizationId)
                                              : preset->localizationId);
}

void BoostedElementMultiplayerRecordGui::Animate(float delay) {
    StopTween();
    if (m_Flash) m_FlashTween = Engine::Tween::DelayedCall(delay, [this] { PlayFlash(); }, this, true);
}

// Called from the delayed call of Animate, which is made only when m_Flash is set; hence no check
// here.
void BoostedElementMultiplayerRecordGui::PlayFlash() {
    m_Flash->SetAlpha(1);
    // Takes the place of the delayed call's handle, which has just fired, so that StopTween
    // reaches the fade from now on.
    m_FlashTween = Engine::UiTweens::Fade(*m_Flash, 0, kFlashSeconds).SetUpdate(true);
    // The getter and the setter share this value and outlive the function, so it is held on the
    // heap. It runs evenly from 0 to 1: 0.25 s into the 0.5 s flash, the scale is the curve's
    // value at 0.5.
    auto progress = std::make_shared<float>(0.0f);
    m_ScaleTween = Engine::Tween::To(
                       this, [progress] { return *progress; },
                       [this, progress](float value) {
                           *progress = value;
                           const float scale = m_FlashScaleCurve.Evaluate(value);
                           m_Flash->transform().SetLocalScale({scale, scale, 1});
                       },
                       1.0f, kFlashSeconds)
                       .SetEase(Engine::Ease::Linear)
                       .SetUpdate(true);
}

void BoostedElementMultiplayerRecordGui::StopTween() {
    for (auto* tween : {&m_FlashTween, &m_ScaleTween}) {
        if (*tween) tween->Kill();
        *tween = {};
    }
    if (!m_Flash) return;
    // The reset follows the kills, so that no running tween writes over it.
    m_Flash->SetAlpha(0);
    m_Flash->transform().SetLocalScale({1, 1, 1});
}

}  // namespace Kelvo
