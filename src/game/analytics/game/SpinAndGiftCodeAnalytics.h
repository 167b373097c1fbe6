#pragma once
#include "game/analytics/game/AnalyticsSource.h"

namespace Kelvo {

class VipManager;

/// The spin wheel's spins and the rewards of the gift codes, as the server granted them.
class SpinAndGiftCodeAnalytics : public AnalyticsSource {
public:
    SpinAndGiftCodeAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<VipManager> vip);

private:
    Engine::Ref<VipManager> m_Vip;
};

}  // namespace Kelvo
