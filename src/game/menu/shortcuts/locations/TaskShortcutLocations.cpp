/*
 * Builds the shortcut places for a card that comes from daily tasks, shop deals or operation
 * packs. Each class has a static GetLocations that searches its own data source and returns an
 * empty list when that data is not loaded or nothing holds the card. The constructors fix the
 * sorting number, and the remaining methods supply glow, title and countdown. Deal and pack places
 * keep a reference to their source and read it again when shown, while the daily task place keeps
 * only a claimed flag.
 */
#include "game/menu/shortcuts/locations/TaskShortcutLocations.h"

#include <array>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/deals/DealItem.h"
#include "game/liveops/deals/DealsData.h"
#include "game/liveops/deals/DealsManager.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/data/progression/OperationPacksData.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskShortcutLocation);
KELVO_REGISTER(DealShortcutLocation);
KELVO_REGISTER(OperationPackShortcutLocation);

// Gives at most one place, however many tasks hold the card, since they share one screen entry.
// The chosen task matters only for its claimed flag.
std::vector<Engine::Ref<ShortcutLocation>> DailyTaskShortcutLocation::GetLocations(const DailyTasks& tasks,
                                                                                   const std::string& cardId) {
    const auto& data = tasks.data();
    if (!data) return {};
    Engine::Ref<DailyTask> task;
    // The main task is asked first and wins over the daily ones; among those the first match is
    // kept, because the loop stops looking once a task is set.
    if (data->mainTask() && data->mainTask()->ContainsCardReward(cardId)) task = data->mainTask();
    for (const auto& daily : data->dailyTasks())
        if (!task && daily && daily->ContainsCardReward(cardId)) task = daily;
    if (!task) return {};
    return {Engine::New<DailyTaskShortcutLocation>(task->isClaimed())};
}

// Claimed or not, the place sorts at the same number; only its opacity changes.
DailyTaskShortcutLocation::DailyTaskShortcutLocation(bool isClaimed) : m_IsClaimed(isClaimed) {
    SetSortingNumber(DAILY_TASKS_OFFSET);
}

Engine::Color DailyTaskShortcutLocation::glowColor() const { return KelvoColors::missionDifficultyNormal(); }

std::optional<std::string> DailyTaskShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_DailyTasks");
}

// Gives up to three places, one for each tab that has a deal with the card.
std::vector<Engine::Ref<ShortcutLocation>> DealShortcutLocation::GetLocations(const Engine::Ref<DealsManager>& deals,
                                                                              const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    const auto& data = deals ? deals->data() : nullptr;
    if (!data) return locations;
    // The order sets the shop index: 0 daily, 1 weekly, 2 monthly. The glow, the titles and the
    // countdown rely on the same numbers, so a change here must be made there too.
    const std::array<const std::vector<Engine::Ref<DealItem>>*, 3> tabs{&data->dailyDeals(), &data->weeklyDeals(),
                                                                        &data->monthlyDeals()};
    for (int32_t index = 0; index < static_cast<int32_t>(tabs.size()); ++index)
        for (const auto& deal : *tabs[static_cast<size_t>(index)]) {
            // Starts as false for each deal, so that no answer carries over from the deal before.
            bool canBeClaimed = false;
            if (!deal || !deal->ContainCardReward(cardId, canBeClaimed)) continue;
            locations.push_back(Engine::New<DealShortcutLocation>(index, deals, canBeClaimed));
            // The first deal with the card speaks for its tab. If it can no longer be claimed, the
            // place is dimmed even when a later deal of the same tab holds the card too.
            break;
        }
    return locations;
}

DealShortcutLocation::DealShortcutLocation(int32_t shopIndex, Engine::Ref<DealsManager> deals, bool canBeClaimed)
    : m_ShopIndex(shopIndex), m_DealsManager(std::move(deals)), m_CanBeClaimed(canBeClaimed) {
    // A claimable deal sorts at DEAL_OFFSET itself, another one NOT_AVAILABLE_NUMBER further on.
    SetSortingNumber(DEAL_OFFSET + (canBeClaimed ? 0 : NOT_AVAILABLE_NUMBER));
}

Engine::Color DealShortcutLocation::glowColor() const {
    const Engine::Color colour = m_ShopIndex == 2   ? KelvoColors::monthlyDeals()
                                 : m_ShopIndex == 1 ? KelvoColors::weeklyDeals()
                                                    : KelvoColors::dailyDeals();
    return colour.WithAlpha(0.5f);
}

// The manager must not be null, which GetLocations ensures; its data is fetched anew and may be
// gone, which gives 0. Index 0 also takes the weekly time, but hasExpireTime is false for it.
int32_t DealShortcutLocation::remainingSeconds() const {
    const auto& data = m_DealsManager->data();
    if (!data) return 0;
    return m_ShopIndex == 2 ? data->monthlyTimeRemaining() : data->weeklyTimeRemaining();
}

std::optional<std::string> DealShortcutLocation::Title(const Tarnwick::Core::LocalizationModule& localization) const {
    static constexpr std::array<const char*, 3> kTitles{"ID_DailyDeals", "ID_WeeklyDeals", "ID_MonthlyDeals"};
    // The index goes into the array unchecked, so a place must be built with 0, 1 or 2.
    return localization.Localize(kTitles[static_cast<size_t>(m_ShopIndex)]);
}

// Gives one place for each matching pack, in the order the data lists them. Packs whose operation
// is not active are left out.
std::vector<Engine::Ref<ShortcutLocation>> OperationPackShortcutLocation::GetLocations(
    const OperationPacksManager& packs, const std::string& cardId) {
    std::vector<Engine::Ref<ShortcutLocation>> locations;
    if (!packs.data()) return locations;
    for (const auto& pack : packs.data()->GetOperations())
        if (pack && pack->isOperationActive() && pack->ContainCardReward(cardId))
            locations.push_back(Engine::New<OperationPackShortcutLocation>(pack));
    return locations;
}

// The pack must not be null, since Title reads its name from it. Packs share one sorting number.
OperationPackShortcutLocation::OperationPackShortcutLocation(Engine::Ref<OperationPack> pack)
    : m_Pack(std::move(pack)) {
    SetSortingNumber(OPERATION_PACK_OFFSET);
}

Engine::Color OperationPackShortcutLocation::glowColor() const {
    return KelvoColors::yellowOperationPackShortcut().WithAlpha(0.5f);
}

std::optional<std::string> OperationPackShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize(m_Pack->localizationId());
}

}  // namespace Kelvo
