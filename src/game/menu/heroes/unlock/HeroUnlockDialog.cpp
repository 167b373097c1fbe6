/*
 * Fills and plays the celebration of one unlocked hero. `Initialize` takes the hero from the hero
 * manager, fills wings, card, tags and stars, then hides them all and leaves the start to
 * `StartWhenShown`. `PlaySecondPart` later launches the reveal in one go, with delays that space
 * out wings, hero, stars, faction and tags. The tweens name only their end values, so the reveal
 * relies on the poses `HideEverything` has set. The buttons stay dead until the second part
 * begins, and each of them leads to closing the dialog.
 */
#include "game/menu/heroes/unlock/HeroUnlockDialog.h"

#include "game/menu/heroes/upgrade/HeroInformationGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPose.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/evolve/HeroEvolveStarGUIRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/unlock/AfterHeroUnlocked.h"
#include "game/menu/heroes/upgrade/HeroUpgradeScreenParts.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tutorial/chain/GuiTutorialUnlockHero.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(HeroUnlockDialog);

namespace {

// Resting height of the tag titles. `HideEverything` puts them 10 below it, at 90, and `PlayTags`
// lifts them to 100, so both must use the same value.
constexpr float kTitleY = 100;

}  // namespace

void HeroUnlockDialog::Describe(Engine::Type<HeroUnlockDialog>& type) {
    using D = HeroUnlockDialog;
    // The strings are the names the fields are registered under and need not match the members:
    // `continueButtonRectTransform` fills `m_ContinueRect`. `m_ButtonsRectTransform` is not
    // declared in this class but comes from the base.
    type.Name("Kelvo::HeroUnlockDialog")
        .Base<HeroCelebrationDialog>()
        .Field("m_NewHero", &D::m_NewHero)
        .Field("m_FactionText", &D::m_FactionText)
        .Field("m_InfoTitles", &D::m_InfoTitles)
        .Field("m_LeftWing", &D::m_LeftWing)
        .Field("m_RightWing", &D::m_RightWing)
        .Field("m_FactionIcon", &D::m_FactionIcon)
        .Field("m_NewHeroBackgroundRectTransform", &D::m_NewHeroBackgroundRectTransform)
        .Field("m_ButtonsRectTransform", &D::m_ButtonsRectTransform)
        .Field("continueButtonRectTransform", &D::m_ContinueRect)
        .Field("m_ParticlesFlow", &D::m_ParticlesFlow)
        .Field("m_ParticlesExplode", &D::m_ParticlesExplode)
        .Field("m_ParticleBigExplosion", &D::m_ParticleBigExplosion)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_HeroCardSimplified", &D::m_HeroCardSimplified)
        .Field("m_InfoTags", &D::m_InfoTags)
        .Field("m_TierStars", &D::m_TierStars)
        .Field("m_ContinueButton", &D::m_ContinueButton)
        .Field("m_TwoButtonsPart", &D::m_TwoButtonsPart)
        .Field("m_ButtonHeroDetails", &D::m_ButtonHeroDetails)
        .Field("m_ButtonContinue", &D::m_ButtonContinue)
        .Field("m_UnlockSound", &D::m_UnlockSound)
        .Field("m_HopAnimationCurve", &D::m_HopAnimationCurve)
        .Field("m_PlacePopCurve", &D::m_PlacePopCurve)
        .Field("m_FactionTextCurve", &D::m_FactionTextCurve)
        .Field("m_FactionTextAlphaCurve", &D::m_FactionTextAlphaCurve)
        .Field("m_FactionIconCurve", &D::m_FactionIconCurve);
}

void HeroUnlockDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<GuiTutorialUnlockHero>> unlockHeroTutorial) {
    // Both arguments may be absent, which leaves the members null; each use checks for that. The
    // menu gives only a reference to the upgrade screen, and the screen itself is asked for at the
    // time of use.
    m_UnlockHeroTutorial = std::move(unlockHeroTutorial.value);
    if (menu.value) m_HeroUpgradeScreen = menu.value->Reference<HeroUpgradeScreen>();
}

