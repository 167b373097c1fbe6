/*
 * Passes each step of a reward's display, from setting it up through hiding and animating to the
 * clean-up before it is hidden, on to one big card. Without a card every step does nothing.
 */
#include "game/menu/offers/dailygold/BonusBigReward.h"

#include "engine/scene/GameObject.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(BonusBigReward);

void BonusBigReward::Describe(Engine::Type<BonusBigReward>& type) {
    type.Name("Kelvo::BonusBigReward")
        .Base<Engine::Component>()
        .Field("m_BigCardReward", &BonusBigReward::m_BigCardReward);
}

void BonusBigReward::Initialize(Engine::Ref<GameReward> reward) {
    // With no card the reward is simply dropped.
    if (!m_BigCardReward) return;
    // The card may be inactive in the scene, so it is switched on before it receives its reward.
    m_BigCardReward->gameObject().SetActive(true);
    m_BigCardReward->Initialize(std::move(reward), false);
}

void BonusBigReward::HideEverythingForAnimation() {
    if (m_BigCardReward) m_BigCardReward->HideEverythingForAnimation();
}

// Returns the card's own result, or 0 when there is no card to animate.
float BonusBigReward::AnimateReward(float dur, float delay) {
    return m_BigCardReward ? m_BigCardReward->AnimateReward(dur, delay) : 0;
}

void BonusBigReward::BeforeHide() {
    if (m_BigCardReward) m_BigCardReward->BeforeHide();
}

}  // namespace Kelvo
