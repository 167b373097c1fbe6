/*
 * Remembers which team slot a hero selection was opened for and puts the chosen hero there. `Open`
 * records the slot and shows the overlay; `Place` uses the slot once and then clears it, so a
 * second choice needs another `Open`.
 */
#include "game/modes/campaign/heroselect/TeamSlotChoice.h"

#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/model/heroes/HeroTeam.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

namespace Kelvo {

void TeamSlotChoice::Open(CampaignHeroSelectOverlayGUI& overlay, size_t slot, HeroTest isHeroOk,
                          Engine::Ref<IMission> mission, const std::vector<Engine::Ref<Hero>>& team,
                          GameModesGui::GameMode mode, Engine::Ref<Offers::HeroOffer> heroOffer) {
    m_Slot = static_cast<int>(slot);
    overlay.Show(
        m_Slot, std::move(isHeroOk), [](const Hero&) { return false; }, std::move(mission), team, mode,
        std::move(heroOffer));
}

bool TeamSlotChoice::Place(std::vector<Engine::Ref<Hero>>& team, const Engine::Ref<Hero>& hero, bool selected) {
    // A refusal returns before the slot is cleared, so it remains set. The upper bound is tested
    // against the team given now, which may differ from the one passed to `Open`: slot 3 is
    // refused for a team of three.
    if (!selected || m_Slot < 0 || m_Slot >= static_cast<int>(team.size())) return false;
    HeroTeam::Place(team, static_cast<size_t>(m_Slot), hero);
    m_Slot = -1;
    return true;
}

}  // namespace Kelvo
