/*
 * Decides which game modes to offer as sources of a missing currency and builds their entries.
 * Each static GetLocations searches its mode's data for the wanted reward and returns an empty
 * list when nothing matches; only titans can yield more than one entry. A locked mode drops out
 * for the arenas and versus, but raids, daily ops and the dark zone stay listed and carry the lock
 * in their state and number. Raids, arenas and versus hand fixed looks to the plain base, while
 * daily ops, the dark zone and titans wrap a shared place object that their texts can read back.
 */
#include "game/menu/shortcuts/currency/ModeCurrencyShortcutLocations.h"

#include <algorithm>
#include <utility>

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/model/data/competition/ArenaData.h"
#include "game/model/data/competition/HolidayArenaData.h"
#include "game/model/data/competition/PlayerVsPlayerData.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/TitansData.h"
#include "game/modes/titans/TitansManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(RaidCurrencyShortcutLocation);
KELVO_REGISTER(ArenaCurrencyShortcutLocation);
KELVO_REGISTER(HolidayArenaCurrencyShortcutLocation);
KELVO_REGISTER(VersusCurrencyShortcutLocation);
KELVO_REGISTER(DailyOpCurrencyShortcutLocation);
KELVO_REGISTER(DarkZoneCurrencyShortcutLocation);
KELVO_REGISTER(TitanCurrencyShortcutLocation);

// However many raids hold the reward, one entry stands for the whole mode, so the search stops at
// the first match.
std::vector<Engine::Ref<CurrencyShortcutLocation>> RaidCurrencyShortcutLocation::GetLocations(
    const RaidManager& raids, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Engine::Ref<GameReward>& specificReward) {
    const auto& data = raids.data();
    if (!data) return {};
    // A raid whose state is Claimed no longer counts, even if the reward is among its contents;
    // null raids are skipped.
    const bool found = std::any_of(data->raids().begin(), data->raids().end(), [&specificReward](const auto& raid) {
        return raid && raid->state() != Raid::State::Claimed && raid->ContainsReward(specificReward);
    });
    if (!found) return {};
    // The lock does not hide raids as it does the arenas: it travels with the entry, so a press
    // can still tell the two cases apart.
    return {Engine::New<RaidCurrencyShortcutLocation>(std::move(localization), unlocks.isRaidsLocked())};
}

// The base is built before m_IsRaidsLocked is set, so the number is worked out from the parameter,
// not the member. Unlocked gives RAIDS_OFFSET, locked gives RAIDS_OFFSET + LOCKED_NUMBER.
RaidCurrencyShortcutLocation::RaidCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                           bool isRaidsLocked)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {RAIDS_OFFSET + (isRaidsLocked ? LOCKED_NUMBER : 0),
                                     "kelvo-menu-shortcuts-raid-icon", &KelvoColors::blueRaid, "ID_Raid"}),
      m_IsRaidsLocked(isRaidsLocked) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> ArenaCurrencyShortcutLocation::GetLocations(
    const ArenaManager& arena, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    // The data check must come before HasReward, which is called through it. A locked arena gives
    // no entry at all, so the constructor needs no locked variant of its number.
    if (unlocks.isArenaModeLocked() || !arena.data() || !arena.data()->HasReward(specificReward)) return {};
    return {Engine::New<ArenaCurrencyShortcutLocation>(std::move(localization))};
}

ArenaCurrencyShortcutLocation::ArenaCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization), {ARENA, "kelvo-menu-shortcuts-arena-icon",
                                                              &KelvoColors::purpleArenaShortcut, "ID_Arena"}) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> HolidayArenaCurrencyShortcutLocation::GetLocations(
    const HolidayArena::HolidayArenaManager& holidayArena, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    const auto& data = holidayArena.data();
    // The holiday arena shares the normal arena's lock and must also be active; data left from an
    // inactive season yields nothing.
    if (unlocks.isArenaModeLocked() || !data || !data->isHolidayArenaActive() || !data->HasReward(specificReward))
        return {};
    return {Engine::New<HolidayArenaCurrencyShortcutLocation>(std::move(localization), holidayArena)};
}

