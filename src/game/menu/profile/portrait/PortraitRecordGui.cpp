/*
 * Shows one hero in a record that a pool lends out again and again. Initialize binds the hero and
 * the tap callback, and SetHighlight, called after it, sets the frame and the mark in use. A tap
 * either starts an unlock or hands the hero to the callback. BeforeHide undoes the pulse and the
 * click handler, so that the next Initialize starts afresh.
 */
#include "game/menu/profile/portrait/PortraitRecordGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/heroes/cards/HeroPortraitView.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(PortraitRecordGui);

namespace {

// The pulse climbs from 0 to 0.75 in 0.6 seconds and falls back in another 0.6, so a full beat
// takes 1.2 seconds.
constexpr float kPulseAlpha = 0.75f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

void PortraitRecordGui::Describe(Engine::Type<PortraitRecordGui>& type) {
    using T = PortraitRecordGui;
    type.Name("Kelvo::PortraitRecordGui")
        .Base<Engine::Component>()
        .Field("m_EquippedPart", &T::m_EquippedPart)
        .Field("m_HeroUnlockedPart", &T::m_HeroUnlockedPart)
        .Field("m_Button", &T::m_Button)
        .Field("m_Background", &T::m_Background)
        .Field("m_UnlockHighlight", &T::m_UnlockHighlight)
        .Field("m_Highlight", &T::m_Highlight)
        .Field("m_HeroCutout", &T::m_HeroCutout)
        .Field("m_NameText", &T::m_NameText);
}

void PortraitRecordGui::Construct(Engine::Ref<PlayerManager> playerManager,
                                  Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager) {
    m_PlayerManager = std::move(playerManager);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
}

// May run many times on one record, so each part is set both ways, on and off, and nothing of the
// former hero stays.
void PortraitRecordGui::Initialize(Engine::Ref<Hero> hero, SelectPortrait selectPortrait) {
    m_Hero = std::move(hero);
    m_SelectPortrait = std::move(selectPortrait);
    if (!m_Hero) return;
    const float alpha = m_Hero->isPortraitLocked() ? 0.5f : 1.f;
    if (m_HeroCutout) {
        m_HeroCutout->Show(m_Hero.get());
        m_HeroCutout->SetAlpha(alpha);
    }
    if (m_Background) m_Background->SetAlpha(alpha);
    if (m_NameText) {
        m_NameText->SetText(m_Hero->name());
        m_NameText->SetAlpha(alpha);
    }
    const bool unlockable = m_Hero->canBeUnlocked();
    if (m_HeroUnlockedPart) m_HeroUnlockedPart->SetActive(unlockable);
    if (unlockable)
        StartPulse();
    else
        StopPulse();
    // The flag keeps a reused record from connecting twice, which would make one tap count as two.
    if (m_Button && !m_ClickConnected) {
        m_Button->onClick.Add(this, &PortraitRecordGui::OnClick);
        m_ClickConnected = true;
    }
}

// The frame and the mark are independent: the player can look at one hero while another is in use.
void PortraitRecordGui::SetHighlight(const std::string& selectedHeroId) {
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto current = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (m_Highlight) m_Highlight->SetActive(m_Hero && m_Hero->heroId() == selectedHeroId);
    if (m_EquippedPart) m_EquippedPart->SetActive(m_Hero && current && current->heroId() == m_Hero->heroId());
}

void PortraitRecordGui::StartPulse() {
    // Ends a pulse still running from the former hero, so two tweens never drive the same image.
    StopPulse();
    if (!m_UnlockHighlight) return;
    m_UnlockHighlight->gameObject().SetActive(true);
    m_UnlockHighlight->SetAlpha(0.f);
    m_HighlightTween = Engine::UiTweens::Fade(*m_UnlockHighlight, kPulseAlpha, kPulseSeconds)
                           .SetLoops(-1, Engine::LoopType::Yoyo)
                           .SetUpdate(true);
}

void PortraitRecordGui::StopPulse() {
    // Also reached before any pulse has started, when the tween is still a default one.
    m_HighlightTween.Kill();
    if (m_UnlockHighlight) m_UnlockHighlight->gameObject().SetActive(false);
}

void PortraitRecordGui::OnClick() {
    if (!m_Hero) return;
    // Asked again at the tap, as the answer may have changed since Initialize. Without an unlock
    // manager the tap simply chooses the hero.
    if (m_Hero->canBeUnlocked() && m_HeroUnlockManager) {
        Unlock(m_Hero).Forget();
        return;
    }
    if (m_SelectPortrait) m_SelectPortrait(m_Hero);
}

// The hero is taken by value: the coroutine then holds its own reference while it waits, even if
// the record is given another hero meanwhile.
Engine::Task<> PortraitRecordGui::Unlock(Engine::Ref<Hero> hero) { co_await m_HeroUnlockManager->UnlockHero(hero); }

void PortraitRecordGui::BeforeHide() {
    StopPulse();
    if (m_Button && m_ClickConnected) m_Button->onClick.RemoveAll(this);
    // Lets the next Initialize connect the button again.
    m_ClickConnected = false;
}

}  // namespace Kelvo
