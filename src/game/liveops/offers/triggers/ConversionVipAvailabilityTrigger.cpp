/*
 * Watches three signals for one offer: a VIP lock, a tap on the no-ads banner and the player's
 * level-up. The first two arrive as aggregator events, while the level-up comes from a delegate on
 * the player data, which this class has to detach itself.
 */
#include "game/liveops/offers/triggers/ConversionVipAvailabilityTrigger.h"

#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

ConversionVipAvailabilityTrigger::ConversionVipAvailabilityTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                                                   Engine::Ref<VipManager> vip,
                                                                   Engine::Ref<PlayerDetailManager> playerDetail,
                                                                   const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, playerDetail, info), m_Vip(std::move(vip)), m_Detail(std::move(playerDetail)) {
    Listen<NoAdsBannerClickedEvent>([this](const Engine::Ref<NoAdsBannerClickedEvent>&) { TryExecute(); });
    if (m_Detail && m_Detail->data()) m_Detail->data()->LevelUp.Add(this, &ConversionVipAvailabilityTrigger::OnLevelUp);
}

// A virtual call in a destructor resolves to this class's own version, so the level-up handler is
// removed here too. After an explicit Dispose this runs the clean-up a second time, so it must
// bear repeating.
ConversionVipAvailabilityTrigger::~ConversionVipAvailabilityTrigger() { Dispose(); }

void ConversionVipAvailabilityTrigger::Dispose() {
    EventOfferTrigger::Dispose();
    if (m_Detail && m_Detail->data()) m_Detail->data()->LevelUp.RemoveAll(this);
}

// False also when the VIP data is absent, so an unknown level is not taken for level 0.
bool ConversionVipAvailabilityTrigger::HasNoVip() const {
    return !didTrigger() && m_Vip && m_Vip->data() && m_Vip->data()->displayLevelNumber() == 0;
}

void ConversionVipAvailabilityTrigger::OnEvent(const Engine::Ref<VipLockEncounteredEvent>& event) {
    if (event->nextLevel() != 1 || !HasNoVip()) return;
    ShowAfter("Kelvo::InsufficientVipLevelDialog");
    TryExecute();
}

void ConversionVipAvailabilityTrigger::OnLevelUp(int32_t level) {
    // Equality, not a minimum: a level-up reported as 10 passes, one reported as 9 or 11 does not.
    if (level != kConversionLevel || !HasNoVip()) return;
    ShowAfter("Kelvo::PlayerLevelUpDialog");
    TryExecute();
}

}  // namespace Kelvo
