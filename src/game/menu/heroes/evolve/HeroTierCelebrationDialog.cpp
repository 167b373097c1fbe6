/*
 * Runs the part of a tier celebration that evolving and ascending have in common, as a timeline
 * counted in frames. Initialize reads the hero, fills the card, stars and rows, hides them and
 * starts the base class's sequence, whose two parts are extended here by PlayFirstPartExtras and
 * PlaySecondPart. Derived dialogs supply the numbers and looks through virtual methods.
 * m_Animating tells whether a touch may still skip, and m_PlayedEndSound keeps a skip from
 * repeating the end sound. Skip sets by hand what the timeline would have reached, so a changed
 * end value in one belongs in the other too.
 */
#include "game/menu/heroes/evolve/HeroTierCelebrationDialog.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/menu/heroes/evolve/HeroEvolveStatGUIRecord.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroTierCelebrationDialog);

namespace {

// Looks at the first touch only, so lifting a second finger does not count while the first stays
// down.
bool FirstTouchEnded() {
    const auto touches = Engine::InputSystem::touches();
    return !touches.empty() && touches.front().phase == Engine::TouchPhase::Ended;
}

}  // namespace

void HeroTierCelebrationDialog::Describe(Engine::Type<HeroTierCelebrationDialog>& type) {
    using D = HeroTierCelebrationDialog;
    // A key need not match its member: m_ContinueButtonRectTransform fills m_ButtonsRectTransform.
    type.Name("Kelvo::HeroTierCelebrationDialog")
        .Base<HeroCelebrationDialog>()
        .Field("m_ContinueButtonRectTransform", &D::m_ButtonsRectTransform)
        .Field("m_Stats", &D::m_Stats)
        .Field("m_ContinueButton", &D::m_ContinueButton)
        .Field("m_ParticlesFlow", &D::m_ParticlesFlow)
        .Field("m_ParticlesStarsRising", &D::m_ParticlesStarsRising)
        .Field("m_ParticleBigExplosion", &D::m_ParticleBigExplosion)
        .Field("m_ParticlesExplodeStars", &D::m_ParticlesExplodeStars)
        .Field("m_DropSoundDelayInFrame", &D::m_DropSoundDelayInFrame);
}

void HeroTierCelebrationDialog::Construct(Engine::Ref<Wallet> wallet,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Wallet = std::move(wallet);
    if (menu.value) m_HeroDetailDialog = menu.value->Reference<HeroDetailDialog>();
}

std::string HeroTierCelebrationDialog::Localize(const char* id) const {
    return localization ? localization->Localize(id) : std::string(id);
}

void HeroTierCelebrationDialog::FirstInitialize() {
    HeroCelebrationDialog::FirstInitialize();
    if (m_HeroTexture) m_HeroTexture->SetEnabled(true);
    if (m_ContinueButton) m_ContinueButton->onClick.Add(this, &HeroTierCelebrationDialog::OnContinue);
}

void HeroTierCelebrationDialog::OnDestroy() {
    if (m_ContinueButton) m_ContinueButton->onClick.RemoveAll(this);
    HeroCelebrationDialog::OnDestroy();
}

void HeroTierCelebrationDialog::Initialize() {
    HeroCelebrationDialog::Initialize();
    m_PlayedEndSound = false;
    m_Hero = m_HeroManager->heroToShow();
    // Without a hero there is nothing to fill the card, stars and rows from, so the dialog closes
    // before the timeline is started.
    if (!m_Hero) {
        m_GuiModule->HideDialog(Engine::Ref<HeroTierCelebrationDialog>(this));
        return;
    }
    InitializeCommon(CardsSpent(), m_Hero->damageTypeColor());
    InitializeCard();
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (!m_Stars[i]) continue;
        // With a maxTier of 4, stars 0 to 3 are shown and the others switched off; PlaySecondPart
        // later goes by that active state.
        const bool shown = static_cast<int>(i) < m_Hero->maxTier();
        m_Stars[i]->gameObject().SetActive(shown);
        if (shown) InitializeStar(*m_Stars[i], static_cast<int>(i));
    }
    InitializeRows();
    // Stays off until frame 38 of the second part or a skip, so continue cannot cut the
    // celebration short.
    if (m_ContinueButton) m_ContinueButton->SetInteractable(false);
    // The hidden pose has to be in place before StartWhenShown, or the finished picture would be
    // seen first.
    HideEverything();
    StartWhenShown();
}

