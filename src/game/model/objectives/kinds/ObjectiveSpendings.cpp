/*
 * Advances objectives from the change notices of the player's cards, energy and wallet. Each kind
 * attaches its handler in Init, after the base has been initialised, and takes it off again in
 * Dispose. In between, the handler drops notices that don't concern the kind and passes an amount
 * to Increment. The handlers add up changes and never compare totals, so what happened before Init
 * is not made up for.
 */
#include "game/model/objectives/kinds/ObjectiveSpendings.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveCollectHeroCardsBase);
KELVO_REGISTER(ObjectiveCollectClassHeroCards);
KELVO_REGISTER(ObjectiveCollectElementHeroCards);
KELVO_REGISTER(ObjectiveCollectFactionHeroCards);
KELVO_REGISTER(ObjectiveConsumeEnergy);
KELVO_REGISTER(ObjectiveSpendCurrencyBase);
KELVO_REGISTER(ObjectiveConsumeQuickWinTickets);
KELVO_REGISTER(ObjectiveSubmitIntel);

void ObjectiveCollectHeroCardsBase::Construct(Engine::Ref<CardInventory> cardInventory) {
    m_CardInventory = std::move(cardInventory);
}

void ObjectiveCollectHeroCardsBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                         Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Sits between two steps on purpose: the parameter is read after the base has received the
    // record, and the trait is ready before the first card notice can arrive.
    m_Trait = HeroTrait(trait(), m_TargetY());
    // The handler is bound to this object, so it has to be removed in Dispose.
    m_CardInventory->data()->CardsChanged.Add(this, &ObjectiveCollectHeroCardsBase::OnCardsChanged);
}

void ObjectiveCollectHeroCardsBase::Dispose() {
    Objective::Dispose();
    // The tests cover an objective disposed without a manager or its data. RemoveAll is given this
    // object, so handlers of other listeners stay.
    if (m_CardInventory && m_CardInventory->data()) m_CardInventory->data()->CardsChanged.RemoveAll(this);
}

void ObjectiveCollectHeroCardsBase::OnCardsChanged(const Engine::Ref<Card>& card, int32_t amount) {
    PostedValues::Guarded("ObjectiveCollectHeroCards", [&] {
        const auto heroCard = card.As<HeroCard>();
        // Notices also come for cards that are not hero cards; for those the cast gives nothing
        // and they are skipped.
        if (!heroCard) return;
        const Engine::Ref<Hero> hero = heroCard->hero();
        if (hero && m_Trait.Matches(*hero)) Increment(amount);
    });
}

void ObjectiveConsumeEnergy::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                  Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Attached last, so no energy notice reaches an objective whose base is not yet initialised.
    m_EnergyManager->data()->EnergyChanged.Add(this, &ObjectiveConsumeEnergy::OnEnergyChanged);
}

void ObjectiveConsumeEnergy::Dispose() {
    Objective::Dispose();
    if (m_EnergyManager && m_EnergyManager->data()) m_EnergyManager->data()->EnergyChanged.RemoveAll(this);
}

void ObjectiveConsumeEnergy::OnEnergyChanged(int32_t, int32_t change) {
    PostedValues::Guarded("ObjectiveConsumeEnergy", [&] {
        // A drop arrives as a negative change: -6 adds 6 to the progress. Refills are ignored and
        // don't take progress back.
        if (change < 0) Increment(-change);
    });
}

void ObjectiveSpendCurrencyBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                      Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    m_Wallet->data()->CurrencyChanged.Add(this, &ObjectiveSpendCurrencyBase::OnCurrencyChanged);
}

void ObjectiveSpendCurrencyBase::Dispose() {
    // The base is disposed first, then the handler comes off; the wallet handle is still needed
    // for that.
    Objective::Dispose();
    if (m_Wallet && m_Wallet->data()) m_Wallet->data()->CurrencyChanged.RemoveAll(this);
}

void ObjectiveSpendCurrencyBase::OnCurrencyChanged(CurrencyType type, int32_t, int32_t amount, TransactionTag) {
    PostedValues::Guarded("ObjectiveSpendCurrency", [&] {
        // The currency is checked along with the sign, since one notice serves the whole wallet.
        // Spending 3 arrives as -3 and adds 3; gains and other currencies add nothing.
        if (type == currency() && amount < 0) Increment(-amount);
    });
}

}  // namespace Kelvo
