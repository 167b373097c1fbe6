#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/analytics/KelvoAnalyticsManager.h"
#include "game/liveops/sales/Sale.h"
#include "game/liveops/sales/SaleData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class RequestDoneEvent;
}

namespace Kelvo {
class PlayerManager;
}

namespace Kelvo::Sales {

/// The sales the server defines, from the player-data reply: each feature that sells for a currency asks for the
/// running sale of its bonus type. Raises `SalesChanged` when a sale starts or ends during the day.
class SalesManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<SalesManager>& type) {
        type.Name("Kelvo::Sales::SalesManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    /// Takes the reply's "sales"; a reply without the list ends every sale.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// The running sale with the greatest value for a bonus type, or none; a new object each call.
    virtual Engine::Ref<Sale> GetSale(SaleBonusType type) const;
    /// The valid sales, the earliest end first; those not yet started or already ended too.
    std::vector<Engine::Ref<SaleDataRaw>> GetVisibleSales() const;
    /// No purchase time is recorded for the id: its first purchase pays double.
    bool HasFirstPurchaseDoubleBonus(const std::string& configId) const;

    /// The bonus type of a bonus id; an unknown id is logged and gives `GoldStoreBonus`.
    static SaleBonusType GetSaleBonusType(const std::string& id);
    static SaleBonusType GetMainType(const SaleDataRaw& sale) { return GetSaleBonusType(sale.mainSale); }
    static bool IsKnownBonusId(const std::string& id);

    /// The server's time in whole seconds.
    int64_t now() const;
    /// Seconds until the player's next midnight on the server's clock.
    int64_t timeTillMidnight() const;
    /// In place of the player manager's server clock, for tests.
    void SetClock(std::function<int64_t()> clock) { m_Clock = std::move(clock); }
    const Engine::Ref<SaleData>& data() const { return m_Data; }

    Engine::Event<> SalesChanged;

private:
    void OnRequestDone(const Engine::Ref<Tarnwick::Core::RequestDoneEvent>& done);
    void RestartTimer();
    Engine::Task<> ChangeTimer(Engine::CancellationToken token);
    Engine::Task<> WatchChanges(Engine::CancellationToken token);

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    Engine::Ref<SaleData> m_Data = Engine::New<SaleData>();
    std::optional<Engine::CancellationSource> m_Timer;
    std::function<int64_t()> m_Clock;
};

}  // namespace Kelvo::Sales
