/*
 * Looks for a card in the dark zone and gives at most two shortcuts, one for a regular stage and
 * one for an abyssal stage. GetLocations turns the card id into two predicates and runs the same
 * stage search over both lists. The abyssal list is searched only when the zone is unlocked and
 * the abyssal mode has been seen, and it has a dimmed fallback for low catalysts.
 */
#include "game/menu/shortcuts/locations/DarkZoneShortcutLocation.h"

#include <algorithm>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneShortcutLocation);

namespace {

// A vector of refs to a derived stage does not convert to a vector of refs to the base, so the
// elements are cast one by one. The order is kept, because the searches below take the first
// match.
template <class TStage>
std::vector<Engine::Ref<DarkZoneStageBase>> AsStages(const std::vector<Engine::Ref<TStage>>& stages) {
    std::vector<Engine::Ref<DarkZoneStageBase>> all;
    for (const auto& stage : stages) all.push_back(stage.template As<DarkZoneStageBase>());
    return all;
}

/// The abyssal stage a low catalyst is shown at: the first whose reward is still to take, else the last.
Engine::Ref<DarkZoneStageBase> FallbackStage(const std::vector<Engine::Ref<DarkZoneStageBase>>& stages) {
    // Looks only at whether the reward is claimed, not at which card it is, as this runs after the
    // search by card has failed.
    const auto open =
        std::find_if(stages.begin(), stages.end(), [](const auto& stage) { return stage && !stage->rewardsClaimed(); });
    if (open != stages.end()) return *open;
    // Reached when every stage is claimed or null. An empty list gives null, since back() on an
    // empty vector is undefined, and the caller then adds no shortcut.
    return stages.empty() ? nullptr : stages.back();
}

}  // namespace

Engine::Ref<DarkZoneStageBase> DarkZoneShortcutLocation::FindStage(
    const std::vector<Engine::Ref<DarkZoneStageBase>>& stages, const Holds& holds) {
    for (const auto& stage : stages) {
        // A claimed stage is skipped whole, so its unfinished missions are not searched either.
        if (!stage || stage->rewardsClaimed()) continue;
        // The stage's own reward is tried before its missions, which are then searched only if
        // needed. A finished mission does not count: if only finished missions hold the card, the
        // search moves on to the next stage.
        if (holds.stage(*stage)) return stage;
        const auto& missions = stage->missions();
        if (std::any_of(missions.begin(), missions.end(), [&holds](const auto& mission) {
                return mission && !mission->isFinished() && holds.mission(*mission);
            }))
            return stage;
    }
    return {};
}

std::vector<Engine::Ref<DarkZoneStageBase>> DarkZoneShortcutLocation::RegularStages(const DarkZoneData& data) {
    return AsStages(data.regularStages());
}

std::vector<Engine::Ref<DarkZoneStageBase>> DarkZoneShortcutLocation::AbyssalStages(const DarkZoneData& data) {
    return AsStages(data.abyssalStages());
}

std::vector<Engine::Ref<ShortcutLocation>> DarkZoneShortcutLocation::GetLocations(const DarkZoneManager& darkZone,
                                                                                  const GameModesUnlockManager& unlocks,
                                                                                  const CardInventory& cards,
                                                                                  const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    const auto& data = darkZone.data();
    if (!data) return locations;
    // Both lambdas hold cardId by reference, so holds must not outlive this call; FindStage uses
    // it only while it runs.
    const Holds holds{[&cardId](const DarkZoneStageBase& stage) { return stage.ContainCardReward(cardId); },
                      [&cardId](const DarkZoneMission& mission) { return mission.ContainCardReward(cardId); }};
    const bool locked = unlocks.isDarkZoneLocked();
    if (const auto stage = FindStage(RegularStages(*data), holds))
        locations.push_back(Engine::New<DarkZoneShortcutLocation>(stage, locked, true));
    // The regular stage above is listed even when locked, the abyssal one is not. Past this line
    // locked is therefore false.
    if (locked || !data->seenAbyssalMode()) return locations;
    const auto abyssal = AbyssalStages(*data);
    // A stage that really holds the card wins and is drawn at full alpha. Only without one does a
    // low catalyst get the fallback stage, with false for fullAlpha to dim it.
    if (const auto stage = FindStage(abyssal, holds))
        locations.push_back(Engine::New<DarkZoneShortcutLocation>(stage, locked, true));
    else if (const auto fallback = IsLowCatalyst(cards, cardId) ? FallbackStage(abyssal) : nullptr)
        locations.push_back(Engine::New<DarkZoneShortcutLocation>(fallback, locked, false));
    return locations;
}

// Members are initialised in declaration order, so m_IsAbyssal reads stage before m_Stage moves it
// away; m_Stage has to stay declared after it. The stage must not be null, as the body reads its
// index.
DarkZoneShortcutLocation::DarkZoneShortcutLocation(Engine::Ref<DarkZoneStageBase> stage, bool isDarkZoneLocked,
                                                   bool fullAlpha)
    : m_IsAbyssal(static_cast<bool>(stage.As<AbyssalZoneStage>())),
      m_IsDarkZoneLocked(isDarkZoneLocked),
      m_FullAlpha(fullAlpha),
      m_Stage(std::move(stage)) {
    // Stage index 2 gives 72 when unlocked and 300072 when locked.
    SetSortingNumber(m_Stage->stageIndex() + DARK_ZONE_OFFSET + (isDarkZoneLocked ? LOCKED_NUMBER : 0));
}

Engine::Color DarkZoneShortcutLocation::glowColor() const { return KelvoColors::darkZonePurple(); }

std::string DarkZoneShortcutLocation::spriteName() const {
    return m_IsAbyssal ? "kelvo-menu-shortcuts-abyssal-zone-icon" : "kelvo-menu-dark-zone-token-small";
}

std::optional<std::string> DarkZoneShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(m_IsAbyssal ? "ID_AbyssalZone" : "ID_DarkZone");
}

}  // namespace Kelvo
