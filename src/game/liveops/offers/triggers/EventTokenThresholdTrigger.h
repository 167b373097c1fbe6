#pragma once
#include <cstdint>
#include <functional>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"
#include "game/model/records/core/Enums.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class EventCyclesData;
class Wallet;

/// Fires once a game when the faction month's tokens cross below the threshold (the second parameter) while the
/// month of the trigger's faction (the first) runs.
class EventTokenThresholdTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "EventTokenBelowThreshold";
    /// The event cycles as they are now; none before they are known.
    using Cycles = std::function<const EventCyclesData*()>;
    EventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                               const OfferTriggerInfo& info);
    ~EventTokenThresholdTrigger() override;
    void Dispose() override;
    bool isOncePerGame() const override { return true; }

protected:
    EventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet, Engine::Ref<PlayerDetailManager> playerDetail,
                               const OfferTriggerInfo& info, CurrencyType token);
    /// The running cycle is the one the trigger names.
    virtual bool IsForRunningCycle() const;
    const EventCyclesData* cycles() const { return m_Cycles ? m_Cycles() : nullptr; }

private:
    void OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag tag);

    Cycles m_Cycles;
    Engine::Ref<Wallet> m_Wallet;
    CurrencyType m_Token;
    Faction m_Faction = Faction::None;
    int32_t m_Threshold = 0;
};

}  // namespace Kelvo
