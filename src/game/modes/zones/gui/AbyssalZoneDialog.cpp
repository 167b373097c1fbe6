/*
 * Points the dark zone's mission dialog at the abyssal selection by overriding the calls through
 * which the base asks for its mission, its last team and its quick-win end screen. Construct
 * stores the selection and a reference to the end screen; the overrides read both afresh on each
 * call, so a mission set just before the dialog is shown is the one it gets. Until Construct has
 * run, each override answers with null or an empty team.
 */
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

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneDialog);

void AbyssalZoneDialog::Describe(Engine::Type<AbyssalZoneDialog>& type) {
    type.Name("Kelvo::AbyssalZoneDialog").Base<DarkZoneDialog>();
}

// Relies on the inherited m_Menu being filled already, so the base dialog's Construct has to come
// first.
void AbyssalZoneDialog::Construct(Engine::Ref<SelectAbyssalZoneManager> abyssalSelection) {
    // The dark zone's dialog, under it, has taken every service already: only the abyssal selection is its own.
    m_AbyssalSelection = std::move(abyssalSelection);
    // Without a menu the reference stays null, and QuickPlayEndScreen then returns null.
    if (m_Menu) m_AbyssalEndScreen = m_Menu->Reference<AbyssalZoneQuickPlayEndScreen>();
}

Engine::Ref<DarkZoneMission> AbyssalZoneDialog::SelectedMission() const {
    return m_AbyssalSelection ? m_AbyssalSelection->currentAbyssalZone() : nullptr;
}

// With no selection the team is empty, the same answer the selection manager gives when one of the
// last heroes may not play the mission.
std::vector<Engine::Ref<Hero>> AbyssalZoneDialog::PreviousHeroes(const DarkZoneMission& mission) const {
    return m_AbyssalSelection ? m_AbyssalSelection->GetPreviousHeroes(mission) : std::vector<Engine::Ref<Hero>>{};
}

Engine::Ref<Tarnwick::Core::GUIScreen> AbyssalZoneDialog::QuickPlayEndScreen() const {
    return m_AbyssalEndScreen ? m_AbyssalEndScreen->Value() : nullptr;
}

}  // namespace Kelvo
