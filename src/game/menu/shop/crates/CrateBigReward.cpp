/*
 * Shows one reward of a crate by leaving the card to a nested big card and handling just the
 * crate's own marks here. Initialize picks the marks by reward type and shows them at once; for a
 * reveal, HideEverythingForAnimation blanks card and marks, and AnimateReward then plays the card
 * and times the marks to its length. The marks share one canvas group and one tween, which is
 * stopped before a new fade starts and when the reward hides.
 */
#include "game/menu/shop/crates/CrateBigReward.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/menu/rewards/RewardDetails.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(CrateBigReward);

namespace {
constexpr int kOverlayFadeFrames = 10;
constexpr int kOverlayLeadFrames = 12;
}  // namespace

void CrateBigReward::Initialize(const Engine::Ref<CrateReward>& crateReward) {
    // Stored before the null check, so after a call with null crateReward() gives null while the
    // widgets keep their former look.
    m_CrateReward = crateReward;
    if (!crateReward) return;
    const bool bonus = crateReward->rewardType == CrateReward::Type::Bonus;
    if (m_BigCardReward) m_BigCardReward->Initialize(crateReward->gameReward, true);
    if (m_Glow) m_Glow->gameObject().SetActive(!bonus);
    if (m_BonusPart) m_BonusPart->SetActive(bonus);
    if (m_GuaranteedPart) m_GuaranteedPart->SetActive(crateReward->rewardType == CrateReward::Type::Guaranteed);
    // A bonus has no number and no glow. A guaranteed reward keeps both and adds its own mark.
    if (m_NumberPart) m_NumberPart->SetActive(!bonus);
    if (m_NumberText) m_NumberText->SetText(Tarnwick::Core::NumberFormatting::Format(crateReward->displayNumber));
    // A fade still running from an earlier reveal would go on changing the alpha that the next
    // line sets to 1.
    StopOverlay();
    if (m_TopCanvasGroup) m_TopCanvasGroup->SetAlpha(1);
}

void CrateBigReward::HideEverythingForAnimation() {
    if (m_BigCardReward) m_BigCardReward->HideEverythingForAnimation();
    if (m_TopCanvasGroup) m_TopCanvasGroup->SetAlpha(0);
}

float CrateBigReward::AnimateReward(float dur, float delay) {
    // Without a big card the length is 0, and the marks are timed from the delay alone.
    const float length = m_BigCardReward ? m_BigCardReward->AnimateReward(dur, delay) : 0;
    if (m_TopCanvasGroup) {
        StopOverlay();
        m_TopCanvasGroup->SetAlpha(0);
        // The fade starts 12 units of `dur` before the reveal ends and lasts 10, so it is done 2
        // units early. With dur 0.05, delay 0 and length 1 it starts at 0.4 and ends at 0.9. A
        // reveal shorter than the lead would give a negative delay, hence the floor at 0.
        m_CanvasTween = Engine::UiTweens::Fade(*m_TopCanvasGroup, 1, kOverlayFadeFrames * dur)
                            .SetDelay(std::max(0.f, delay + length - kOverlayLeadFrames * dur));
    }
    return length;
}

void CrateBigReward::BeforeHide() {
    if (m_BigCardReward) m_BigCardReward->BeforeHide();
    StopOverlay();
}

void CrateBigReward::UpdateRewardAfterItWasClaimed() {
    if (m_BigCardReward) m_BigCardReward->UpdateRewardAfterItWasClaimed();
}

void CrateBigReward::StopOverlay() {
    if (m_CanvasTween.IsActive()) m_CanvasTween.Kill();
}

}  // namespace Kelvo
