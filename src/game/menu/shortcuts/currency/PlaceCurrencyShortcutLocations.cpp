/*
 * Looks through calendars, crates, daily tasks, deals, live events and stores for a wanted
 * currency and builds a shortcut place for what it finds. Each GetLocations skips null entries,
 * asks the entry whether it holds the reward, and passes the result to a constructor that makes
 * the shared place and its sorting number. Lookups that yield at most one place move the
 * localization into it; those that may yield several copy it for each. Sorting starts from an
 * offset per kind, and most kinds add NOT_AVAILABLE_NUMBER when nothing can be claimed now.
 */
#include "game/menu/shortcuts/currency/PlaceCurrencyShortcutLocations.h"

#include <array>
#include <utility>

#include "game/liveops/crates/CrateData.h"
#include "game/liveops/crates/CratesData.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/liveops/crates/EventCrateData.h"
#include "game/liveops/deals/DealItem.h"
#include "game/liveops/deals/DealsData.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/StoreItem.h"
#include "game/liveops/store/StoresManager.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarState.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

using MysteriousCalendar::MysteriousCalendarManager;

// Each place type defined below has its own line here, to go with the Describe in its class; a new
// type needs both.
KELVO_REGISTER(CalendarCurrencyShortcutLocation);
KELVO_REGISTER(MysteriousCalendarCurrencyShortcutLocation);
KELVO_REGISTER(CrateCurrencyShortcutLocation);
KELVO_REGISTER(DailyTaskCurrencyShortcutLocation);
KELVO_REGISTER(DealCurrencyShortcutLocation);
KELVO_REGISTER(RegularEventCurrencyShortcutLocation);
KELVO_REGISTER(StoreCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> CalendarCurrencyShortcutLocation::GetLocations(
    const CalendarsManager& calendars, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    if (!calendars.data()) return {};
    // The first calendar that matches ends the search, whether or not its reward can be claimed
    // now. That is also why moving the localization inside the loop is sound: the move happens at
    // most once.
    for (const auto& calendar : calendars.data()->calendars()) {
        // Declared inside the loop so that each calendar starts from false and no answer carries
        // over from the one before.
        bool canBeClaimed = false;
        if (calendar && calendar->ContainsReward(specificReward, canBeClaimed))
            return {Engine::New<CalendarCurrencyShortcutLocation>(std::move(localization), canBeClaimed, calendar)};
    }
    return {};
}

// The penalty is added to the offset instead of replacing it, so unavailable places keep the same
// order among themselves as their offsets give. A claimable calendar gets CALENDAR_OFFSET + 0.
CalendarCurrencyShortcutLocation::CalendarCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool canBeClaimed, Engine::Ref<Calendar> calendar)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization),
                                          Engine::New<CalendarShortcutLocation>(std::move(calendar), canBeClaimed),
                                          CALENDAR_OFFSET + (canBeClaimed ? 0 : NOT_AVAILABLE_NUMBER)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> MysteriousCalendarCurrencyShortcutLocation::GetLocations(
    const Engine::Ref<MysteriousCalendarManager>& calendar,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    if (!calendar || !calendar->data()) return {};
    // Rewards are nested in groups, and the return leaves both loops at the first match. The place
    // is given the manager, not the reward, so it does not matter which group matched.
    for (const auto& group : calendar->data()->infoRewards())
        for (const auto& reward : group)
            if (reward && reward->gameReward && specificReward.IsSameType(*reward->gameReward))
                return {Engine::New<MysteriousCalendarCurrencyShortcutLocation>(calendar, std::move(localization))};
    return {};
}

