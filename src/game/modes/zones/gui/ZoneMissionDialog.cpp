#include "game/modes/zones/gui/ZoneMissionDialog.h"

#include <utility>

#include "framework/core/pools/GuiPool.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/zones/gui/ZoneLaunchChecks.h"

namespace Kelvo {

KELVO_REGISTER(ZoneMissionDialog);

void ZoneMissionDialog::Construct(Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                  Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                  Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                  Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPower) {
    m_HeroManager = std::move(heroManager);
    m_Wallet = std::move(wallet.value);
    m_GuiPool = std::move(guiPool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_Menu = std::move(menu.value);
    m_HeroOffer.Construct(offersManager.value, offersGuiManager.value, m_EventAggregator);
    m_CampaignManager = std::move(campaignManager.value);
    m_RecommendedPower = std::move(recommendedPower.value);
}

void ZoneMissionDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (!m_Checks) m_Checks = Engine::New<ZoneLaunchChecks>(m_Menu, m_GuiModule, localization, m_DialogCache);
}

float ZoneMissionDialog::recommendedMultiplier() const {
    return m_CampaignManager ? m_CampaignManager->multiplierRecommendedPower() : 1.0f;
}

void ZoneMissionDialog::PlayWhenRecommended(int32_t teamPower, int32_t requiredPower,
                                            std::function<void(bool)> play) const {
    if (!m_Checks) return play(true);
    m_Checks->PlayWhenRecommended(m_Team, teamPower, requiredPower, recommendedMultiplier(), m_RecommendedPower.get(),
                                  std::move(play));
}

}  // namespace Kelvo
