#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroCelebrationDialog);

namespace {}  // namespace

void HeroCelebrationDialog::Describe(Engine::Type<HeroCelebrationDialog>& type) {
    using D = HeroCelebrationDialog;
    type.Name("Kelvo::HeroCelebrationDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_TopGlow", &D::m_TopGlow)
        .Field("m_MiddleGlow", &D::m_MiddleGlow)
        .Field("m_CardProgressCanvasGroup", &D::m_CardProgressCanvasGroup)
        .Field("m_CardProgressRectTransform", &D::m_CardProgressRectTransform)
        .Field("m_CardProgressText", &D::m_CardProgressText)
        .Field("m_CardProgressSlider", &D::m_CardProgressSlider)
        .Field("m_CardProgressArrow", &D::m_CardProgressArrow)
        .Field("m_CardCanvasGroup", &D::m_CardCanvasGroup)
        .Field("m_CardShadow", &D::m_CardShadow)
        .Field("m_CardParent", &D::m_CardParent)
        .Field("m_CardAnimation", &D::m_CardAnimation)
        .Field("m_HeroCanvasGroup", &D::m_HeroCanvasGroup)
        .Field("m_HeroTexture", &D::m_HeroTexture)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_HeroNameCurve", &D::m_HeroNameCurve)
        .Field("m_CardProgressPositionCurve", &D::m_CardProgressPositionCurve)
        .Field("m_CardProgressArrowScaleCurve", &D::m_CardProgressArrowScaleCurve)
        .Field("m_CardProgressArrowPositionCurve", &D::m_CardProgressArrowPositionCurve)
        .Field("m_CardShadowScaleCurve", &D::m_CardShadowScaleCurve)
        .Field("m_CardParentScaleCurve", &D::m_CardParentScaleCurve)
        .Field("m_CardAnimationFadeCurve", &D::m_CardAnimationFadeCurve)
        .Field("m_CardAnimationScaleCurve", &D::m_CardAnimationScaleCurve)
        .Field("m_HeroLookScaleCurve", &D::m_HeroLookScaleCurve)
        .Field("m_ContinueButtonCurve", &D::m_ContinueButtonCurve)
        .Field("m_Dur", &D::m_Dur);
}

void HeroCelebrationDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                      Engine::Ref<HeroManager> heroManager,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                      Engine::Optional<Engine::Ref<SettingsManager>> settingsManager) {
    m_TexturesLoader = std::move(texturesLoader.value);
    m_HeroManager = std::move(heroManager);
    m_SoundsManager = std::move(soundsManager.value);
    m_SettingsManager = std::move(settingsManager.value);
}

Engine::Tween HeroCelebrationDialog::Keep(Engine::Tween tween) {
    // The menus run in real time, whatever time scale a mission left behind.
    tween.SetUpdate(true);
    m_TweenList.push_back(tween);
    return tween;
}

void HeroCelebrationDialog::At(float frames, std::function<void()> action) {
    Keep(Engine::Tween::DelayedCall(F(frames), std::move(action), this, true));
}

void HeroCelebrationDialog::FadeTo(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float delay,
                                   float frames) {
    if (group) Keep(Engine::UiTweens::Fade(*group, alpha, F(frames)).SetDelay(F(delay)));
}

void HeroCelebrationDialog::SetCards(int cards) {
    using Tarnwick::Core::NumberFormatting;
    m_Cards = cards;
    if (m_CardProgressText)
        m_CardProgressText->SetText(NumberFormatting::Format(m_Cards) + " / " + NumberFormatting::Format(m_MaxCards));
}

