#pragma once
#include <cstdint>
#include <functional>

#include "framework/server/requests/LoginServerAction.h"
#include "game/liveops/offers/triggers/EventOfferTrigger.h"

namespace Kelvo {

/// Fires at a login once the account has existed for the trigger's number of whole days.
class TimeSinceAccountRegisterOfferTrigger : public EventOfferTrigger<Tarnwick::Core::LoginServerAction> {
public:
    static constexpr const char* kId = "TimeSinceAccountRegistrer";
    /// The seconds from the account's registration to the server's time now.
    using AccountAge = std::function<int64_t()>;
    TimeSinceAccountRegisterOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, AccountAge age,
                                         Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);

private:
    void OnEvent(const Engine::Ref<Tarnwick::Core::LoginServerAction>& login) override;

    AccountAge m_Age;
    int32_t m_Days = 0;
};

}  // namespace Kelvo
