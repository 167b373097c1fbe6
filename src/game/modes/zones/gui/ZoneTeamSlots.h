#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"

namespace Kelvo {

class BoostedElementRecordGui;
class Hero;
class IMission;
class MissionHeroGUI;

/// The three team slots of the zones' mission dialogs and the hero selection that fills them: the slot being
/// chosen, the placing of the pick, and the slots drawn from the team.
class ZoneTeamSlots {
public:
    using Team = std::vector<Engine::Ref<Hero>>;

    /// A tap on a slot opens the selection for it; the selection reports its picks and asks for the auto-filled team.
    static void Connect(const std::vector<Engine::Ref<MissionHeroGUI>>& slots, CampaignHeroSelectOverlayGUI* overlay,
                        std::function<void(int)> openSlot, CampaignHeroSelectOverlayGUI::SelectHero selectHero,
                        CampaignHeroSelectOverlayGUI::AutoFillHeroes autoFill);
    /// Puts a pick into the slot being chosen, where a hero already in the team moves from its own slot; false
    /// when the selection was closed without a pick or no slot was being chosen.
    static bool SelectHeroIntoSlot(Team& team, int& selectingIndex, const Engine::Ref<Hero>& hero, bool selected);
    /// What the slots added up: the team's power, the bonus of its elements against the enemies, and whether a slot
    /// flashed for a hero of an enemy element.
    struct Shown {
        int32_t power = 0;
        int32_t bonus = 0;
        bool flashed = false;
    };
    /// The slots show the team; the slot of `selectedHero` (each hero's own without one) flashes when its element
    /// is an enemy's, and so do the boosted elements' records of that element.
    static Shown Show(const std::vector<Engine::Ref<MissionHeroGUI>>& slots, const Team& team, const IMission& mission,
                      GameModesGui::GameMode gameMode, const Engine::Ref<Hero>& selectedHero = nullptr,
                      const std::vector<Engine::Ref<BoostedElementRecordGui>>& boosted = {});
    /// The filled slots are exactly the auto-filled team, as many as its entries.
    static bool IsAutoFill(const Team& team, const Team& autoFill);
    /// The team's power against the mission's enemies, the bonus of their elements included, as the slots show it.
    static int32_t Power(const Team& team, const IMission& mission);
    /// The back key closes the selection first; true when it did.
    static bool CloseOnBack(CampaignHeroSelectOverlayGUI* overlay);
    /// A hero of the slot's class.
    static bool FitsSlot(const Hero& hero, WeaponType slotType);
};

}  // namespace Kelvo
