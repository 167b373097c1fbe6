/*
 * Adapts the campaign hero selection to versus. A hero that the versus manager says cannot play is
 * refused, and the refusal is answered by offering stamina through a resting dialog, whose
 * reference is taken from the menu at construction. The cards are rented from the GUI pool as
 * versus cards and handed back under the base card type.
 */
#include "game/modes/versus/gui/MultiplayerHeroSelectOverlayGUI.h"

#include "framework/core/pools/GuiPool.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerOverlayHeroGui.h"
#include "game/modes/versus/gui/MultiplayerRestingDialog.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroSelectOverlayGUI);

void MultiplayerHeroSelectOverlayGUI::Describe(Engine::Type<MultiplayerHeroSelectOverlayGUI>& type) {
    type.Name("Kelvo::MultiplayerHeroSelectOverlayGUI").Base<MissionHeroSelectOverlayGUI>();
}

void MultiplayerHeroSelectOverlayGUI::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_RestingDialog = menu.value->Reference<MultiplayerRestingDialog>();
}

bool MultiplayerHeroSelectOverlayGUI::ModeRefuses(const Hero& hero) const {
    return !PVP::PlayerVsPlayerManager::CanPlay(hero);
}

void MultiplayerHeroSelectOverlayGUI::ExplainModeRefusal(const Engine::Ref<Hero>& hero) {
    // Without a menu at construction there is no reference, and OfferStamina gets a null dialog.
    OfferStamina(hero, m_RestingDialog ? m_RestingDialog->Value().As<Tarnwick::Core::GUIDialog>() : nullptr);
}

Engine::Ref<MissionOverlayHeroGui> MultiplayerHeroSelectOverlayGUI::RentRecord() {
    return guiPool() ? guiPool()->Rent<MultiplayerOverlayHeroGui>(nullptr).As<MissionOverlayHeroGui>()
                     : Engine::Ref<MissionOverlayHeroGui>();
}

}  // namespace Kelvo
