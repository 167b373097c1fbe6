/*
 * Turns wallet movements into event points. Initialize hooks OnCurrencyChanged to the wallet's
 * data; the handler passes over currencies other than the one the concrete rule names and scores
 * the rest by the size of the change, until Dispose unhooks it. The lock checks at the end play no
 * part in scoring and answer only for the rule's shortcut.
 */
#include "game/liveops/events/rules/CurrencyRules.h"

#include <cstdlib>

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventRuleArenaTickets);
KELVO_REGISTER(EventRuleArenaToken);
KELVO_REGISTER(EventRuleDarkZoneToken);
KELVO_REGISTER(EventRuleGold);
KELVO_REGISTER(EventRuleQuickWinTickets);
KELVO_REGISTER(EventRuleBucks);
KELVO_REGISTER(EventRuleTitanIntel);

void EventRuleCurrency::Construct(Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_Wallet = std::move(wallet.value);
    m_Unlocks = std::move(unlocks.value);
}

void EventRuleCurrency::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    // The call is virtual, so this shared step stores the concrete rule's own sentence id, which
    // EventRule::text() reads later.
    m_LocalizationId = localizationId();
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Add(this, &EventRuleCurrency::OnCurrencyChanged);
}

void EventRuleCurrency::Dispose() {
    if (m_Wallet) m_Wallet->data()->CurrencyChanged.Remove(this, &EventRuleCurrency::OnCurrencyChanged);
    EventRule::Dispose();
}

// At 2 points a unit, spending 30 arrives as a change of -30 and earns 60.
void EventRuleCurrency::OnCurrencyChanged(CurrencyType type, int32_t, int32_t change, TransactionTag) {
    // A gain and a spending of the same size count alike.
    if (type == currency()) AddPoints(Multiply(eventPoints(), std::llabs(static_cast<int64_t>(change))));
}

// Without an unlock manager the shortcut counts as unlocked.
bool EventRuleArenaTickets::isLockedShortcut() const { return unlocks() && unlocks()->isArenaModeLocked(); }
bool EventRuleArenaToken::isLockedShortcut() const { return unlocks() && unlocks()->isArenaModeLocked(); }
bool EventRuleDarkZoneToken::isLockedShortcut() const { return unlocks() && unlocks()->isDarkZoneLocked(); }
bool EventRuleGold::isLockedShortcut() const { return false; }
bool EventRuleQuickWinTickets::isLockedShortcut() const { return false; }
bool EventRuleBucks::isLockedShortcut() const { return false; }
bool EventRuleTitanIntel::isLockedShortcut() const { return false; }

}  // namespace Kelvo::RegularEvents