// The manager is copied into the shared place, not moved, because currentState() is read from it
// in the same argument list, where the order of evaluation is not fixed. It must not be null;
// GetLocations has checked that.
MysteriousCalendarCurrencyShortcutLocation::MysteriousCalendarCurrencyShortcutLocation(
    Engine::Ref<MysteriousCalendarManager> calendar, Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : SharedPlaceCurrencyShortcutLocation(
          std::move(localization), Engine::New<MysteriousCalendarShortcutLocation>(calendar),
          MYSTERIOUS_CALENDAR_OFFSET + (calendar->currentState() == MysteriousCalendar::MysteriousCalendarState::Claimed
                                            ? NOT_AVAILABLE_NUMBER
                                            : 0)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> CrateCurrencyShortcutLocation::GetLocations(
    const CratesManager& crates, const PlayerDetailManager& player,
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    // Both sources are required: without the player's data there is no level to test the crates'
    // contents against.
    if (!crates.data() || !player.data()) return locations;
    const int32_t level = player.data()->levelNumber();
    for (const auto& crate : crates.data()->crates())
        if (crate && crate->isVisible() && crate->ContainsReward(specificReward, level))
            locations.push_back(Engine::New<CrateCurrencyShortcutLocation>(localization, crate));
    return locations;
}

int32_t CrateCurrencyShortcutLocation::SortingNumberOf(const CrateData& crate) {
    // The class is tested before the type string, so an event crate is ranked as one whatever its
    // type says.
    if (dynamic_cast<const EventCrateData*>(&crate)) return EVENT_CRATE_OFFSET;
    const auto& type = crate.type();
    if (type == "HeroCrate") return HERO_CRATE_OFFSET;
    if (type == "AdvancedCrate") return ADVANCED_CRATE_OFFSET;
    if (type == "RegularCrate") return REGULAR_CRATE_OFFSET;
    return 0;
}

// The number is worked out twice from the same crate, so the shared place and this wrapper agree
// on it. The crate is copied into the place because it is also dereferenced for the numbers.
CrateCurrencyShortcutLocation::CrateCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<CrateData> crate)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization),
                                          Engine::New<CrateShortcutLocation>(crate, SortingNumberOf(*crate)),
                                          SortingNumberOf(*crate)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> DailyTaskCurrencyShortcutLocation::GetLocations(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const DailyTasks& tasks,
    const GameReward& specificReward) {
    const auto& data = tasks.data();
    if (specificReward.type() == RewardType::Soft || !data) return {};
    // Two candidates are kept in one pass: the first task that pays at all, and the first that
    // pays and is still unclaimed.
    Engine::Ref<DailyTask> first;
    Engine::Ref<DailyTask> firstUnclaimed;
    auto consider = [&](const Engine::Ref<DailyTask>& task) {
        if (!task || !task->ContainsReward(specificReward)) return;
        if (!first) first = task;
        if (!firstUnclaimed && !task->isClaimed()) firstUnclaimed = task;
    };
    // The main task is offered first, so it wins over a daily task in the same condition. If the
    // main task is claimed and the second daily task is not, and both pay, the daily task is
    // chosen.
    consider(data->mainTask());
    for (const auto& task : data->dailyTasks()) consider(task);
    const auto& chosen = firstUnclaimed ? firstUnclaimed : first;
    if (!chosen) return {};
    // Only the claimed flag goes on; the task itself is not kept. It is true only when all paying
    // tasks are claimed, as any unclaimed one would have been chosen.
    return {Engine::New<DailyTaskCurrencyShortcutLocation>(std::move(localization), chosen->isClaimed())};
}

DailyTaskCurrencyShortcutLocation::DailyTaskCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isClaimed)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization), Engine::New<DailyTaskShortcutLocation>(isClaimed),
                                          DAILY_TASKS_OFFSET + (isClaimed ? NOT_AVAILABLE_NUMBER : 0)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> DealCurrencyShortcutLocation::GetLocations(
    const Engine::Ref<DealsManager>& deals, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    const auto& data = deals ? deals->data() : nullptr;
    if (!data) return locations;
    // Pointers to the lists avoid copying them. The order matters: the index below is handed on as
    // the shop index, so 0 is daily, 1 weekly and 2 monthly.
    const std::array<const std::vector<Engine::Ref<DealItem>>*, 3> periods{&data->dailyDeals(), &data->weeklyDeals(),
                                                                           &data->monthlyDeals()};
    for (int32_t index = 0; index < static_cast<int32_t>(periods.size()); ++index) {
        Engine::Ref<DealItem> chosen;
        for (const auto& deal : *periods[static_cast<size_t>(index)]) {
            if (!deal || !deal->ContainsReward(specificReward)) continue;
            // The first paying deal is held as a fallback, and the first unbought one replaces it
            // and ends the search. With paying deals A (bought) and B (not bought), A is taken,
            // then B, and canBeClaimed is true; with both bought, A stays and it is false.
            if (!chosen) chosen = deal;
            if (!deal->bought()) {
                chosen = deal;
                break;
            }
        }
        // A period with no paying deal adds nothing, so the list has at most three places.
        if (chosen)
            locations.push_back(
                Engine::New<DealCurrencyShortcutLocation>(deals, localization, index, !chosen->bought()));
    }
    return locations;
}

