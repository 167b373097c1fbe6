/*
 * Fills the widgets of one hero record and drives its two endless pulses and its tap. Initialize
 * sorts the hero into one of four looks (secret place, another player's hero, locked, owned), and
 * SetGrade draws the ornaments from the preset of the grade. The same record can be filled again
 * and again, so each fill switches parts off as well as on. The tweens and the click subscription
 * outlast a fill; BeforeHide ends them and the next Initialize starts them afresh.
 */
#include "game/menu/heroes/records/HeroSelectRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/widgets/HighlightingAnimationGui.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(HeroSelectRecord);

namespace {

using Format = Tarnwick::Core::NumberFormatting;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowImage(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

// The sprite goes in first, because the native size is taken from the sprite the image holds.
void SetNativeSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

// Fades between the two alphas, 0.6 seconds each way, without ever ending by itself, so the caller
// must keep the returned tween and kill it. The image must not be null. Its alpha is set to the
// start value first because the tween reads its starting point from the image.
Engine::Tween PingPongAlpha(Engine::Object* owner, const Engine::Ref<Engine::Image>& image, float from, float to) {
    image->SetAlpha(from);
    return Engine::Tween::To(
               owner, [image] { return image->alpha(); }, [image](float alpha) { image->SetAlpha(alpha); }, to, 0.6f)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace

void HeroSelectRecord::Initialize(Engine::Ref<Hero> hero, OpenScreen openScreen, bool isOtherPlayerProfile,
                                  bool shouldBeHighlighted) {
    m_Hero = std::move(hero);
    m_OpenScreen = std::move(openScreen);
    SetActive(m_SecretHeroPart, !m_Hero);
    if (m_Button) {
        m_Button->gameObject().SetActive(static_cast<bool>(m_Hero));
        m_Button->SetInteractable(!isOtherPlayerProfile);
    }
    // A secret place returns early, so the pulses and the ring left by a previous hero have to be
    // switched off here.
    if (!m_Hero) {
        if (m_SecretQuestionMark) m_SecretQuestionMark->SetText("?");
        SetHighlightAnimation(false);
        SetPlatinumGradeAnimation(false);
        if (m_HighlightGui) m_HighlightGui->gameObject().SetActive(false);
        return;
    }
    Hero& shown = *m_Hero;
    const bool locked = shown.isLockedHero();
    SetActive(m_Notification, !isOtherPlayerProfile && shown.heroNotification() > 0);
    // A locked hero is passed as Iron whatever its own grade, which hides the whole grade part.
    SetGrade(locked ? Grade::Iron : shown.heroGrade());
    SetActive(m_HeroLevelPart, !locked);
    if (!locked && m_HeroLevel) m_HeroLevel->SetText(Format::Format(shown.level()));
    if (m_HeroCardSimplified) {
        m_HeroCardSimplified->Initialize(&shown);
        m_HeroCardSimplified->SetLocked(locked);
    }

    // The caller's wish for a ring holds only for the player's own unlocked heroes; the two other
    // branches clear it.
    bool highlighted = shouldBeHighlighted;
    bool unlockable = false;
    if (isOtherPlayerProfile) {
        SetActive(m_CardProgressPart, false);
        SetActive(m_SmallCardProgressPart, false);
        highlighted = false;
    } else if (locked) {
        SetActive(m_CardProgressPart, true);
        SetActive(m_SmallCardProgressPart, false);
        const int32_t owned = shown.currentCards();
        const int32_t needed = shown.cardsForUnlock();
        if (m_CardProgressBar) {
            m_CardProgressBar->SetFillAmount(shown.cardsProgress());
            // With 30 of 40 cards the bar keeps its plain sprite; at 40 of 40 it turns green, and
            // the same comparison below starts the unlock pulse.
            m_CardProgressBar->SetSprite(owned < needed ? kCardBar : kCardBarGreen);
        }
        if (m_CardProgressText) m_CardProgressText->SetText(Format::Format(owned) + " / " + Format::Format(needed));
        highlighted = false;
        unlockable = owned >= needed;
    } else {
        SetActive(m_CardProgressPart, false);
        SetActive(m_SmallCardProgressPart, true);
        if (m_SmallCardProgressBar) m_SmallCardProgressBar->SetFillAmount(shown.cardsProgress());
    }
    // Runs for each hero shown, so a record reused for an owned hero loses the pulse of the locked
    // one before it.
    SetHighlightAnimation(unlockable);

    if (m_HighlightGui) m_HighlightGui->gameObject().SetActive(highlighted);
    if (m_HeroName) m_HeroName->SetText(shown.name());
    for (const auto& star : m_Stars)
        if (star) star->InitializeStar(shown, true);
    if (m_ClassIcon) SetNativeSprite(m_ClassIcon, shown.weaponTypeIconSpriteName());
    // Another player's hero shows the power reported by the server instead of the locally computed
    // total.
    const int32_t power = isOtherPlayerProfile ? shown.serverHeroPower() : shown.totalPower();
    if (m_ClassIcon && m_HeroPower)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*m_ClassIcon, *m_HeroPower, Format::Format(power), 20, 0);

    // The flag keeps a second Initialize without BeforeHide from subscribing twice, which would
    // open the screen twice on one tap.
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &HeroSelectRecord::OnClick);
        m_ClickConnected = true;
    }
}

