/*
 * Declares the two alliance places that a currency search can list, both with a look that is fixed
 * when they are made. The search calls the static lookups with the live managers and gets back
 * places already upcast to the common base, so it can mix them with the other kinds. The concrete
 * type still matters afterwards, because the dialog picks the screen to open by it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class GameReward;
namespace Alliances {
class AllianceManager;
class AlliancePowerFightManager;
class AllianceTasksManager;
}  // namespace Alliances

/// The alliance's tasks, whose tiers give the currency; Bucks are never looked for there.
class AllianceTasksCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<AllianceTasksCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::AllianceTasksCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    // The list holds one place at most, since the tasks open as a single screen whatever number of
    // tiers give the reward.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const Alliances::AllianceManager& alliance, const Alliances::AllianceTasksManager& tasks,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    explicit AllianceTasksCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// The alliance's power fight, whose rank rewards give the currency.
class PowerFightCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<PowerFightCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::PowerFightCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const Alliances::AllianceManager& alliance, const Alliances::AlliancePowerFightManager& powerFight,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    explicit PowerFightCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

}  // namespace Kelvo