// An index beyond the rows of the layout, or an empty entry, is passed over, so a layout may hold
// fewer rows than a dialog fills.
void HeroTierCelebrationDialog::SetRow(size_t index, const char* statId, int oldValue, int newValue) {
    if (index < m_Stats.size() && m_Stats[index]) m_Stats[index]->Initialize(Localize(statId), oldValue, newValue);
}

void HeroTierCelebrationDialog::SetRow(size_t index, const char* information) {
    if (index < m_Stats.size() && m_Stats[index]) m_Stats[index]->Initialize(Localize(information));
}

void HeroTierCelebrationDialog::HideEverything() {
    HideCommon();
    if (m_ChangeArrow) {
        m_ChangeArrow->SetAlpha(0);
        Engine::UiPose::SetY(m_ChangeArrow->rectTransform(), 55);
    }
    if (m_ChangeText) {
        m_ChangeText->SetAlpha(0);
        Engine::UiPose::SetScaleXY(m_ChangeText->transform(), 0.001f);
    }
    for (const auto& particles :
         {m_ParticlesFlow, m_ParticlesStarsRising, m_ParticleBigExplosion, m_ParticlesExplodeStars})
        SetParticles(particles, false);
    for (const auto& star : m_Stars)
        if (star) star->HideEverything();
    for (const auto& row : m_Stats)
        if (row) row->HideEverything();
}

void HeroTierCelebrationDialog::StopRecordAnimations() {
    for (const auto& star : m_Stars)
        if (star) star->StopAnimations();
    for (const auto& row : m_Stats)
        if (row) row->StopAnimations();
}

void HeroTierCelebrationDialog::PlayFirstPartExtras() {
    PlayMenuSound(m_StartSound, kSoundLayer);
    At(36, [this] {
        SetParticles(m_ParticlesExplodeStars, true);
        Vibrate();
    });
    At(m_DropSoundDelayInFrame, [this] { PlayMenuSound(m_DropSound, kSoundLayer); });
}

// Asks for the index anew on each call, because it is only right once the model has changed; a
// result kept from Initialize would name a star too early.
Engine::Ref<HeroEvolveStarGUIRecord> HeroTierCelebrationDialog::GainedStar() const {
    if (m_Stars.empty()) return {};
    const int last = static_cast<int>(m_Stars.size()) - 1;
    // The clamp keeps the index inside the layout: with 5 stars, 7 becomes 4 and -1 becomes 0. It
    // needs the empty check above, as its upper bound would otherwise be -1.
    return m_Stars[static_cast<size_t>(std::clamp(GainedStarIndex(), 0, last))];
}

void HeroTierCelebrationDialog::PlaySecondPart() {
    SetParticles(m_ParticlesFlow, true);
    FadeTo(m_HeroCanvasGroup, 1, 1, 10);
    At(2, [this] { SetParticles(m_ParticleBigExplosion, true); });
    if (m_HeroTexture)
        Keep(Engine::UiTweens::ScaleTo(m_HeroTexture->transform(), {1, 1, 1}, F(44))
                 .SetDelay(F(3))
                 .SetEase(m_HeroLookScaleCurve));
    // Rows follow each other 8 frames apart: the first three start at frames 3, 11 and 19.
    for (size_t i = 0; i < m_Stats.size(); ++i)
        if (m_Stats[i]) m_Stats[i]->Animate(m_Dur, F(3 + 8 * static_cast<float>(i)));
    At(8, [this] { SetParticles(m_ParticlesStarsRising, true); });
    // Stars start 2 frames apart from frame 9, so star 3 starts at frame 15. Those switched off in
    // Initialize are left out.
    for (size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i] && m_Stars[i]->gameObject().activeSelf())
            m_Stars[i]->AnimateShow(F(9 + 2 * static_cast<float>(i)));
    // The star is looked up inside the callback and not while the timeline is built, which leaves
    // the model time to change. The flag is set together with the sound, so a Skip in the 10
    // frames that remain does not play it again.
    At(28, [this] {
        if (const auto star = GainedStar()) star->AnimateGain(0);
        m_PlayedEndSound = true;
        PlayMenuSound(m_EndSound, kSoundLayer);
    });
    PlayChangeText();
    FadeTo(m_BottomCanvasGroup, 1, 38, 5);
    if (m_ButtonsRectTransform)
        Keep(Engine::UiTweens::AnchoredY(*m_ButtonsRectTransform, 219, F(15))
                 .SetDelay(F(38))
                 .SetEase(m_ContinueButtonCurve));
    // From here on a touch no longer skips, although the buttons slide until frame 53 and the
    // change text runs until frame 64. Continue works from this same frame, so there is no gap in
    // which a touch does nothing.
    At(38, [this] {
        m_Animating = false;
        if (m_BottomCanvasGroup) {
            m_BottomCanvasGroup->SetInteractable(true);
            m_BottomCanvasGroup->SetBlocksRaycasts(true);
        }
        if (m_ContinueButton) m_ContinueButton->SetInteractable(true);
    });
}

