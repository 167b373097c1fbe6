#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"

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
#include "game/menu/heroes/cards/CardDrainTimeline.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroCelebrationDialog);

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

Engine::Tween HeroCelebrationDialog::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

void HeroCelebrationDialog::At(float frames, std::function<void()> action) {
    m_Tweens.At(F(frames), std::move(action), this);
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

CardDrainTimeline::Parts HeroCelebrationDialog::CardParts() const {
    return {m_HeroName,
            m_TopGlow,
            m_MiddleGlow,
            m_CardProgressCanvasGroup,
            m_CardProgressRectTransform,
            m_CardProgressArrow,
            m_CardProgressSlider,
            m_CardCanvasGroup,
            m_CardShadow ? Engine::Ref<Engine::RectTransform>(&m_CardShadow->rectTransform()) : nullptr,
            m_CardParent,
            m_CardAnimation,
            MiddleGlowRises()};
}

void HeroCelebrationDialog::HideCommon() {
    CardDrainTimeline::Hide(CardParts());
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
    const CardDrainTimeline::Curves curves{m_HeroNameCurve,
                                           m_CardProgressPositionCurve,
                                           m_CardProgressArrowScaleCurve,
                                           m_CardProgressArrowPositionCurve,
                                           m_CardShadowScaleCurve,
                                           m_CardParentScaleCurve,
                                           m_CardAnimationFadeCurve,
                                           m_CardAnimationScaleCurve};
    const CardDrainTimeline::Hooks hooks{[this](Engine::Tween tween) { return Keep(tween); },
                                         [this](int cards) { SetCards(cards); }, [this] { OnCardGrown(); },
                                         [this] { PlaySecondPart(); }};
    CardDrainTimeline::Play(this, CardParts(), curves, hooks, m_Dur, m_Cards);
    PlayFirstPartExtras();
}

void HeroCelebrationDialog::StopAnimations() {
    m_Tweens.KillAll();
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