namespace {

/// The season's name, taken from its theme when the place is made.
std::string SeasonNameId(const HolidayArena::HolidayArenaManager& holidayArena) {
    // Yields an empty id when there is no data or the theme has no definition. GetLocations has
    // already checked the data, so on that path only the missing definition can matter.
    const auto theme = holidayArena.data() ? ArenaThemeGui::GetDefinition(holidayArena.data()->theme()) : nullptr;
    return theme ? theme->localizationId : std::string();
}

}  // namespace

HolidayArenaCurrencyShortcutLocation::HolidayArenaCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const HolidayArena::HolidayArenaManager& holidayArena)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {ARENA_HOLIDAY, "kelvo-menu-shortcuts-holiday-arena-icon",
                                     &KelvoColors::greenHolidayArenaShortcut, SeasonNameId(holidayArena)}) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> VersusCurrencyShortcutLocation::GetLocations(
    const PVP::PlayerVsPlayerManager& versus, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    // Hard currency is turned away before the reward data is looked at, so versus is not offered
    // for it even when its rewards include some.
    if (specificReward.type() == RewardType::Hard || unlocks.isMultiplayerLocked() || !versus.data() ||
        !versus.data()->HasReward(specificReward))
        return {};
    return {Engine::New<VersusCurrencyShortcutLocation>(std::move(localization))};
}

VersusCurrencyShortcutLocation::VersusCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization), {VERSUS, "kelvo-menu-shortcuts-versus-icon",
                                                              &KelvoColors::azureVersusShortcut, "ID_Versus"}) {}

// Offers a single daily op, preferring one whose category is active today and falling back to the
// last match in the list. With matches at indexes 1 (active today), 3 and 4, the walk from the end
// keeps 4, passes over 3, then takes 1 and stops; were 1 not active, 4 would stay.
std::vector<Engine::Ref<CurrencyShortcutLocation>> DailyOpCurrencyShortcutLocation::GetLocations(
    const Engine::Ref<DailyOpsManager>& dailyOps, const GameModesUnlockManager& unlocks,
    const GameReward& specificReward) {
    Engine::Ref<DailyOpMission> chosen;
    const auto& all = dailyOps->dailyOps();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto& dailyOp = *it;
        if (!dailyOp || dailyOp->locked() || !dailyOp->ContainsReward(specificReward)) continue;
        if (dailyOps->IsCategoryActiveToday(dailyOp->element())) {
            chosen = dailyOp;
            break;
        }
        // Only the first fallback is kept; without this test, each earlier match would overwrite
        // it and the result would be the first in the list.
        if (!chosen) chosen = dailyOp;
    }
    if (!chosen) return {};
    // The mode lock outranks the op's own availability. An op picked because its category is
    // active today can still end up Inactive, since isAvailable is asked separately.
    const auto state = unlocks.isDailyOpsLocked() ? DailyOpShortcutState::ModeLocked
                       : chosen->isAvailable()    ? DailyOpShortcutState::Available
                                                  : DailyOpShortcutState::Inactive;
    return {Engine::New<DailyOpCurrencyShortcutLocation>(dailyOps, chosen, state)};
}

// Each element gets a block of ten numbers: element value 2 with op number 3 gives
// DAILY_OPS_OFFSET - 10 + 20 + 3, that is offset + 13. Any state but Available adds LOCKED_NUMBER.
// The op is copied into the place, not moved, because the number reads it too and the order in
// which arguments are evaluated is not fixed.
DailyOpCurrencyShortcutLocation::DailyOpCurrencyShortcutLocation(Engine::Ref<DailyOpsManager> dailyOpsManager,
                                                                 Engine::Ref<DailyOpMission> dailyOp,
                                                                 DailyOpShortcutState state)
    : SharedPlaceCurrencyShortcutLocation(
          {}, Engine::New<DailyOpShortcutLocation>(std::move(dailyOpsManager), dailyOp, state),
          DAILY_OPS_OFFSET - 10 + 10 * static_cast<int32_t>(dailyOp->element()) + dailyOp->dailyOpNumber() +
              (state == DailyOpShortcutState::Available ? 0 : LOCKED_NUMBER)) {}

