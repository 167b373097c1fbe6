/*
 * Declares a growth fund objective that is met at a fixed player level and then stays met: it
 * starts incomplete, Initialize hooks it to level changes and Dispose unhooks it.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class PlayerDetailManager;

/// A tier reached at a player level.
class GrowthFundObjectiveTeamLevel : public IGrowthFundObjective {
public:
    GrowthFundObjectiveTeamLevel(Engine::Ref<PlayerDetailManager> playerDetail,
                                 Engine::Ref<Tarnwick::Core::LocalizationModule> localization, int32_t level);

    bool completed() const override { return m_Completed; }
    int32_t objective() const override { return m_Level; }
    int32_t progress() const override;
    std::string description() const override;
    std::string spriteName() const override { return "kelvo-menu-growth-fund-level-icon"; }
    std::string subtitleLocId() const override { return "ID_GrowthFundDescriptionLevel"; }
    void Initialize() override;
    void Dispose() override;

private:
    // Initialize calls this with 0, so the argument must not be taken for the player's level.
    void OnLevel(int32_t level);

    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_Level = 0;
    // Goes from false to true and never back, since no method clears it.
    bool m_Completed = false;
};

}  // namespace Kelvo
