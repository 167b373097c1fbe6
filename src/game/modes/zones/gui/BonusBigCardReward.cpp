/*
 * Wraps a reward card and adds a marking whose alpha fades in as the card's entrance nears its
 * end. Calls are passed on to the card when there is one, while the fade runs on a single tween
 * held here. StopTween ends it from AnimateReward, before a new fade starts, and from BeforeHide.
 */
#include "game/modes/zones/gui/BonusBigCardReward.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/RewardManagerGui.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(BonusBigCardReward);

namespace {
/// The marking's fade, in steps of the card's time unit, ends this many steps before the card's entrance.
constexpr float kFadeSteps = 10, kEndBeforeSteps = 2;
}  // namespace

void BonusBigCardReward::Describe(Engine::Type<BonusBigCardReward>& type) {
    type.Name("Kelvo::BonusBigCardReward")
        .Base<Engine::Component>()
        .Field("m_BigCardReward", &BonusBigCardReward::m_BigCardReward)
        .Field("m_BonusCanvasGroup", &BonusBigCardReward::m_BonusCanvasGroup);
}

void BonusBigCardReward::Initialize(const Engine::Ref<GameReward>& reward) {
    if (m_BigCardReward) m_BigCardReward->Initialize(reward, false);
}

void BonusBigCardReward::HideEverythingForAnimation() {
    if (m_BigCardReward) m_BigCardReward->HideEverythingForAnimation();
    MapParts::SetAlpha(m_BonusCanvasGroup, 0);
}

float BonusBigCardReward::AnimateReward(float dur, float delay) {
    const float length = m_BigCardReward ? m_BigCardReward->AnimateReward(dur, delay) : 0.0f;
    StopTween();
    // Has to follow StopTween, which leaves the marking at full alpha; in the other order the fade
    // would run from 1 to 1 and not be seen.
    MapParts::SetAlpha(m_BonusCanvasGroup, 0);
    // With dur 0.1, delay 0.5 and a card length of 2, the fade lasts 1 and starts at 0.5 + 2 - 1.2
    // = 1.3. It ends at 2.3, two steps before the card does at 2.5.
    if (m_BonusCanvasGroup)
        m_CanvasTween = MapParts::Fade(m_BonusCanvasGroup, 1, kFadeSteps * dur)
                            .SetDelay(delay + length - (kFadeSteps + kEndBeforeSteps) * dur)
                            .SetUpdate(true);
    return length;
}

void BonusBigCardReward::UpdateRewardAfterItWasClaimed() {
    if (m_BigCardReward) m_BigCardReward->UpdateRewardAfterItWasClaimed();
}

void BonusBigCardReward::BeforeHide() {
    if (m_BigCardReward) m_BigCardReward->BeforeHide();
    StopTween();
}

void BonusBigCardReward::StopTween() {
    if (m_CanvasTween.IsActive()) m_CanvasTween.Kill();
    // The handle is dropped so that later calls do not ask about a tween already killed.
    m_CanvasTween = {};
    MapParts::SetAlpha(m_BonusCanvasGroup, 1);
}

}  // namespace Kelvo