void HeroUnlockDialog::FirstInitialize() {
    HeroCelebrationDialog::FirstInitialize();
    // Two buttons share one handler, as `Initialize` shows either the lone continue button or the
    // part with two buttons.
    for (const auto& button : {m_ContinueButton, m_ButtonContinue})
        if (button) button->onClick.Add(this, &HeroUnlockDialog::OnContinue);
    if (m_ButtonHeroDetails) m_ButtonHeroDetails->onClick.Add(this, &HeroUnlockDialog::OnHeroDetails);
}

void HeroUnlockDialog::OnDestroy() {
    // Undoes `FirstInitialize` in reverse: the handlers go first, the base class's own clean-up
    // last.
    for (const auto& button : {m_ContinueButton, m_ButtonContinue, m_ButtonHeroDetails})
        if (button) button->onClick.RemoveAll(this);
    HeroCelebrationDialog::OnDestroy();
}

void HeroUnlockDialog::Show() {
    HeroCelebrationDialog::Show();
    // Not one of the sequence's tweens: a set-up run again by this show must not silence it.
    Engine::Tween::DelayedCall(0.8f, [this] { PlayMenuSound(m_UnlockSound, 0); }, this, true);
}

void HeroUnlockDialog::Initialize() {
    HeroCelebrationDialog::Initialize();
    // The unlock manager sets this hero on the hero manager before it opens the dialog; nothing is
    // handed over directly.
    m_Hero = m_HeroManager->heroToShow();
    // With no hero the dialog closes itself and leaves here. `InitializeTags` and
    // `InitializeStars` dereference `m_Hero` without a check and rely on this return.
    if (!m_Hero) {
        m_GuiModule->HideDialog(Engine::Ref<HeroUnlockDialog>(this));
        return;
    }
    const Engine::Color color = m_Hero->damageTypeColor();
    PlaceWings(color);
    if (m_Sunburst) m_Sunburst->SetColor(color);
    if (m_FactionIcon) {
        m_FactionIcon->SetSprite(FactionGui::GetBackgroundSpriteName(m_Hero->faction()));
        m_FactionIcon->SetNativeSize();
    }
    if (m_FactionText && localization)
        m_FactionText->SetText(localization->Localize(FactionGui::GetLocalizationName(m_Hero->faction())));
    // Passes the price of the unlock rather than the number of cards owned, so surplus cards do
    // not count here.
    InitializeCommon(m_Hero->cardsForUnlock(), color);
    if (m_HeroCardSimplified) m_HeroCardSimplified->Initialize(m_Hero.get());
    InitializeTags();
    InitializeStars();
    // `PlaySecondPart` turns the buttons on again, so the dialog cannot be left through them
    // during the first part.
    EnableButtons(false);
    // The hero-unlock lesson leads on from here, so the hero's details are not offered meanwhile.
    const auto upgradeScreen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr;
    // The lone continue button is also used when the upgrade screen is already the current one,
    // since the details button would only lead back to it.
    const bool single =
        (m_UnlockHeroTutorial && m_UnlockHeroTutorial->isRunning()) ||
        (upgradeScreen && m_GuiModule->currentScreen() == upgradeScreen.As<Tarnwick::Core::GUIScreen>());
    if (m_ContinueButton) m_ContinueButton->gameObject().SetActive(single);
    if (m_TwoButtonsPart) m_TwoButtonsPart->SetActive(!single);
    // Must follow the set-up above: the colours just given carry an alpha of their own, which this
    // brings to 0. It leaves the x of the wings alone, because `PlayWingsAndCaption` reads it as
    // their resting place.
    HideEverything();
    StartWhenShown();
}

