#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/start/events/InterfaceSignalEvents.h"

namespace Kelvo {

class VipManager;

/// Brings a player without VIP to the first VIP level: fires at a lock that the first level opens, on a tap of the
/// no-ads banner, and at the level-up to level 10.
class ConversionVipAvailabilityTrigger : public EventOfferTrigger<VipLockEncounteredEvent> {
public:
    static constexpr const char* kId = "conversionPack";
    static constexpr int32_t kConversionLevel = 10;
    ConversionVipAvailabilityTrigger(Tarnwick::Core::EventAggregator* aggregator, Engine::Ref<VipManager> vip,
                                     Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~ConversionVipAvailabilityTrigger() override;
    void Dispose() override;

private:
    void OnEvent(const Engine::Ref<VipLockEncounteredEvent>& event) override;
    void OnLevelUp(int32_t level);
    bool HasNoVip() const;

    Engine::Ref<VipManager> m_Vip;
    Engine::Ref<PlayerDetailManager> m_Detail;
};

}  // namespace Kelvo
