/*
 * Decides where the shortcut of an event rule leads, without opening anything itself.
 * EventRuleTrip::Of first handles the rules whose trip depends on their own data or on a special
 * lock, telling them apart by type or id, and looks the rest up by id in a fixed table. A closed
 * mode gives a trip that names the mode, so it can be told from the default trip, which means that
 * the rule leads nowhere.
 */
#include "game/menu/events/rules/EventRuleTrip.h"

#include <map>
#include <string>

#include "game/liveops/crates/CrateData.h"
#include "game/liveops/events/rules/CampaignRules.h"
#include "game/liveops/events/rules/EventRule.h"
#include "game/liveops/events/rules/ShopRules.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

namespace Kelvo {

namespace {

using GameModesGui::GameMode;
using Place = EventRuleTrip::Place;
using Select = EventRuleTrip::Select;
using Difficulty = EventRuleTrip::Difficulty;

/// A trip that a rule makes the same way whatever its parameters: where it leads, and which mode's lock the
/// rule's own lock stands for (none: the rule is never locked).
struct Row {
    Place place;
    // Undefined makes Of skip the lock check for this row, whatever the rule says about its own
    // lock.
    GameMode lock = GameMode::Undefined;
    Difficulty difficulty = Difficulty::Normal;
    Select select = Select::Kept;
};

// The table is built once, at the first call. The shared rows are copied into it, so they have to
// be declared before it. An id that needs more than a fixed place belongs in Of, ahead of the
// lookup.
const std::map<std::string, Row>& Rows() {
    static const Row darkZone{Place::DarkZone, GameMode::DarkZone};
    static const Row raids{Place::Raids, GameMode::Raid};
    static const Row arena{Place::Arena, GameMode::Arena};
    static const Row versus{Place::Versus, GameMode::Multiplayer};
    static const std::map<std::string, Row> rows = {
        {"gold", {Place::GoldShop}},
        {"bucks", {Place::ExchangeShop}},
        {"luckyStreak", {Place::ExchangeShop}},
        {"heroCard", {Place::CrateShop}},
        {"eventRuleEnergyPerNormal", {Place::Campaign}},
        {"eventRuleEnergyPerAny", {Place::Campaign}},
        {"campaign3Stars", {Place::Campaign, GameMode::Undefined, Difficulty::Normal, Select::FirstBelowThreeStars}},
        {"hardCampaign3Stars", {Place::Campaign, GameMode::HardMode, Difficulty::Hard, Select::FirstBelowThreeStars}},
        {"campaignStar", {Place::Campaign, GameMode::Undefined, Difficulty::Normal, Select::Frontier}},
        {"darkZoneToken", darkZone},
        {"darkZone", darkZone},
        {"darkZoneHero", darkZone},
        {"darkZoneHeroTier", darkZone},
        {"darkZoneClass", darkZone},
        {"darkZoneElement", darkZone},
        {"darkZoneFaction", darkZone},
        {"darkZoneStage", darkZone},
        {"darkZoneStageMission", darkZone},
        {"startRaid", raids},
        {"finishRaid", raids},
        {"finishRaidHero", raids},
        {"finishRaidHeroTier", raids},
        {"finishRaidClass", raids},
        {"finishRaidElement", raids},
        {"finishRaidFaction", raids},
        {"arenaToken", arena},
        {"arenaTicket", arena},
        {"arenaEnter", arena},
        {"arenaCompleteWave", arena},
        {"arenaWinBoss", arena},
        {"arenaHeroTier", arena},
        {"versusHero", versus},
        {"versusWinMatch", versus},
        {"versusHeroTier", versus},
        {"versusSendZombies", versus},
    };
    return rows;
}

EventRuleTrip To(Place place, Difficulty difficulty = Difficulty::Normal, Select select = Select::Kept) {
    EventRuleTrip trip;
    trip.place = place;
    trip.difficulty = difficulty;
    trip.select = select;
    return trip;
}

EventRuleTrip ModeLocked(GameMode mode) {
    EventRuleTrip trip = To(Place::ModeLocked);
    trip.lockedMode = mode;
    return trip;
}

/// The exact-cost rules lead to their mission, or say why it is closed.
EventRuleTrip ToMission(const RegularEvents::EventRuleEnergyNormalCampaign& rule, bool hard) {
    // The mode's lock is checked before the mission's: while hard mode is closed the trip names
    // the mode and carries no mission.
    if (hard && rule.isHardModeLocked()) return ModeLocked(GameMode::HardMode);
    // A locked mission changes only the place. The trip still carries the mission and its
    // difficulty, so the receiver can tell which one is closed.
    EventRuleTrip trip = To(rule.isLockedShortcut() ? Place::MissionLocked : Place::Campaign,
                            hard ? Difficulty::Hard : Difficulty::Normal, Select::Mission);
    trip.mission = rule.missionWithEnergy();
    return trip;
}

}  // namespace

EventRuleTrip EventRuleTrip::Of(const RegularEvents::EventRule& rule, const GameModesUnlockManager* unlocks) {
    if (!rule.hasShortcut()) return {};
    const std::string id = rule.GetId();
    // One class serves both difficulties, so the id tells them apart: "energyHardCampaign" is
    // hard, any other id of this class is normal.
    if (const auto* exact = dynamic_cast<const RegularEvents::EventRuleEnergyNormalCampaign*>(&rule))
        return ToMission(*exact, id == "energyHardCampaign");
    if (id == "eventRuleEnergyPerHard") {
        // The cast is unchecked, so this id must belong to EventRuleCampaignEnergy rules only.
        const auto& perHard = static_cast<const RegularEvents::EventRuleCampaignEnergy&>(rule);
        return perHard.isHardModeLocked() ? ModeLocked(GameMode::HardMode) : To(Place::Campaign, Difficulty::Hard);
    }
    if (const auto* crates = dynamic_cast<const RegularEvents::EventOpenCrateRule*>(&rule)) {
        // A crate type the shop does not have leads nowhere.
        if (!crates->crate()) return {};
        EventRuleTrip trip = To(Place::CrateInfo);
        trip.crate = crates->crate();
        return trip;
    }
    if (id == "titanBreakHeart") {
        // Without an unlock manager the alliance counts as locked. Once it is open, the rule's own
        // lock has another meaning and leads to the alliance search instead of the titans.
        if (!unlocks || unlocks->isAllianceLocked()) return ModeLocked(GameMode::Alliance);
        return To(rule.isLockedShortcut() ? Place::AllianceSearch : Place::Titans);
    }
    // The black market sells intel, and opens over the rules.
    if (id == "titanIntel") return To(Place::BlackMarket);
    const auto row = Rows().find(id);
    // An id that is neither handled above nor listed in the table gives the default trip, so a new
    // rule needs an entry before its shortcut leads anywhere.
    if (row == Rows().end()) return {};
    const Row& trip = row->second;
    // A locked "finishRaid" becomes ModeLocked with GameMode::Raid, while "gold" has no lock in
    // its row and goes to the gold shop in either case. An open "hardCampaign3Stars" gives the
    // campaign on hard with FirstBelowThreeStars.
    if (trip.lock != GameMode::Undefined && rule.isLockedShortcut()) return ModeLocked(trip.lock);
    return To(trip.place, trip.difficulty, trip.select);
}

}  // namespace Kelvo
