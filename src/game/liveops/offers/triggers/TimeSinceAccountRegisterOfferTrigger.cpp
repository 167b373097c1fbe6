/*
 * Checks the account's age at each login, calling the age function anew each time.
 */
#include "game/liveops/offers/triggers/TimeSinceAccountRegisterOfferTrigger.h"

namespace Kelvo {

namespace {
constexpr int64_t kDaySeconds = 86400;
}

TimeSinceAccountRegisterOfferTrigger::TimeSinceAccountRegisterOfferTrigger(
    Tarnwick::Core::EventAggregator* aggregator, AccountAge age, Engine::Ref<PlayerDetailManager> playerDetail,
    const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info), m_Age(std::move(age)), m_Days(IntParameter(info)) {}

void TimeSinceAccountRegisterOfferTrigger::OnEvent(const Engine::Ref<Tarnwick::Core::LoginServerAction>&) {
    // Integer division drops the unfinished day: 172799 seconds give 1 day and 172800 give 2, so a
    // limit of 2 needs the latter. Without an age function nothing fires.
    if (m_Age && m_Age() / kDaySeconds >= m_Days) TryExecute();
}

}  // namespace Kelvo