// The op supplies its own name, so this kind passes an empty localization to its base.
std::string DailyOpCurrencyShortcutLocation::mainText() const { return place()->dailyOp()->dailyOpNameDifficulty(); }

std::vector<Engine::Ref<CurrencyShortcutLocation>> DarkZoneCurrencyShortcutLocation::GetLocations(
    const DarkZoneManager& darkZone, const GameModesUnlockManager& unlocks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    const auto& data = darkZone.data();
    if (!data) return {};
    // Both tests hold the reward by reference, so they must not outlive this call. A stage can
    // match by its own reward or through one of its missions.
    const DarkZoneShortcutLocation::Holds holds{
        [&specificReward](const DarkZoneStageBase& stage) { return stage.ContainsReward(specificReward); },
        [&specificReward](const DarkZoneMission& mission) { return mission.ContainsReward(specificReward); }};
    const bool locked = unlocks.isDarkZoneLocked();
    auto stage = DarkZoneShortcutLocation::FindStage(DarkZoneShortcutLocation::RegularStages(*data), holds);
    // Abyssal stages are a second choice: they are searched only when no regular stage matches,
    // the zone is unlocked and the player's data marks the abyssal mode as seen. A locked zone can
    // therefore only show a regular stage.
    if (!stage && !locked && data->seenAbyssalMode())
        stage = DarkZoneShortcutLocation::FindStage(DarkZoneShortcutLocation::AbyssalStages(*data), holds);
    if (!stage) return {};
    return {Engine::New<DarkZoneCurrencyShortcutLocation>(std::move(localization), stage, locked)};
}

// The stage is copied into the place because its index is read again for the number: index 4 in a
// locked zone gives DARK_ZONE_OFFSET + 4 + LOCKED_NUMBER.
DarkZoneCurrencyShortcutLocation::DarkZoneCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<DarkZoneStageBase> stage,
    bool isDarkZoneLocked)
    : SharedPlaceCurrencyShortcutLocation(
          std::move(localization), Engine::New<DarkZoneShortcutLocation>(stage, isDarkZoneLocked, true),
          DARK_ZONE_OFFSET + stage->stageIndex() + (isDarkZoneLocked ? LOCKED_NUMBER : 0)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> TitanCurrencyShortcutLocation::GetLocations(
    const Alliances::AllianceManager& alliance, const Alliances::TitansManager& titans,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    // Membership takes the place of an unlock check here: outside an alliance no titan is listed,
    // whatever the data holds.
    if (!alliance.isInAlliance() || !titans.data()) return locations;
    // Every matching titan gets its own entry, in data order. The localization is copied on each
    // pass, as moving it would leave later entries without one.
    for (const auto& titan : titans.data()->titans())
        if (titan && titan->ContainsReward(specificReward))
            locations.push_back(Engine::New<TitanCurrencyShortcutLocation>(localization, titan));
    return locations;
}

// All titan entries share the number TITAN_OFFSET, so it cannot tell one titan from another; the
// wrapped place does that.
TitanCurrencyShortcutLocation::TitanCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<Alliances::TitanData> titan)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization),
                                          Engine::New<TitanShortcutLocation>(std::move(titan), true), TITAN_OFFSET) {}

// Builds the name from the titan's rarity: the preset's colour string and its localized rarity
// name fill the two arguments of ID_XTitan, in that order.
std::string TitanCurrencyShortcutLocation::mainText() const {
    const auto& titan = place()->titanData();
    const auto preset = titan ? TitanRarityGui::GetDefinition(titan->rarity()) : nullptr;
    // A missing titan leaves the preset null as well, so this one test covers both and gives an
    // empty text.
    if (!preset || !localization()) return {};
    return localization()->LocalizeFormat("ID_XTitan",
                                          {preset->colorString, localization()->Localize(preset->localizationId)});
}

}  // namespace Kelvo
