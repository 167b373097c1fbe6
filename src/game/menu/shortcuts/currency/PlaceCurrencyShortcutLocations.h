#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/SharedPlaceCurrencyShortcutLocation.h"
#include "game/menu/shortcuts/locations/CalendarShortcutLocation.h"
#include "game/menu/shortcuts/locations/CrateShortcutLocation.h"
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"
#include "game/menu/shortcuts/locations/TaskShortcutLocations.h"

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}
namespace RegularEvents {
class EventsManager;
}
class CalendarsManager;
class CratesManager;
class DailyTasks;
class DealsManager;
class EventCycleManager;
class GameModesUnlockManager;
class GameReward;
class PlayerDetailManager;
class StoresManager;

/// The first login calendar that pays the currency; dimmed and sorted late once its day is taken.
class CalendarCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<CalendarShortcutLocation> {
public:
    static void Describe(Engine::Type<CalendarCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::CalendarCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const CalendarsManager& calendars, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    CalendarCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool canBeClaimed,
                                     Engine::Ref<Calendar> calendar);
};

/// The mysterious calendar, when one of its reward groups pays the currency.
class MysteriousCalendarCurrencyShortcutLocation
    : public SharedPlaceCurrencyShortcutLocation<MysteriousCalendarShortcutLocation> {
public:
    static void Describe(Engine::Type<MysteriousCalendarCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::MysteriousCalendarCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>& calendar,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    MysteriousCalendarCurrencyShortcutLocation(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> calendar,
                                               Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// Every visible crate that can hold the currency at the player's level.
class CrateCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<CrateShortcutLocation> {
public:
    static void Describe(Engine::Type<CrateCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::CrateCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const CratesManager& crates, const PlayerDetailManager& player,
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);
    /// The event crate first, then the hero, advanced and regular crates; any other kind ahead of everything.
    static int32_t SortingNumberOf(const CrateData& crate);

    CrateCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                  Engine::Ref<CrateData> crate);
};

/// The daily tasks, when the main task or a daily task pays the currency; never a place for the soft currency.
class DailyTaskCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<DailyTaskShortcutLocation> {
public:
    static void Describe(Engine::Type<DailyTaskCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::DailyTaskCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const DailyTasks& tasks,
        const GameReward& specificReward);

    DailyTaskCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isClaimed);
};

/// One deal of each period (daily, weekly, monthly) that sells the currency; the first not bought is shown.
class DealCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<DealShortcutLocation> {
public:
    static void Describe(Engine::Type<DealCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::DealCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const Engine::Ref<DealsManager>& deals, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    DealCurrencyShortcutLocation(Engine::Ref<DealsManager> deals,
                                 Engine::Ref<Tarnwick::Core::LocalizationModule> localization, int32_t shopIndex,
                                 bool canBeClaimed);

    std::string timeLocalizationId() const override { return "ID_ShortcutResetsInX"; }
};

/// Every running live event whose tiers or ranks pay the currency.
class RegularEventCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<RegularEventShortcutLocation> {
public:
    static void Describe(Engine::Type<RegularEventCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::RegularEventCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const RegularEvents::EventsManager& events, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    RegularEventCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                         Engine::Ref<RegularEvents::RegularEvent> regularEvent,
                                         bool canRewardBeClaimed);
};

/// A store with a slot of the currency: open, locked or sold out today, or a store the player cannot enter yet.
class StoreCurrencyShortcutLocation : public SharedPlaceCurrencyShortcutLocation<StoreShortcutLocation> {
public:
    static void Describe(Engine::Type<StoreCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::StoreCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    struct Features {
        const StoresManager& stores;
        const GameModesUnlockManager* unlocks;
        const Alliances::AllianceManager* alliance;
    };
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Features& features,
        const GameReward& specificReward);
    /// The store's slot of the currency: the first for sale, else the first locked, else the first; none when no
    /// slot holds it.
    static Engine::Ref<StoreItem> ChooseSlot(const IStoreData& store, const GameReward& specificReward);

    StoreCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                  Engine::Ref<IStoreData> store, bool isStoreLocked,
                                  const Engine::Ref<StoreItem>& slot);
};

}  // namespace Kelvo
