/*
 * Holds the sales of the last player-data reply, answers which of them runs for a bonus type, and
 * raises SalesChanged when the next start or end is reached. Replies fill the data through
 * ProcessPlayerData, while the event of a finished get-data request restarts the timer that
 * watches for changes. Queries and timer share now(), so a clock set from outside drives both.
 */
#include "game/liveops/sales/SalesManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Sales {

KELVO_REGISTER(SalesManager);

namespace {

// Pause after SalesChanged before the next change is looked up. Without it, a wait that ends a
// moment before the server clock reaches the change would find the same change again.
constexpr double kSettleSeconds = 2;

}  // namespace

void SalesManager::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                             Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics) {
    m_PlayerManager = std::move(playerManager.value);
    m_Analytics = std::move(analytics.value);
}

Engine::Task<> SalesManager::InitAsync() {
    if (m_PlayerManager)
        m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::RequestDoneEvent>(this, &SalesManager::OnRequestDone));
    co_await GameManager::InitAsync();
}

void SalesManager::Dispose() {
    if (m_Timer) m_Timer->Cancel();
    m_Timer.reset();
    GameManager::Dispose();
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

// A null reply, unlike one without a list, leaves the sales as they are.
void SalesManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without the list has no sale running: a sale kept from an older reply would show prices the server
    // no longer takes.
    if (reply) m_Data->Load(reply->sales.value_or(std::vector<Engine::Ref<SaleDataRaw>>{}));
}

// A set clock wins over the server's; with neither, the time is 0. Fractions are cut downwards, so
// 1000.9 gives 1000.
int64_t SalesManager::now() const {
    if (m_Clock) return m_Clock();
    if (!m_PlayerManager || !m_PlayerManager->serverTime()) return 0;
    return static_cast<int64_t>(std::floor(m_PlayerManager->serverTime()->currentTimeStamp()));
}

int64_t SalesManager::timeTillMidnight() const {
    if (!m_Clock && m_PlayerManager && m_PlayerManager->serverTime())
        return m_PlayerManager->serverTime()->timeTillMidnight();
    constexpr int64_t kDay = 86400;
    // Counts to the next multiple of a day. The second modulo keeps the remainder positive for
    // times below zero: 90000 gives 82800 and -100 gives 100. Exactly on a boundary the result is
    // a full day, not 0.
    return kDay - ((now() % kDay) + kDay) % kDay;
}

// Searches the raw list, so a sale that GetVisibleSales leaves out for an unknown bonus id can
// still be found here. The best value starts at 0, so a modifier of 0 or less never wins, and of
// equal values the first stays: 0.2, 0.5, 0.5 gives the second sale.
Engine::Ref<Sale> SalesManager::GetSale(SaleBonusType type) const {
    if (!m_Data->isLoaded()) return {};
    const int64_t time = now();
    float best = 0;
    Engine::Ref<Sale> found;
    for (const auto& sale : m_Data->raw()) {
        if (!sale) continue;
        const float value = sale->ModifierFor(type);
        if (value <= best || !sale->IsActiveSale(time)) continue;
        best = value;
        // The sale reads its time through this manager, so it must not be asked whether it is
        // active after the manager is gone.
        found = Engine::New<Sale>(*sale, type, [this] { return now(); });
    }
    return found;
}

std::vector<Engine::Ref<SaleDataRaw>> SalesManager::GetVisibleSales() const {
    std::vector<Engine::Ref<SaleDataRaw>> visible;
    for (const auto& [id, sale] : m_Data->validSales()) visible.push_back(sale);
    // Equal ends keep no particular order.
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return a->endTimestamp < b->endTimestamp; });
    return visible;
}

bool SalesManager::HasFirstPurchaseDoubleBonus(const std::string& configId) const {
    // Without the analytics counters no purchase is known, so every pack shows the bonus of a first purchase.
    if (!m_Analytics) return true;
    const auto times = m_Analytics->data()->GetPurchaseTimes(configId);
    return !times || times->empty();
}

SaleBonusType SalesManager::GetSaleBonusType(const std::string& id) {
    if (auto type = FindSaleBonusType(id)) return *type;
    Engine::Log::Error("Sales \"{}\" is unknown sale bonus id!", id);
    // Callers cannot tell this fallback from a real GoldStoreBonus; IsKnownBonusId answers that
    // without logging.
    return SaleBonusType::GoldStoreBonus;
}

bool SalesManager::IsKnownBonusId(const std::string& id) { return FindSaleBonusType(id).has_value(); }

void SalesManager::OnRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done) {
    if (!done->request || !done->request->serverAction().Is<Tarnwick::Core::IGetDataServerAction>()) return;
    RestartTimer();
}

void SalesManager::RestartTimer() {
    if (m_Timer) m_Timer->Cancel();
    // A cancelled source stays cancelled, so each timer needs a new one.
    m_Timer.emplace();
    ChangeTimer(m_Timer->Token()).Forget();
}

// RestartTimer does not await this task, so the cancellation of a wait has to be caught here.
Engine::Task<> SalesManager::ChangeTimer(Engine::CancellationToken token) {
    try {
        co_await WatchChanges(token);
    } catch (const Engine::TaskCanceled&) {
        // A newer reply started a timer of its own.
    }
}

Engine::Task<> SalesManager::WatchChanges(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const int64_t seconds = m_Data->NearestChange(now()) - now();
        // Without a coming change NearestChange gives the largest time, which ends the watch here
        // as well. A change 3600 seconds away is waited for when midnight is 7200 away, but not
        // when it is 1800 away; then only the next get-data request starts a new watch.
        if (seconds <= 0 || seconds > timeTillMidnight()) {
            Engine::Log::Info("SalesManager Next sale change after midnight or never - no more checks");
            co_return;
        }
        Engine::Log::Info("SalesManager Next sale change in {}",
                          Tarnwick::Core::NumberFormatting::FormatTimeCountdown(static_cast<int>(seconds)));
        co_await Engine::Wait::RealSeconds(static_cast<double>(seconds), token);
        // Covers a wait that returns on cancellation instead of throwing, so a replaced timer
        // raises no event.
        if (token.IsCancellationRequested()) co_return;
        SalesChanged.Raise();
        co_await Engine::Wait::RealSeconds(kSettleSeconds, token);
    }
}

}  // namespace Kelvo::Sales
