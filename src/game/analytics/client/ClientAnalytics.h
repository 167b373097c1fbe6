#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/model/wallet/CurrencyType.h"

namespace Kelvo {

class SessionAnalytics;
class Wallet;
class WalletData;

/// Soft and hard currency spent, named by what it was spent on.
class ClientAnalytics : public AnalyticsBase {
public:
    ClientAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<Wallet> wallet,
                    Engine::Ref<SessionAnalytics> session);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }
    void Dispose() override;

    /// What a spending is reported as; none for the tags that report nothing.
    static const char* SinkOf(TransactionTag tag);

private:
    void OnCurrencyChanged(CurrencyType type, int32_t change, TransactionTag tag);

    Engine::Ref<WalletData> m_WalletData;
    Engine::Ref<SessionAnalytics> m_Session;
};

}  // namespace Kelvo