void HeroUnlockDialog::PlaceWings(const Engine::Color& color) {
    if (m_NewHero) {
        // The text is set before its width is measured below, as the wings are placed by the width
        // of the caption in the current language.
        m_NewHero->SetText(localization ? localization->Localize("ID_NewHero") : "NEW HERO");
        m_NewHero->SetColor(color);
    }
    const float wingHalf = m_LeftWing ? m_LeftWing->rectTransform().sizeDelta().x / 2 : 0;
    // Half the caption, a gap of 8 and half a wing: a caption 300 wide with wings 100 wide gives
    // 150 + 8 + 50 = 208, so the wings are centred at -208 and 208. The left wing's width serves
    // for both sides.
    const float offset = (m_NewHero ? m_NewHero->preferredWidth() / 2 : 0) + 8 + wingHalf;
    if (m_LeftWing) {
        Engine::UiPose::SetX(m_LeftWing->rectTransform(), -offset);
        m_LeftWing->SetColor(color);
    }
    if (m_RightWing) {
        Engine::UiPose::SetX(m_RightWing->rectTransform(), offset);
        m_RightWing->SetColor(color);
    }
}

void HeroUnlockDialog::InitializeTags() {
    // The same three tags as on the hero information panel, in the same order. The loop stops at
    // the shorter of the two lists, so a layout with fewer records simply shows fewer tags.
    const auto tags = HeroInformationGui::TagsOf(*m_Hero);
    for (size_t i = 0; i < m_InfoTags.size() && i < tags.size(); ++i)
        if (m_InfoTags[i]) m_InfoTags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
}

void HeroUnlockDialog::InitializeStars() {
    for (size_t i = 0; i < m_TierStars.size(); ++i) {
        if (!m_TierStars[i]) continue;
        // A hero whose highest tier is 4 uses stars 0 to 3; the rest are switched off and not
        // initialized.
        const bool shown = static_cast<int>(i) < m_Hero->maxTier();
        m_TierStars[i]->gameObject().SetActive(shown);
        if (shown) m_TierStars[i]->Initialize(false, 1, m_Dur);
    }
}

void HeroUnlockDialog::EnableButtons(bool enabled) {
    for (const auto& button : {m_ContinueButton, m_ButtonContinue, m_ButtonHeroDetails})
        if (button) button->SetInteractable(enabled);
}

// Sets the pose from which each tween of the second part starts. A part left out here would begin
// wherever the previous show of the dialog had left it, and its tween might have nothing to do.
void HeroUnlockDialog::HideEverything() {
    for (const auto& graphic : {m_LeftWing, m_RightWing})
        if (graphic) graphic->SetAlpha(0);
    if (m_NewHero) m_NewHero->SetAlpha(0);
    HideCommon();
    for (const auto& particles : {m_ParticlesFlow, m_ParticlesExplode, m_ParticleBigExplosion})
        SetParticles(particles, false);
    // The hero starts in the middle; `PlaySecondPart` moves it to 140 once it has grown.
    if (m_HeroTexture) Engine::UiPose::SetX(m_HeroTexture->rectTransform(), 0);
    if (m_FactionText) {
        m_FactionText->SetAlpha(0);
        Engine::UiPose::SetScaleXY(m_FactionText->transform(), 0.001f);
    }
    if (m_FactionIcon) {
        m_FactionIcon->SetAlpha(0);
        Engine::UiPose::SetScaleXY(m_FactionIcon->transform(), 0.001f);
    }
    for (const auto& title : m_InfoTitles)
        if (title) {
            title->SetAlpha(0);
            Engine::UiPose::SetY(title->rectTransform(), kTitleY - 10);
        }
    for (const auto& tag : m_InfoTags)
        if (tag) tag->HideEverything();
    for (const auto& star : m_TierStars)
        if (star) star->HideEverything();
}

// Tags and stars run animations of their own that are not handed to `Keep`, so they have to be
// stopped one by one.
void HeroUnlockDialog::StopRecordAnimations() {
    for (const auto& tag : m_InfoTags)
        if (tag) tag->StopAnimations();
    for (const auto& star : m_TierStars)
        if (star) star->StopAnimations();
}

