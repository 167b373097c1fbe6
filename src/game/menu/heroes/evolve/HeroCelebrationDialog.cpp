/*
 * Fills a hero celebration from m_Hero, puts its parts in their starting pose and runs the first
 * part of the sequence. StartWhenShown sets m_StartAnimation, and StartWhenIdle consumes that flag
 * once the dialog is no longer busy, then PlayFirstPart starts the card drain and the derived
 * dialog's extras. Widget references are tested before use, but m_Hero must be set before
 * InitializeCommon runs.
 */
#include "game/menu/heroes/evolve/HeroCelebrationDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroCelebrationDialog);

void HeroCelebrationDialog::Describe(Engine::Type<HeroCelebrationDialog>& type) {
    using D = HeroCelebrationDialog;
    type.Name("Kelvo::HeroCelebrationDialog")
        .Base<CardDrainDialog>()
        .Field("m_HeroName", &D::m_HeroName)
        .Field("m_CardShadow", &D::m_CardShadow)
        .Field("m_HeroCanvasGroup", &D::m_HeroCanvasGroup)
        .Field("m_HeroTexture", &D::m_HeroTexture)
        .Field("m_HeroNameCurve", &D::m_HeroNameCurve)
        .Field("m_HeroLookScaleCurve", &D::m_HeroLookScaleCurve);
}

// Delay and duration are both given in frames and go through the same F conversion, so callers can
// write the timeline in one unit. An unassigned group is skipped.
void HeroCelebrationDialog::FadeTo(const Engine::Ref<Engine::CanvasGroup>& group, float alpha, float delay,
                                   float frames) {
    if (group) Keep(Engine::UiTweens::Fade(*group, alpha, F(frames)).SetDelay(F(delay)));
}

void HeroCelebrationDialog::InitializeCommon(int cardsSpent, const Engine::Color& color) {
    if (m_HeroName) m_HeroName->SetText(m_Hero->name());
    if (m_MiddleGlow) m_MiddleGlow->SetColor(color);
    StartCards(cardsSpent);
    if (m_TexturesLoader && m_HeroTexture)
        m_TexturesLoader->SetTexture(m_Hero->textureAsset(), m_LoadedTexture, m_HeroTexture);
}

Engine::Ref<Engine::RectTransform> HeroCelebrationDialog::cardShadow() const {
    return m_CardShadow ? Engine::Ref<Engine::RectTransform>(&m_CardShadow->rectTransform()) : nullptr;
}

void HeroCelebrationDialog::HideCommon() {
    CardDrainTimeline::Hide(CardParts());
    if (m_HeroCanvasGroup) m_HeroCanvasGroup->SetAlpha(0);
    if (m_HeroTexture) Engine::UiPose::SetScaleXY(m_HeroTexture->transform(), 1.77f);
    // Zero alpha only makes the group invisible; the other two switches keep its buttons from
    // taking input while they cannot be seen.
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
    PlayCardDrain();
    PlayFirstPartExtras();
}

void HeroCelebrationDialog::StopAnimations() {
    CardDrainDialog::StopAnimations();
    StopRecordAnimations();
}

void HeroCelebrationDialog::StartWhenShown() {
    m_StartAnimation = true;
    StartWhenIdle().Forget();
}

Engine::Task<> HeroCelebrationDialog::StartWhenIdle() {
    // Frame updates stop reaching a dialog in the middle of its show animation, so the start waits here.
    co_await Engine::Wait::While([this] { return gameObject().activeInHierarchy() && isBusy(); });
    // A dialog that went inactive during the wait returns before the exchange, so the flag stays
    // set. Otherwise the exchange clears it, and if StartWhenShown ran twice, the second waiting
    // task finds false and does not play the sequence again.
    if (!gameObject().activeInHierarchy() || !std::exchange(m_StartAnimation, false)) co_return;
    PlayFirstPart();
}

}  // namespace Kelvo
