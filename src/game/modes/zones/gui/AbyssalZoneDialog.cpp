#include "game/modes/zones/gui/AbyssalZoneDialog.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/modes/campaign/CampaignManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneEndScreen.h"
#include "game/modes/zones/gui/DarkZoneEndScreen.h"
#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneDialog);

void AbyssalZoneDialog::Describe(Engine::Type<AbyssalZoneDialog>& type) {
    type.Name("Kelvo::AbyssalZoneDialog").Base<DarkZoneDialog>();
}

void AbyssalZoneDialog::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                  Engine::Ref<SelectDarkZoneManager> selection,
                                  Engine::Ref<SelectAbyssalZoneManager> abyssalSelection,
                                  Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                  Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                  Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                  Engine::Optional<Engine::Ref<CampaignManager>> campaignManager,
                                  Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPower) {
    m_AbyssalSelection = std::move(abyssalSelection);
    if (menu.value) m_AbyssalEndScreen = menu.value->Reference<AbyssalZoneQuickPlayEndScreen>();
    // The abyssal dialog is the dark zone's with another selection: it takes every service the dark zone's does.
    DarkZoneDialog::Construct(std::move(darkZoneManager), std::move(selection), std::move(heroManager),
                              std::move(wallet), std::move(guiPool), std::move(menu), std::move(dialogCache),
                              std::move(offersManager), std::move(offersGuiManager), std::move(heroUnlockManager),
                              std::move(soundsManager), std::move(campaignManager), std::move(recommendedPower));
}

Engine::Ref<DarkZoneMission> AbyssalZoneDialog::SelectedMission() const {
    return m_AbyssalSelection ? m_AbyssalSelection->currentAbyssalZone() : nullptr;
}

std::vector<Engine::Ref<Hero>> AbyssalZoneDialog::PreviousHeroes(const DarkZoneMission& mission) const {
    return m_AbyssalSelection ? m_AbyssalSelection->GetPreviousHeroes(mission) : std::vector<Engine::Ref<Hero>>{};
}

Engine::Ref<Tarnwick::Core::GUIScreen> AbyssalZoneDialog::QuickPlayEndScreen() const {
    if (const auto screen = m_AbyssalEndScreen ? m_AbyssalEndScreen->Value() : nullptr) return screen;
    return nullptr;
}

}  // namespace Kelvo