void HeroCelebrationDialog::InitializeCommon(int cardsSpent, const Engine::Color& color) {
    if (m_HeroName) m_HeroName->SetText(m_Hero->name());
    if (m_MiddleGlow) m_MiddleGlow->SetColor(color);
    m_MaxCards = cardsSpent;
    SetCards(cardsSpent);
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(1, false);
    if (m_TexturesLoader && m_HeroTexture)
        m_TexturesLoader->SetTexture(m_Hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
}

void HeroCelebrationDialog::SetParticles(const Engine::Ref<Engine::GameObject>& particles, bool on) {
    if (particles) particles->SetActive(on);
}

void HeroCelebrationDialog::HideCommon() {
    if (m_HeroName) {
        m_HeroName->SetAlpha(0);
        Engine::UiPose::SetY(m_HeroName->rectTransform(), -183);
    }
    if (m_TopGlow) {
        m_TopGlow->SetAlpha(0);
        Engine::UiPose::SetScaleXY(m_TopGlow->transform(), 0.001f);
    }
    if (m_CardProgressCanvasGroup) m_CardProgressCanvasGroup->SetAlpha(0);
    if (m_CardProgressRectTransform) Engine::UiPose::SetY(*m_CardProgressRectTransform, -324);
    if (m_CardProgressArrow) {
        Engine::UiPose::SetScaleXY(m_CardProgressArrow->transform(), 1);
        Engine::UiPose::SetY(m_CardProgressArrow->rectTransform(), 2);
    }
    if (m_MiddleGlow) m_MiddleGlow->SetAlpha(0);
    if (m_CardCanvasGroup) m_CardCanvasGroup->SetAlpha(0);
    if (m_CardShadow) m_CardShadow->rectTransform().SetSizeDelta({306, 401});
    if (m_CardParent) Engine::UiPose::SetScaleXY(m_CardParent->transform(), 1);
    if (m_CardAnimation) {
        m_CardAnimation->SetColor(KelvoColors::transparent());
        m_CardAnimation->rectTransform().SetSizeDelta({331, 426});
    }
    if (m_HeroCanvasGroup) m_HeroCanvasGroup->SetAlpha(0);
    if (m_HeroTexture) Engine::UiPose::SetScaleXY(m_HeroTexture->transform(), 1.77f);
    if (m_BottomCanvasGroup) {
        m_BottomCanvasGroup->SetAlpha(0);
        m_BottomCanvasGroup->SetInteractable(false);
        m_BottomCanvasGroup->SetBlocksRaycasts(false);
    }
    if (m_ButtonsRectTransform) Engine::UiPose::SetY(*m_ButtonsRectTransform, 225);
    StopAnimations();
}

void HeroCelebrationDialog::PlayFirstPart() {
    m_Animating = true;
    if (m_HeroName) {
        auto name = m_HeroName;
        Keep(Engine::Tween::To(
            this, [name] { return name->color(); }, [name](Engine::Color color) { name->SetColor(color); },
            KelvoColors::white(), F(8)));
        Keep(Engine::UiTweens::AnchoredY(name->rectTransform(), -194, F(12)).SetEase(m_HeroNameCurve));
    }
    if (m_TopGlow) {
        Keep(Engine::UiTweens::Fade(*m_TopGlow, 0.5f, F(3)).SetDelay(F(4)));
        Keep(Engine::UiPose::ScaleXY(m_TopGlow->transform(), 1, F(11)).SetDelay(F(4)));
    }
    FadeTo(m_CardProgressCanvasGroup, 1, 9, 9);
    if (m_CardProgressRectTransform)
        Keep(Engine::UiTweens::AnchoredY(*m_CardProgressRectTransform, -328, F(9))
                 .SetDelay(F(9))
                 .SetEase(m_CardProgressPositionCurve));
    if (m_CardCanvasGroup)
        Keep(Engine::UiTweens::Fade(*m_CardCanvasGroup, 1, F(16)).SetDelay(F(13)).OnComplete([this] {
            if (m_CardCanvasGroup)
                Keep(Engine::UiTweens::Fade(*m_CardCanvasGroup, 0, F(7)).SetDelay(F(60)).OnComplete([this] {
                    PlaySecondPart();
                }));
        }));
    if (m_MiddleGlow) Keep(Engine::UiTweens::Fade(*m_MiddleGlow, 1, F(12)).SetDelay(F(14)));
    if (m_CardShadow)
        Keep(Engine::UiTweens::SizeTo(m_CardShadow->rectTransform(), {520, 682}, F(48))
                 .SetDelay(F(20))
                 .SetEase(m_CardShadowScaleCurve));
    if (m_CardProgressArrow) {
        Keep(Engine::UiPose::ScaleXY(m_CardProgressArrow->transform(), 1.44f, F(44))
                 .SetDelay(F(23))
                 .SetEase(m_CardProgressArrowScaleCurve));
        Keep(Engine::UiTweens::AnchoredY(m_CardProgressArrow->rectTransform(), 12, F(7))
                 .SetDelay(F(67))
                 .SetEase(m_CardProgressArrowPositionCurve)
                 .OnComplete([this] { FadeTo(m_CardProgressCanvasGroup, 0, 0, 7); }));
    }
    if (m_CardParent)
        Keep(Engine::UiPose::ScaleXY(m_CardParent->transform(), 1.43f, F(44))
                 .SetDelay(F(24))
                 .SetEase(m_CardParentScaleCurve)
                 .OnComplete([this] { OnCardGrown(); }));
    if (m_CardProgressSlider) {
        auto slider = m_CardProgressSlider;
        Keep(Engine::Tween::To(
                 this, [slider] { return slider->value(); }, [slider](float value) { slider->SetValue(value, false); },
                 0.f, F(45))
                 .SetDelay(F(27)));
    }
    Keep(Engine::Tween::To(
             this, [this] { return static_cast<float>(m_Cards); },
             [this](float value) { SetCards(static_cast<int>(Engine::RoundHalfEven(value))); }, 0.f, F(45))
             .SetDelay(F(27)));
    if (m_CardAnimation) {
        auto flare = m_CardAnimation;
        Keep(Engine::UiTweens::Fade(*flare, 1, F(32)).SetDelay(F(64)).SetEase(m_CardAnimationFadeCurve));
        Keep(Engine::UiTweens::SizeTo(flare->rectTransform(), {1441, 1920}, F(32))
                 .SetDelay(F(64))
                 .SetEase(m_CardAnimationScaleCurve));
    }
    PlayFirstPartExtras();
}

void HeroCelebrationDialog::StopAnimations() {
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
    StopRecordAnimations();
}

void HeroCelebrationDialog::PlayMenuSound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, false, layer);
}

void HeroCelebrationDialog::Vibrate() {
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

void HeroCelebrationDialog::StartWhenShown() {
    m_StartAnimation = true;
    StartWhenIdle().Forget();
}

Engine::Task<> HeroCelebrationDialog::StartWhenIdle() {
    // Frame updates stop reaching a dialog in the middle of its show animation, so the start waits here.
    co_await Engine::Wait::While([this] { return gameObject().activeInHierarchy() && isBusy(); });
    if (!gameObject().activeInHierarchy() || !std::exchange(m_StartAnimation, false)) co_return;
    PlayFirstPart();
}

void HeroCelebrationDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TexturesLoader && m_HeroTexture) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, m_HeroTexture);
    StopAnimations();
    m_StartAnimation = false;
    // Whoever waits for the sequence must not wait for ever on a dialog hidden in its middle.
    m_Animating = false;
}

}  // namespace Kelvo
