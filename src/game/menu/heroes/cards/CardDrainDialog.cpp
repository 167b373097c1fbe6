/*
 * Plays the opening in which spent cards drain away, for dialogs that derive from this class.
 * StartCards sets the count, then PlayCardDrain bundles widgets, curves and callbacks for
 * CardDrainTimeline. The timeline calls back to write the counter and, at its end, to start the
 * derived dialog's second part. Tweens and delayed actions go through m_Tweens, so StopAnimations
 * can end them at once; OnDisable does this and also lets the picture go.
 */
#include "game/menu/heroes/cards/CardDrainDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(CardDrainDialog);

// The title, its curve, the card's shadow and the picture have no entry here, because a derived
// dialog supplies them through the virtual accessors.
void CardDrainDialog::Describe(Engine::Type<CardDrainDialog>& type) {
    using D = CardDrainDialog;
    type.Name("Kelvo::CardDrainDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_TopGlow", &D::m_TopGlow)
        .Field("m_MiddleGlow", &D::m_MiddleGlow)
        .Field("m_CardProgressCanvasGroup", &D::m_CardProgressCanvasGroup)
        .Field("m_CardProgressRectTransform", &D::m_CardProgressRectTransform)
        .Field("m_CardProgressText", &D::m_CardProgressText)
        .Field("m_CardProgressSlider", &D::m_CardProgressSlider)
        .Field("m_CardProgressArrow", &D::m_CardProgressArrow)
        .Field("m_CardCanvasGroup", &D::m_CardCanvasGroup)
        .Field("m_CardParent", &D::m_CardParent)
        .Field("m_CardAnimation", &D::m_CardAnimation)
        .Field("m_BottomCanvasGroup", &D::m_BottomCanvasGroup)
        .Field("m_CardProgressPositionCurve", &D::m_CardProgressPositionCurve)
        .Field("m_CardProgressArrowScaleCurve", &D::m_CardProgressArrowScaleCurve)
        .Field("m_CardProgressArrowPositionCurve", &D::m_CardProgressArrowPositionCurve)
        .Field("m_CardShadowScaleCurve", &D::m_CardShadowScaleCurve)
        .Field("m_CardParentScaleCurve", &D::m_CardParentScaleCurve)
        .Field("m_CardAnimationFadeCurve", &D::m_CardAnimationFadeCurve)
        .Field("m_CardAnimationScaleCurve", &D::m_CardAnimationScaleCurve)
        .Field("m_ContinueButtonCurve", &D::m_ContinueButtonCurve)
        .Field("m_Dur", &D::m_Dur);
}

void CardDrainDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader,
                                Engine::Ref<HeroManager> heroManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                Engine::Optional<Engine::Ref<SettingsManager>> settingsManager) {
    // The textures loader, the sounds and the settings are optional and may end up empty, so the
    // methods below test them before use.
    m_TexturesLoader = std::move(texturesLoader.value);
    m_HeroManager = std::move(heroManager);
    m_SoundsManager = std::move(soundsManager.value);
    m_SettingsManager = std::move(settingsManager.value);
}

Engine::Tween CardDrainDialog::Keep(Engine::Tween tween) { return m_Tweens.Keep(std::move(tween)); }

// F turns frames into seconds: at the default m_Dur of 1/60, 30 frames are half a second.
void CardDrainDialog::At(float frames, std::function<void()> action) {
    m_Tweens.At(F(frames), std::move(action), this);
}

void CardDrainDialog::StartCards(int cards) {
    // The maximum goes in first because SetCards writes both numbers: 30 cards read 30 / 30. This
    // has to run before PlayCardDrain, which drains from m_Cards.
    m_MaxCards = cards;
    SetCards(cards);
    if (m_CardProgressSlider) m_CardProgressSlider->SetValue(1, false);
}

void CardDrainDialog::SetCards(int cards) {
    using Tarnwick::Core::NumberFormatting;
    m_Cards = cards;
    if (m_CardProgressText)
        m_CardProgressText->SetText(NumberFormatting::Format(m_Cards) + " / " + NumberFormatting::Format(m_MaxCards));
}

CardDrainTimeline::Parts CardDrainDialog::CardParts() const {
    // Values are matched to CardDrainTimeline::Parts by position, so the order must follow that
    // struct. The two glows share a type, and swapping them would still compile.
    return {title(),
            m_TopGlow,
            m_MiddleGlow,
            m_CardProgressCanvasGroup,
            m_CardProgressRectTransform,
            m_CardProgressArrow,
            m_CardProgressSlider,
            m_CardCanvasGroup,
            cardShadow(),
            m_CardParent,
            m_CardAnimation,
            MiddleGlowRises()};
}

void CardDrainDialog::PlayCardDrain() {
    const CardDrainTimeline::Curves curves{titleCurve(),
                                           m_CardProgressPositionCurve,
                                           m_CardProgressArrowScaleCurve,
                                           m_CardProgressArrowPositionCurve,
                                           m_CardShadowScaleCurve,
                                           m_CardParentScaleCurve,
                                           m_CardAnimationFadeCurve,
                                           m_CardAnimationScaleCurve};
    // The callbacks hold a plain `this`, so they may run only while the dialog exists. The
    // timeline reaches them through tweens kept in m_Tweens, which OnDisable stops.
    const CardDrainTimeline::Hooks hooks{[this](Engine::Tween tween) { return Keep(tween); },
                                         [this](int cards) { SetCards(cards); }, [this] { OnCardGrown(); },
                                         [this] { PlaySecondPart(); }};
    CardDrainTimeline::Play(this, CardParts(), curves, hooks, m_Dur, m_Cards);
}

// Virtual, so the call in OnDisable reaches a derived dialog's override, which then has to see to
// m_Tweens as well.
void CardDrainDialog::StopAnimations() { m_Tweens.KillAll(); }

void CardDrainDialog::PlayMenuSound(const Tarnwick::Core::SoundsManager::Sound& sound, int layer) {
    if (m_SoundsManager && sound) m_SoundsManager->PlayMenuSound(sound, false, layer);
}

void CardDrainDialog::Vibrate() {
    // With no settings manager or no data there is no vibration.
    if (m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

void CardDrainDialog::SetParticles(const Engine::Ref<Engine::GameObject>& particles, bool on) {
    if (particles) particles->SetActive(on);
}

void CardDrainDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_TexturesLoader && picture()) m_TexturesLoader->SetTexture(std::nullopt, m_LoadedTexture, picture());
    // A stopped sequence can't reach the step that would end it, so the flags are cleared by hand.
    StopAnimations();
    m_StartAnimation = false;
    m_Animating = false;
}

}  // namespace Kelvo