void HeroTierCelebrationDialog::PlayChangeText() {
    if (m_ChangeText) {
        Keep(Engine::UiTweens::ScaleTo(m_ChangeText->transform(), {1, 1, 1}, F(32))
                 .SetDelay(F(30))
                 .SetEase(m_ChangeTextCurve));
        Keep(Engine::UiTweens::Fade(*m_ChangeText, 0.52f, F(34)).SetDelay(F(30)).SetEase(m_ChangeTextAlphaCurve));
    }
    if (m_ChangeArrow) {
        auto& rect = m_ChangeArrow->rectTransform();
        // The target is taken from the current position, so the pose set by HideEverything has to
        // come first. Two yoyo loops carry the arrow 104 up and back again, from frame 30 to frame
        // 58.
        Keep(Engine::UiTweens::AnchoredY(rect, rect.anchoredPosition().y + 104, F(14))
                 .SetDelay(F(30))
                 .SetLoops(2, Engine::LoopType::Yoyo));
        Keep(Engine::UiTweens::Fade(*m_ChangeArrow, 0.6f, F(6)).SetDelay(F(30)));
        // Gone by frame 56, two frames before the arrow is back where it started.
        Keep(Engine::UiTweens::Fade(*m_ChangeArrow, 0, F(6)).SetDelay(F(50)));
    }
}

void HeroTierCelebrationDialog::Update() {
    if (!isBusy() && m_Animating && FirstTouchEnded()) Skip();
}

// Passes on real changes only, so OnDisable can ask for sound without knowing whether a skip muted
// it. The mute reaches kSoundLayer alone, which is why a skip plays its end sound on
// kSkipSoundLayer.
void HeroTierCelebrationDialog::MuteSound(bool mute) {
    if (mute == m_Muted || !m_SoundsManager) return;
    m_Muted = mute;
    m_SoundsManager->MuteSoundEffects(mute, kSoundLayer);
}

void HeroTierCelebrationDialog::Skip() {
    // Going back to the hidden pose first also stops the tweens of the stars, which would
    // otherwise run on over the end values set below.
    HideEverything();
    m_Animating = false;
    if (!m_PlayedEndSound) {
        MuteSound(true);
        m_PlayedEndSound = true;
        PlayMenuSound(m_EndSound, kSkipSoundLayer);
    }
    CardDrainTimeline::ShowEnd(CardParts());
    if (m_HeroCanvasGroup) m_HeroCanvasGroup->SetAlpha(1);
    if (m_HeroTexture) Engine::UiPose::SetScaleXY(m_HeroTexture->transform(), 1);
    for (const auto& star : m_Stars)
        if (star) star->SetAnimationEndValues();
    // AnimateGain may not have reached the frame where the star changes its look, so the gained
    // look is drawn here, after the general end values.
    if (const auto star = GainedStar()) DrawGainedStar(*star);
    for (const auto& row : m_Stats)
        if (row) row->SetAnimationEndValues();
    if (m_BottomCanvasGroup) {
        m_BottomCanvasGroup->SetAlpha(1);
        m_BottomCanvasGroup->SetInteractable(true);
        m_BottomCanvasGroup->SetBlocksRaycasts(true);
    }
    if (m_ButtonsRectTransform) Engine::UiPose::SetY(*m_ButtonsRectTransform, 219);
    if (m_ContinueButton) m_ContinueButton->SetInteractable(true);
}

void HeroTierCelebrationDialog::OnContinue() {
    const auto details = m_HeroDetailDialog ? m_HeroDetailDialog->Value() : nullptr;
    const Engine::Ref<Tarnwick::Core::GUIDialog> self(this);
    // An open detail dialog that has to go is hidden in the same call as this one; in the other
    // cases only this dialog closes.
    if (m_Hero && ClosesDetails() && details && details->gameObject().activeSelf())
        m_GuiModule->HideAndShowDialogs({self, details.As<Tarnwick::Core::GUIDialog>()}, {});
    else
        m_GuiModule->HideDialog(self);
}

void HeroTierCelebrationDialog::OnDisable() {
    HeroCelebrationDialog::OnDisable();
    // Lifts the mute a skip has left, or the sounds of the next celebration on kSoundLayer would
    // stay silent.
    MuteSound(false);
}

}  // namespace Kelvo
