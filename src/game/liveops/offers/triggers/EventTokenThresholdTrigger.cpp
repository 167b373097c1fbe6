/*
 * Watches the wallet for one currency and tries the offer when its balance crosses below the
 * threshold during a matching event cycle. The currency is chosen by the constructor, the cycle by
 * the virtual IsForRunningCycle, so a derived trigger can replace both and keep the crossing test.
 */
#include "game/liveops/offers/triggers/EventTokenThresholdTrigger.h"

#include "framework/core/formatting/NumberTools.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/events/cycles/PrimaryEventCycle.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

EventTokenThresholdTrigger::EventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet,
                                                       Engine::Ref<PlayerDetailManager> playerDetail,
                                                       const OfferTriggerInfo& info)
    : EventTokenThresholdTrigger(std::move(cycles), std::move(wallet), std::move(playerDetail), info,
                                 CurrencyType::PrimaryEventToken) {
    // Set in the body because a delegating constructor can take no member initializers of its own.
    m_Faction = ConfigParsing::GetFaction(info.param1, false);
}

// Leaves the faction at None, for which the base IsForRunningCycle answers false, so a derived
// class using this constructor has to override that method to fire.
EventTokenThresholdTrigger::EventTokenThresholdTrigger(Cycles cycles, Engine::Ref<Wallet> wallet,
                                                       Engine::Ref<PlayerDetailManager> playerDetail,
                                                       const OfferTriggerInfo& info, CurrencyType token)
    : OfferTriggerBase(std::move(playerDetail), info),
      m_Cycles(std::move(cycles)),
      m_Wallet(std::move(wallet)),
      m_Token(token),
      m_Threshold(Tarnwick::Core::NumberTools::ConvertToInt(info.param2.value_or("0"))) {
    if (m_Wallet && m_Wallet->data())
        m_Wallet->data()->CurrencyChanged.Add(this, &EventTokenThresholdTrigger::OnCurrencyChanged);
}

EventTokenThresholdTrigger::~EventTokenThresholdTrigger() { Dispose(); }

void EventTokenThresholdTrigger::Dispose() {
    if (m_Wallet && m_Wallet->data()) m_Wallet->data()->CurrencyChanged.RemoveAll(this);
}

bool EventTokenThresholdTrigger::IsForRunningCycle() const {
    // Asked anew on each check, as the cycles may become known or change while the trigger lives.
    const EventCyclesData* data = cycles();
    const auto cycle = data ? data->primaryCycle() : nullptr;
    return m_Faction != Faction::None && cycle && cycle->faction() == m_Faction;
}

void EventTokenThresholdTrigger::OnCurrencyChanged(CurrencyType type, int32_t balance, int32_t change, TransactionTag) {
    // The wallet reports changes of other currencies here too.
    if (type != m_Token || didTrigger() || !IsForRunningCycle()) return;
    if (!CrossesBelow(balance, change, m_Threshold)) return;
    ShowBefore("Kelvo::GameModesScreen");
    TryExecute();
}

}  // namespace Kelvo
