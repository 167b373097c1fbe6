#pragma once
#include <cstdint>
#include <string>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

class Card;
class CardInventory;

/// Fires when the count of the trigger's card rises to its target: below it before a change, at least it after.
class HeroCardsCollectedOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "HeroCardsCollected";
    HeroCardsCollectedOfferTrigger(Engine::Ref<CardInventory> inventory, Engine::Ref<PlayerDetailManager> playerDetail,
                                   const OfferTriggerInfo& info);
    ~HeroCardsCollectedOfferTrigger() override;
    void Dispose() override;

private:
    void OnCardsChanged(const Engine::Ref<Card>& card, int32_t change);

    Engine::Ref<CardInventory> m_Inventory;
    std::string m_CardId;
    int32_t m_Target = 0;
};

}  // namespace Kelvo
