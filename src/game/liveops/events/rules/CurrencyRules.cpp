#include "game/liveops/events/rules/CurrencyRules.h"

#include <cstdlib>

#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleBucks);

void EventRuleBucks::Construct(Engine::Optional<Engine::Ref<Wallet>> wallet) { m_Wallet = std::move(wallet.value); }

void EventRuleBucks::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleSoft";
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Add(this, &EventRuleBucks::OnCurrencyChanged);
}

void EventRuleBucks::Dispose() {
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &EventRuleBucks::OnCurrencyChanged);
    EventRule::Dispose();
}

void EventRuleBucks::OnCurrencyChanged(CurrencyType type, int32_t, int32_t change, TransactionTag) {
    // A gain and a spending of the same size count alike.
    if (type == CurrencyType::Soft) AddPoints(Multiply(eventPoints(), std::llabs(static_cast<int64_t>(change))));
}

}  // namespace Kelvo::RegularEvents
