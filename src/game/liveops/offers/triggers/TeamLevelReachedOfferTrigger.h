#pragma once
#include <cstdint>

#include "game/liveops/offers/triggers/OfferTriggerBase.h"

namespace Kelvo {

/// Fires when the player levels up to the trigger's level or beyond.
class TeamLevelReachedOfferTrigger : public OfferTriggerBase {
public:
    static constexpr const char* kId = "ReachedTeamLevel";
    TeamLevelReachedOfferTrigger(Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~TeamLevelReachedOfferTrigger() override;
    void Dispose() override;

private:
    void OnLevelUp(int32_t level);

    Engine::Ref<PlayerDetailManager> m_Detail;
    int32_t m_Level = 0;
};

}  // namespace Kelvo
