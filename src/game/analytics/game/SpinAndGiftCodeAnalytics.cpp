/*
 * Reports wheel spins and the rewards of claimed gift codes. Both handlers run on successful
 * actions and read the server's answer from them; a spin also takes its price from the data it was
 * sent with and the VIP level from the manager at that moment.
 */
#include "game/analytics/game/SpinAndGiftCodeAnalytics.h"

#include "framework/core/formatting/NumberTools.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/start/server/claims/ClaimGiftCodeAction.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

namespace Kelvo {

SpinAndGiftCodeAnalytics::SpinAndGiftCodeAnalytics(Tarnwick::Core::EventAggregator& events,
                                                   Engine::Ref<PlayerManager> playerManager,
                                                   Engine::Ref<VipManager> vip)
    : AnalyticsSource(events, std::move(playerManager)), m_Vip(std::move(vip)) {
    OnSuccess<ExchangeGoldAction>([this](const ExchangeGoldAction& spin) {
        // The gold this spin was sent with: none for the free spin.
        const auto cost = spin.postData.find("cost");
        // The price is read back from the request's fields and converted to a number. A request
        // without "cost" counts as 0.
        const int32_t spent = cost == spin.postData.end() ? 0 : Tarnwick::Core::NumberTools::ConvertToInt(cost->second);
        // Without a server result the win is reported as 0, and the event still goes out.
        const int32_t won = spin.serverResult() ? spin.serverResult()->softAmount : 0;
        // Level 0 stands for a missing manager or missing data.
        const int32_t vipLevel = m_Vip && m_Vip->data() ? m_Vip->data()->displayLevelNumber() : 0;
        Publish<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
            "wheel_spin", AnalyticPairs{{"gold_spent", spent}, {"bucks_won", won}, {"vip_level", vipLevel}});
    });
    OnSuccess<GiftCode::ClaimGiftCodeAction>([this](const GiftCode::ClaimGiftCodeAction& claim) {
        // Without rewards nothing is sent. A list that is present but empty still goes to the
        // rewards event.
        if (claim.rewards)
            SentRewardsEvent("Gift Codes", AnalyticsEventFormating::GetRewardsFormattedData(*claim.rewards));
    });
}

}  // namespace Kelvo