void HeroUnlockDialog::OnCardGrown() {
    SetParticles(m_ParticlesExplode, true);
    Vibrate();
}

// Starts everything at once and orders it by delay alone. The delays share one count, turned into
// tween time by `F`, so changing one step means checking those that follow on from it.
void HeroUnlockDialog::PlaySecondPart() {
    PlayWingsAndCaption();
    EnableButtons(true);
    SetParticles(m_ParticlesFlow, true);
    FadeTo(m_HeroCanvasGroup, 1, 1, 17);
    At(2, [this] { SetParticles(m_ParticleBigExplosion, true); });
    if (m_HeroTexture) {
        // Growth starts at 3 and lasts 49, so it ends at 52, which is the delay of the sideways
        // move below. The two change together.
        Keep(
            Engine::UiPose::ScaleXY(m_HeroTexture->transform(), 1, F(49)).SetDelay(F(3)).SetEase(m_HeroLookScaleCurve));
        Keep(Engine::UiTweens::AnchoredX(m_HeroTexture->rectTransform(), 140, F(15))
                 .SetDelay(F(52))
                 .SetEase(m_HopAnimationCurve));
    }
    // Without a hero both tiers are 0 and no star is animated.
    const int maxTier = m_Hero ? m_Hero->maxTier() : 0;
    const int startTier = m_Hero ? m_Hero->startTier() : 0;
    for (int i = 0; i < static_cast<int>(m_TierStars.size()) && i < maxTier; ++i) {
        if (!m_TierStars[static_cast<size_t>(i)]) continue;
        // All stars up to the highest tier appear, and those of the starting tier are then gained
        // as well. With a highest tier of 5 and a starting tier of 3, five stars show at 16, 20,
        // 24, 28 and 32, and the first three are gained at 30, 34 and 38.
        m_TierStars[static_cast<size_t>(i)]->AnimateShow(F(16 + 4 * static_cast<float>(i)));
        if (i < startTier) m_TierStars[static_cast<size_t>(i)]->AnimateGain(F(30 + 4 * static_cast<float>(i)));
    }
    PlayFaction();
    if (m_BottomCanvasGroup)
        Keep(Engine::UiTweens::Fade(*m_BottomCanvasGroup, 1, F(5)).SetDelay(F(38)).OnComplete([this] {
            // This runs long after the check outside, so the group is checked again. It takes
            // input only once its fade is done, at 38 + 5 = 43, the moment at which `m_Animating`
            // is cleared below.
            if (!m_BottomCanvasGroup) return;
            m_BottomCanvasGroup->SetInteractable(true);
            m_BottomCanvasGroup->SetBlocksRaycasts(true);
        }));
    if (m_ButtonsRectTransform)
        Keep(Engine::UiTweens::AnchoredY(*m_ButtonsRectTransform, 219, F(15))
                 .SetDelay(F(38))
                 .SetEase(m_ContinueButtonCurve));
    At(43, [this] { m_Animating = false; });
    PlayTags();
}

void HeroUnlockDialog::PlayWingsAndCaption() {
    // How far out the wings start: half the width of the caption's background, or 0 without one,
    // in which case they only fade in.
    const float spread = m_NewHeroBackgroundRectTransform ? m_NewHeroBackgroundRectTransform->sizeDelta().x / 2 : 0;
    // `home` is a reference, so writing to it in the loop stores the resting place in
    // `m_LeftWingX` or `m_RightWingX`, even though the array is const.
    const struct {
        Engine::Ref<Engine::Image> wing;
        float& home;
        float direction;
    } wings[] = {{m_LeftWing, m_LeftWingX, -1}, {m_RightWing, m_RightWingX, 1}};
    for (const auto& [wing, home, direction] : wings) {
        if (!wing) continue;
        auto& rect = wing->rectTransform();
        // Read before the wing is moved, otherwise the displaced position would become its home.
        // With a home of -208 and a spread of 200 the left wing jumps to -408 and slides back to
        // -208.
        home = rect.anchoredPosition().x;
        Engine::UiPose::SetX(rect, home + direction * spread);
        Keep(Engine::UiTweens::AnchoredX(rect, home, F(15)).SetDelay(F(10)).SetEase(m_HopAnimationCurve));
        Keep(Engine::UiTweens::Fade(*wing, 1, F(10)).SetDelay(F(10)));
    }
    if (m_NewHero) {
        Keep(Engine::UiTweens::AnchoredY(m_NewHero->rectTransform(), 50, F(15))
                 .SetDelay(F(10))
                 .SetEase(m_PlacePopCurve));
        Keep(Engine::UiTweens::Fade(*m_NewHero, 1, F(10)).SetDelay(F(10)));
    }
}

