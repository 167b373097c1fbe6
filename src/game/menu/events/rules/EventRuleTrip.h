#pragma once
#include "engine/core/Ref.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

class CrateData;
class GameModesUnlockManager;
namespace RegularEvents {
class EventRule;
}

/// Where the shortcut of an event's rule leads: a shop tab, a crate's information, the campaign map at a difficulty and
/// on a mission, a mode's screen, or, while that place is closed to the player, the dialog that says why.
struct EventRuleTrip {
    enum class Place {
        None,
        GoldShop,
        ExchangeShop,
        CrateShop,
        Campaign,
        ModeLocked,
        MissionLocked,
        DarkZone,
        Raids,
        Arena,
        Versus,
        AllianceSearch,
        Titans,
        BlackMarket,
        CrateInfo
    };
    /// Which campaign mission the map selects.
    enum class Select { Kept, Mission, Frontier, FirstBelowThreeStars };
    using Difficulty = CampaignMissionBase::Difficulty;

    /// The trip of a rule; none for a rule without a shortcut or of a kind that leads nowhere.
    static EventRuleTrip Of(const RegularEvents::EventRule& rule, const GameModesUnlockManager* unlocks);

    Place place = Place::None;
    /// The mode the locked-mode dialog names.
    GameModesGui::GameMode lockedMode = GameModesGui::GameMode::Undefined;
    Difficulty difficulty = Difficulty::Normal;
    Select select = Select::Kept;
    /// The mission to select, or the locked one to name.
    Engine::Ref<CampaignMission> mission;
    /// The crate whose information the crate rule shows.
    Engine::Ref<CrateData> crate;
};

}  // namespace Kelvo
