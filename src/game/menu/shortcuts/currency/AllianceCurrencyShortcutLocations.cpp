/*
 * Offers the alliance's tasks and its power fight as places to get a currency. Each static lookup
 * answers with either an empty list or a single place, and it is the gate: once a place is made,
 * nothing here asks again whether the alliance or its data is still there. The constructors only
 * hand a fixed look to the plain base, which takes the sorting number from it, so a power fight
 * (29) comes far ahead of the tasks (60062) in a list sorted by that number.
 */
#include "game/menu/shortcuts/currency/AllianceCurrencyShortcutLocations.h"

#include <utility>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameRewards.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksCurrencyShortcutLocation);
KELVO_REGISTER(PowerFightCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> AllianceTasksCurrencyShortcutLocation::GetLocations(
    const Alliances::AllianceManager& alliance, const Alliances::AllianceTasksManager& tasks,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    // The order matters: the cast on a pointer gives null for other rewards instead of throwing,
    // and the data is tested before it is asked for the reward, since it can be missing even for a
    // member of an alliance.
    if (dynamic_cast<const GameRewardSoft*>(&specificReward) || !alliance.isInAlliance() || !tasks.data() ||
        !tasks.data()->HasReward(specificReward))
        return {};
    return {Engine::New<AllianceTasksCurrencyShortcutLocation>(std::move(localization))};
}

AllianceTasksCurrencyShortcutLocation::AllianceTasksCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {ALLIANCE_TASKS, "kelvo-menu-shortcuts-alliance-tasks-icon",
                                     &KelvoColors::azureVersusShortcut, "ID_AllianceTasks"}) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> PowerFightCurrencyShortcutLocation::GetLocations(
    const Alliances::AllianceManager& alliance, const Alliances::AlliancePowerFightManager& powerFight,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    // Unlike the tasks there is no test for a soft reward, so that one is looked for here like the
    // others.
    if (!alliance.isInAlliance() || !powerFight.data() || !powerFight.data()->HasReward(specificReward)) return {};
    return {Engine::New<PowerFightCurrencyShortcutLocation>(std::move(localization))};
}

PowerFightCurrencyShortcutLocation::PowerFightCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {POWER_FIGHT, "kelvo-menu-shortcuts-power-fight-icon",
                                     &KelvoColors::magentaPowerFightShortcut, "ID_PowerFight"}) {}

}  // namespace Kelvo