void HeroUnlockDialog::PlayFaction() {
    if (m_FactionText) {
        Keep(Engine::UiPose::ScaleXY(m_FactionText->transform(), 1.4f, F(32))
                 .SetDelay(F(30))
                 .SetEase(m_FactionTextCurve));
        Keep(Engine::UiTweens::Fade(*m_FactionText, 0.46f, F(34)).SetDelay(F(30)).SetEase(m_FactionTextAlphaCurve));
    }
    // The icon flashes once: it fades in from 30 to 36, holds, and fades out from 50 to 56, just
    // after its growth ends at 30 + 24 = 54. The two fades must not overlap, as both drive the
    // same alpha.
    if (m_FactionIcon) {
        Keep(Engine::UiPose::ScaleXY(m_FactionIcon->transform(), 1.8f, F(24))
                 .SetDelay(F(30))
                 .SetEase(m_FactionIconCurve));
        Keep(Engine::UiTweens::Fade(*m_FactionIcon, 0.48f, F(6)).SetDelay(F(30)));
        Keep(Engine::UiTweens::Fade(*m_FactionIcon, 0, F(6)).SetDelay(F(50)));
    }
}

void HeroUnlockDialog::PlayTags() {
    for (size_t i = 0; i < 3; ++i) {
        // The rows start at 57, 59 and 61. A title and the tag with the same index share a start,
        // and each list is checked on its own because either may be shorter than three.
        const float start = 57 + 2 * static_cast<float>(i);
        if (i < m_InfoTitles.size() && m_InfoTitles[i]) {
            auto& title = *m_InfoTitles[i];
            Keep(Engine::UiTweens::Fade(title, 1, F(15)).SetDelay(F(start)));
            Keep(Engine::UiTweens::AnchoredY(title.rectTransform(), kTitleY, F(15))
                     .SetDelay(F(start))
                     .SetEase(m_PlacePopCurve));
        }
        if (i < m_InfoTags.size() && m_InfoTags[i]) m_InfoTags[i]->Animate(m_Dur, F(start));
    }
}

void HeroUnlockDialog::OnContinue() {
    // The event goes out before the dialog is told to hide, and it carries the hero so that
    // listeners need not ask for it. With no hero the dialog just closes.
    if (m_Hero) m_EventAggregator->Publish(Engine::New<AfterHeroUnlocked>(m_Hero));
    m_GuiModule->HideDialog(Engine::Ref<HeroUnlockDialog>(this));
}

void HeroUnlockDialog::OnHeroDetails() {
    const auto hero = m_Hero;
    const auto screen = m_HeroUpgradeScreen ? m_HeroUpgradeScreen->Value() : nullptr;
    // With no hero or no screen to go to, the press does nothing and the dialog stays open.
    if (!hero || !screen) return;
    // Sorting comes before the index is set, since an index taken earlier could point at another
    // hero in the new order.
    m_HeroManager->ResortFilteredHeroes();
    m_HeroManager->SetIndexForGui(hero);
    // Clears every dialog, this one included, before the screen is asked for, so that none is left
    // lying over it.
    m_GuiModule->HideAllDialogs();
    m_GuiModule->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

}  // namespace Kelvo
