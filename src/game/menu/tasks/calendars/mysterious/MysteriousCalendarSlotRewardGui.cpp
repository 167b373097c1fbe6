/*
 * Shows one reward card, either as a known reward or as a hidden face, with its rarity glow,
 * claimed mark and dimming. Initialize sets all of these anew, so a holder can be reused for card
 * after card and comes back after HideCard. The two animating methods return their tween, so that
 * the caller can kill it.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarSlotRewardGui.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarSlotRewardGui);

namespace {
constexpr float kHolderDimmedAlpha = 0.2f;
}

void MysteriousCalendarSlotRewardGui::Describe(Engine::Type<MysteriousCalendarSlotRewardGui>& type) {
    using G = MysteriousCalendarSlotRewardGui;
    type.Name("Kelvo::MysteriousCalendarSlotRewardGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &G::m_RectTransform)
        .Field("m_CanvasGroup", &G::m_CanvasGroup)
        .Field("m_RarityGlow", &G::m_RarityGlow)
        .Field("m_ClaimedPart", &G::m_ClaimedPart)
        .Field("m_CardReward", &G::m_CardReward)
        .Field("m_MysteriousRewardPart", &G::m_MysteriousRewardPart);
}

// Unlike the other references this one is used without a null check, so it must be set before the
// slot places or moves the card.
Engine::RectTransform& MysteriousCalendarSlotRewardGui::rect() const { return *m_RectTransform; }

void MysteriousCalendarSlotRewardGui::Initialize(const Engine::Ref<MysteriousCalendar::CalendarReward>& reward,
                                                 bool isClaimed, bool isDimmed) {
    if (m_CanvasGroup) {
        // Killed before the alpha is set, or an unfinished fade would go on changing it.
        Engine::Tweens::KillOf(m_CanvasGroup.get());
        m_CanvasGroup->SetAlpha(isDimmed ? kHolderDimmedAlpha : 1.f);
    }
    if (m_ClaimedPart) {
        Engine::Tweens::KillOf(m_ClaimedPart.get());
        m_ClaimedPart->gameObject().SetActive(isClaimed);
        // AnimateClaimed starts the mark at alpha 0 and may be cut off midway, so full alpha is
        // restored here.
        m_ClaimedPart->SetColor(m_ClaimedPart->color().WithAlpha(1.f));
    }
    const auto rarity = reward ? reward->rarity : CalendarRarity::Common;
    if (m_RarityGlow) m_RarityGlow->SetColor(CalendarRarityGui::GetGlowColor(rarity));
    // A null reward and one without a gameReward both show the hidden face; null also gets the
    // Common glow.
    const bool known = reward && reward->gameReward;
    if (m_CardReward) {
        m_CardReward->gameObject().SetActive(known);
        if (known) m_CardReward->Initialize(reward->gameReward);
    }
    if (m_MysteriousRewardPart) m_MysteriousRewardPart->SetActive(!known);
}

Engine::Tween MysteriousCalendarSlotRewardGui::AnimateClaimed(float duration) {
    if (!m_ClaimedPart) return {};
    m_ClaimedPart->gameObject().SetActive(true);
    // Starts unseen, so the mark does not flash at full alpha before the fade.
    m_ClaimedPart->SetColor(m_ClaimedPart->color().WithAlpha(0.f));
    return Engine::UiTweens::Fade(*m_ClaimedPart, 1.f, duration).SetUpdate(true);
}

Engine::Tween MysteriousCalendarSlotRewardGui::FadeTo(float alpha, float duration) {
    if (!m_CanvasGroup) return {};
    return Engine::UiTweens::Fade(*m_CanvasGroup, alpha, duration).SetUpdate(true);
}

// The glow and the holder's alpha are left as they are; Initialize turns the right parts on again.
void MysteriousCalendarSlotRewardGui::HideCard() {
    if (m_CardReward) m_CardReward->gameObject().SetActive(false);
    if (m_MysteriousRewardPart) m_MysteriousRewardPart->SetActive(false);
    if (m_ClaimedPart) m_ClaimedPart->gameObject().SetActive(false);
}

void MysteriousCalendarSlotRewardGui::BeforeHide() {
    if (m_CardReward) m_CardReward->BeforeHide();
    // Stops the fades on both targets, including those started by AnimateClaimed and FadeTo.
    if (m_CanvasGroup) Engine::Tweens::KillOf(m_CanvasGroup.get());
    if (m_ClaimedPart) Engine::Tweens::KillOf(m_ClaimedPart.get());
}

}  // namespace Kelvo
