/*
 * Checks each window that opens for a hero or item held back by soft currency, and attempts the
 * offer if it finds one. The window only tells which kind of detail is on screen; the hero or item
 * itself is read from the hero manager, so that selection must be in place when the event arrives.
 * BucksTrackingOfferTrigger reuses the check and adds the find-currency dialog.
 */
#include "game/liveops/offers/triggers/CurrencyPackAvailabilityTrigger.h"

#include "game/liveops/offers/triggers/NotEnoughIntelOfferTrigger.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/Item.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/presets/HeroGui.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

CurrencyPackAvailabilityTrigger::CurrencyPackAvailabilityTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                                 Engine::Ref<HeroManager> heroes,
                                                                 Engine::Ref<Wallet> wallet,
                                                                 Engine::Ref<PlayerDetailManager> playerDetail,
                                                                 const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info),
      m_Heroes(std::move(heroes)),
      m_Wallet(std::move(wallet)) {}

bool CurrencyPackAvailabilityTrigger::IsShortOfBucks(const Tarnwick::Core::GuiWindowShownEvent& shown) const {
    const auto wallet = m_Wallet ? m_Wallet->data() : nullptr;
    if (!m_Heroes || !wallet) return false;
    if (shown.window.As<HeroDetailDialog>()) {
        const auto hero = m_Heroes->heroToShow();
        // The state must be exactly NotEnoughSoft, so a hero that the state function reports as
        // held back by something else does not count.
        return hero && HeroGui::GetHeroState(*hero, wallet.get()) == HeroGui::HeroState::NotEnoughSoft;
    }
    if (shown.window.As<ItemDetailDialog>()) {
        // The cast gives null both for no selection and for a selection of another type, and the
        // next line turns either into false.
        const auto* item = dynamic_cast<const Item*>(m_Heroes->selectedItem().get());
        return item && ItemsGui::GetItemState(item->owner(), *item, wallet) == ItemsGui::ItemState::NotEnoughSoft;
    }
    return false;
}

void CurrencyPackAvailabilityTrigger::OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& shown) {
    if (shown && IsShortOfBucks(*shown)) TryExecute();
}

void BucksTrackingOfferTrigger::OnEvent(const Engine::Ref<Tarnwick::Core::GuiWindowShownEvent>& shown) {
    if (!shown) return;
    if (IsShortOfBucks(*shown)) {
        // No dialog is named on this path, unlike the branch below, which sets the one to wait for
        // before it attempts the offer.
        TryExecute();
    } else if (NotEnoughIntelOfferTrigger::IsFindCurrencyFor(*shown, CurrencyType::Soft)) {
        ShowAfter("Kelvo::FindCurrencyDialog");
        TryExecute();
    }
}

}  // namespace Kelvo
