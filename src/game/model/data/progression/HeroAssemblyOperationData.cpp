/*
 * Builds one gauge for each element of the operation's record and derives from them the state, the
 * notification and the rewards of the operation. Loading leads to ParseData, which fills a map for
 * lookup by element and a second list in the table's order for display. The two claim methods
 * change the local record directly, and isActive and currentState read that record on each call,
 * so a claim shows at once. SetServices has to come before the load, since the gauges, their order
 * and the gold reward are made from the services.
 */
#include "game/model/data/progression/HeroAssemblyOperationData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/promotions/HeroAssemblyOperationConfig.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyOperationData);

namespace {

/// The elements of the table's "elementsOrder", in order; a name that is no element is left out.
std::vector<ElementType> ElementsOrder(const Engine::Ref<Tarnwick::Core::ConfigurationsModule>& configurations) {
    // Without the configurations or the table the order is empty, and then no gauge reaches the
    // sorted list.
    const auto table = configurations
                           ? configurations->GetConfig<HeroAssemblyOperationConfig>("HeroAssemblyOperationConfig")
                           : nullptr;
    std::vector<ElementType> order;
    if (!table) return order;
    for (const auto& row : table->rows) {
        if (!row || row->id() != "elementsOrder") continue;
        std::vector<std::string> names;
        try {
            // If the text cannot be read, names stays empty: the error is logged, this row adds
            // nothing and loading goes on.
            names = Engine::JsonSerializer::FromText<std::vector<std::string>>(row->jsonValue());
        } catch (const std::exception& error) {
            Engine::Log::Error("HeroAssembly cannot read elementsOrder: {}", error.what());
        }
        for (const std::string& name : names)
            if (const ElementType element = ConfigParsing::GetDamageType(name, true); element != ElementType::None)
                order.push_back(element);
    }
    return order;
}

}  // namespace

void HeroAssemblyOperationData::OnLoaded() {
    DataAccessObject::OnLoaded();
    ParseData();
}

void HeroAssemblyOperationData::ParseData() {
    // An operation that is over or claimed returns before anything is disposed, so gauges from an
    // earlier load stay in place.
    if (!isActive()) return;
    DisposeGauges();
    for (const auto& [element, definition] : raw().elementDefinitions) {
        if (!definition) continue;
        auto gauge = Engine::New<ElementGauge>(element, definition, m_Services.heroManager, m_Services.manager);
        // The gauge is started only when there is an event aggregator to give it; without one it
        // is still created and listed.
        if (m_Services.eventAggregator) gauge->Start(*m_Services.eventAggregator);
        m_ElementGaugeInfo[element] = gauge;
    }
    // The map is ordered by the enum's values, so the display order is built separately. An
    // element named in the table but absent from the record is skipped.
    for (ElementType element : ElementsOrder(m_Services.configurations))
        if (const auto found = m_ElementGaugeInfo.find(element); found != m_ElementGaugeInfo.end())
            m_SortedGauges.push_back(found->second);
    m_GaugeCompleteReward = raw().elementReward && m_Services.parsing
                                ? m_Services.parsing->ConvertToGameReward(raw().elementReward)
                                : nullptr;
}

void HeroAssemblyOperationData::DisposeGauges() {
    // Gauges are disposed through the map, which holds every one of them; the sorted list only
    // shares some of these.
    for (const auto& [element, gauge] : m_ElementGaugeInfo) gauge->Dispose();
    m_ElementGaugeInfo.clear();
    m_SortedGauges.clear();
}

void HeroAssemblyOperationData::Dispose() {
    DataAccessObject::Dispose();
    DisposeGauges();
}

int64_t HeroAssemblyOperationData::remainingSeconds() const {
    // Without a clock, now is 0 and the whole end time counts as remaining, so a timed operation
    // reads as still running.
    const double now = m_Services.serverTime ? m_Services.serverTime->currentTimeStamp() : 0.0;
    // Truncation goes towards zero: with an end of 1000, a clock at 999.5 leaves 0 and one at
    // 1001.5 leaves -1. isActive needs more than 0, so the operation already stops within its last
    // second.
    return static_cast<int64_t>(std::trunc(static_cast<double>(raw().endTime) - now));
}

bool HeroAssemblyOperationData::isActive() const {
    // An end time of 0 or less means no end at all, so the clock is asked only for a positive one.
    return hasDefinitions() && !raw().grandRewardClaimed && (raw().endTime <= 0 || remainingSeconds() > 0);
}

HeroAssemblyOperationData::State HeroAssemblyOperationData::currentState() const {
    if (raw().grandRewardClaimed) return State::Claimed;
    // all_of is true for an empty range; without the check for gauges an operation with none would
    // read as Completed.
    const bool allClaimed =
        !m_ElementGaugeInfo.empty() &&
        std::ranges::all_of(m_ElementGaugeInfo, [](const auto& entry) { return entry.second->isGaugeClaimed(); });
    return allClaimed ? State::Completed : State::InProgress;
}

bool HeroAssemblyOperationData::hasNotification() const {
    if (!isActive()) return false;
    // An operation not yet seen notifies whatever its gauges say. After that it takes a grand
    // reward ready to be chosen or a single gauge that is full.
    if (!wasSeen() || currentState() == State::Completed) return true;
    return std::ranges::any_of(
        m_SortedGauges, [](const auto& gauge) { return gauge->currentState() == ElementGauge::State::Completed; });
}

std::vector<Engine::Ref<Hero>> HeroAssemblyOperationData::heroes() const {
    std::vector<Engine::Ref<Hero>> heroes;
    // Gauges without a hero are skipped, so an index in this result need not match one in the
    // sorted gauges.
    for (const auto& gauge : m_SortedGauges)
        if (auto hero = gauge->hero()) heroes.push_back(std::move(hero));
    return heroes;
}

int32_t HeroAssemblyOperationData::goldRewardAmount() const {
    return m_GaugeCompleteReward ? m_GaugeCompleteReward->amount() : 0;
}

Engine::Ref<GameReward> HeroAssemblyOperationData::ClaimGaugeRewardLocally(ElementGauge& gauge) {
    // The gauge is marked first so that the check below counts it too; the last claim could not be
    // noticed otherwise.
    gauge.SetAsClaimed();
    const bool allClaimed =
        std::ranges::all_of(m_SortedGauges, [](const auto& each) { return each->isGaugeClaimed(); });
    // Once every gauge is claimed the operation waits for the hero's choice, whatever its end.
    if (allClaimed) rawData().endTime = 0;
    return raw().elementReward && m_Services.parsing ? m_Services.parsing->ConvertToGameReward(raw().elementReward)
                                                     : nullptr;
}

Engine::Ref<GameReward> HeroAssemblyOperationData::ClaimGrandRewardLocally(const Engine::Ref<ElementGauge>& gauge) {
    // From here on isActive is false and currentState is Claimed. The flag is set even when there
    // is no parser and the returned reward is null.
    rawData().grandRewardClaimed = true;
    m_ClaimedGauge = gauge;
    auto reward = Engine::New<DatabaseReward>();
    reward->type = RewardType::Card;
    // The gauge is dereferenced without a check, so callers must pass one; its hero decides whose
    // cards are given.
    reward->param = gauge->heroId();
    reward->amount = raw().grandRewardCardAmount;
    return m_Services.parsing ? m_Services.parsing->ConvertToGameReward(reward) : nullptr;
}

}  // namespace Kelvo
