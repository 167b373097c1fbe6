#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

class CampaignHeroSelectOverlayGUI;
class Hero;
class IMission;
namespace Offers {
class HeroOffer;
}  // namespace Offers

/// The slot of a mode screen's team that the hero selection is open for: the screen opens the selection through
/// it and hands it the hero chosen, which it places into that slot.
class TeamSlotChoice {
public:
    using HeroTest = std::function<bool(const Hero&)>;

    /// The slot being chosen for; -1 while the selection is closed.
    int slot() const { return m_Slot; }
    /// Shows the selection for a slot of the team, listing the heroes `isHeroOk` accepts; a given hero offer shows
    /// its hero pack above the list.
    void Open(CampaignHeroSelectOverlayGUI& overlay, size_t slot, HeroTest isHeroOk, Engine::Ref<IMission> mission,
              const std::vector<Engine::Ref<Hero>>& team, GameModesGui::GameMode mode,
              Engine::Ref<Offers::HeroOffer> heroOffer = {});
    /// Places a chosen hero into the open slot; false when it was not chosen or no slot of the team was open.
    bool Place(std::vector<Engine::Ref<Hero>>& team, const Engine::Ref<Hero>& hero, bool selected);

private:
    int m_Slot = -1;
};

}  // namespace Kelvo