DealCurrencyShortcutLocation::DealCurrencyShortcutLocation(Engine::Ref<DealsManager> deals,
                                                           Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                           int32_t shopIndex, bool canBeClaimed)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization),
                                          Engine::New<DealShortcutLocation>(shopIndex, std::move(deals), canBeClaimed),
                                          DEAL_OFFSET + (canBeClaimed ? 0 : NOT_AVAILABLE_NUMBER)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> RegularEventCurrencyShortcutLocation::GetLocations(
    const RegularEvents::EventsManager& events, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    if (!events.data()) return locations;
    // Only active events are requested, and unlike the login calendars every match becomes a
    // place, with its own claim flag reset on each pass.
    for (const auto& event : events.data()->GetEvents(RegularEvents::State::Active)) {
        bool canBeClaimed = false;
        if (event && event->ContainsReward(specificReward, canBeClaimed))
            locations.push_back(Engine::New<RegularEventCurrencyShortcutLocation>(localization, event, canBeClaimed));
    }
    return locations;
}

RegularEventCurrencyShortcutLocation::RegularEventCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<RegularEvents::RegularEvent> regularEvent,
    bool canRewardBeClaimed)
    : SharedPlaceCurrencyShortcutLocation(
          std::move(localization),
          Engine::New<RegularEventShortcutLocation>(std::move(regularEvent), canRewardBeClaimed),
          REGULAR_EVENTS_OFFSET + (canRewardBeClaimed ? 0 : NOT_AVAILABLE_NUMBER)) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> StoreCurrencyShortcutLocation::GetLocations(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const Features& features,
    const GameReward& specificReward) {
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    for (const auto& store : features.stores.stores()) {
        // No matching slot means no place, so the lock is worked out only for stores that hold the
        // currency.
        const auto slot = store ? ChooseSlot(*store, specificReward) : nullptr;
        if (!slot) continue;
        // A locked store is still listed; the flag is passed on so that the place can show it.
        const bool locked =
            StoreShortcutLocation::IsStoreLocked(store->guiStoreType(), features.unlocks, features.alliance);
        locations.push_back(Engine::New<StoreCurrencyShortcutLocation>(localization, store, locked, slot));
    }
    return locations;
}

Engine::Ref<StoreItem> StoreCurrencyShortcutLocation::ChooseSlot(const IStoreData& store,
                                                                 const GameReward& specificReward) {
    Engine::Ref<StoreItem> locked;
    Engine::Ref<StoreItem> any;
    // A slot for sale returns at once; otherwise the whole list is read. For matching slots in the
    // states other, Locked, Buy the third is returned; without the Buy slot, the Locked one is;
    // with neither, the first match. No match gives an empty Ref.
    for (const auto& slot : store.storeItems()) {
        if (!slot || !slot->reward || !slot->reward->IsSameType(specificReward)) continue;
        if (slot->GetState() == StoreItem::State::Buy) return slot;
        if (!locked && slot->GetState() == StoreItem::State::Locked) locked = slot;
        if (!any) any = slot;
    }
    return locked ? locked : any;
}

// The base starts with 0 and the body sets the real number, because the band depends on the state
// of the shared place, which can be read only after the base has built it. The store is copied for
// the same reason: the body still reads its type.
StoreCurrencyShortcutLocation::StoreCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, Engine::Ref<IStoreData> store, bool isStoreLocked,
    const Engine::Ref<StoreItem>& slot)
    : SharedPlaceCurrencyShortcutLocation(std::move(localization),
                                          Engine::New<StoreShortcutLocation>(store, isStoreLocked, slot), 0) {
    SetSortingNumber(StoreShortcutLocation::BaseNumberOf<CurrencyShortcutLocation>(store->guiStoreType()) +
                     StoreShortcutLocation::BandOf(place()->state()));
}

}  // namespace Kelvo