void HeroSelectRecord::SetGrade(Grade grade) {
    if (grade == Grade::Iron) {
        SetActive(m_GradePart, false);
        SetPlatinumGradeAnimation(false);
        return;
    }
    SetActive(m_GradePart, true);
    // Iron has returned by now, so a definition is looked up only for the grades above it.
    const auto preset = CardsGui::GetDefinition(grade);
    if (m_GradeStroke) m_GradeStroke->SetColor(preset->heroBorderColor);
    if (m_GradeGlow) m_GradeGlow->SetColor(preset->heroBorderColor.WithAlpha(0.31f));
    // Comes after the glow's colour is set, since the colour carries the resting alpha of 0.31
    // from which the pulse starts.
    SetPlatinumGradeAnimation(grade == Grade::Platinum);
    // The grade look always addresses the four places of each side.
    for (size_t i = 0; i < 4; ++i) {
        // Bit i of the placement mask turns on place i on both sides: a mask of 5 shows places 0
        // and 2 and hides 1 and 3.
        const bool wing = (preset->heroWingPlacement & (1 << i)) != 0;
        for (const auto* side : {&m_GradeLeftWing, &m_GradeRightWing}) {
            if (i >= side->size() || !(*side)[i]) continue;
            ShowImage((*side)[i], wing);
            if (wing) SetNativeSprite((*side)[i], preset->heroWingSpriteName);
        }
        if (i >= m_GradeBottom.size() || !m_GradeBottom[i]) continue;
        const auto& bottom = m_GradeBottom[i];
        const bool shown = static_cast<int32_t>(i) < preset->heroBottomCount;
        ShowImage(bottom, shown);
        if (!shown) continue;
        SetNativeSprite(bottom, preset->heroBottomSpriteName);
        if (auto rect = bottom->GetComponent<Engine::RectTransform>()) {
            // Centres the row around x = 0 at a pitch of 38: three ornaments stand at -38, 0 and
            // 38, two at -19 and 19.
            const float x = (static_cast<float>(i) - static_cast<float>(preset->heroBottomCount - 1) * 0.5f) * 38.f;
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        }
    }
}

void HeroSelectRecord::SetHighlightAnimation(bool on) {
    // The old tween is killed before its handle is dropped, or it would go on looping with nothing
    // left to stop it. The emptied handle is also what makes unlockablePulsing() false.
    if (m_HighlightTween) m_HighlightTween.Kill();
    m_HighlightTween = {};
    ShowImage(m_Highlight, on);
    if (on && m_Highlight) m_HighlightTween = PingPongAlpha(this, m_Highlight, 0, 0.75f);
}

void HeroSelectRecord::SetPlatinumGradeAnimation(bool on) {
    if (m_PlatinumGradeTween) m_PlatinumGradeTween.Kill();
    m_PlatinumGradeTween = {};
    if (on && m_GradeGlow) m_PlatinumGradeTween = PingPongAlpha(this, m_GradeGlow, 0.31f, 0.8f);
}

void HeroSelectRecord::BeforeHide() {
    SetHighlightAnimation(false);
    if (m_HighlightGui) m_HighlightGui->gameObject().SetActive(false);
    SetPlatinumGradeAnimation(false);
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &HeroSelectRecord::OnClick);
    m_ClickConnected = false;
}

// Covers a record destroyed without BeforeHide; after BeforeHide the flag is already false and
// nothing is removed twice.
void HeroSelectRecord::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &HeroSelectRecord::OnClick);
    m_ClickConnected = false;
}

// The hero is read at the moment of the tap, so a refilled record opens its current hero without
// subscribing again.
void HeroSelectRecord::OnClick() {
    if (m_Hero && m_OpenScreen) m_OpenScreen(m_Hero);
}

}  // namespace Kelvo
