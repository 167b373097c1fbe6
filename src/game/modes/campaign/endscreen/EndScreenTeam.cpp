/*
 * Fills the hero places from the team and the rewards, then sizes and places their row. A hero's
 * gain is worked out from the hero experience rewards alone, while the player's future level comes
 * from the whole reward list. The layout follows last and is skipped without a grid.
 */
#include "game/modes/campaign/endscreen/EndScreenTeam.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/gui/layout/GUIGrid.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/endscreen/HeroExperienceRewardGUI.h"

namespace Kelvo {

float EndScreenTeam::CellWidth(float parentWidth) {
    const float width = 2 * parentWidth;
    // A parent 540 wide gives (540 - 60 - 462) / 2 + 154 = 163, and a narrower one gives the same
    // through the 1080 floor; a parent 1080 wide gives 433.
    return (std::max(width, 1080.0f) / 2 - 60 - 462) / 2 + 154;
}

void EndScreenTeam::Show(const std::vector<Engine::Ref<HeroExperienceRewardGUI>>& places, const Team& team,
                         const std::vector<Engine::Ref<GameReward>>& rewards, PlayerDetailManager* playerDetails,
                         Tarnwick::Core::GUIGrid* grid, float screenWidth) {
    std::vector<Engine::Ref<GameRewardHeroXP>> heroRewards;
    for (const auto& reward : rewards)
        if (auto experience = reward.As<GameRewardHeroXP>()) heroRewards.push_back(experience);
    const int32_t futureLevel =
        playerDetails ? GameRewardParsing::GetPlayerLevelAfterClaimingRewards(rewards, *playerDetails) : 0;
    // Stops at the shorter list, so a place beyond the third is left as it was.
    for (size_t i = 0; i < places.size() && i < team.size(); ++i) {
        if (!places[i]) continue;
        if (team[i])
            places[i]->InitializeHero(team[i], GameRewardParsing::GetHeroExperienceGained(heroRewards, *team[i]),
                                      futureLevel, false);
        else
            places[i]->InitializeEmpty();
    }
    if (!grid) return;
    Engine::Transform* parent = grid->transform().parent();
    const auto parentRect = parent ? Engine::RectTransform::Of(parent->gameObject()) : nullptr;
    const float cell = CellWidth(parentRect ? parentRect->size().x : screenWidth);
    grid->SetUpGrid(3, cell, kCellHeight);
    auto rect = Engine::RectTransform::Of(grid->gameObject());
    // Moves the grid left by half of its three-cell row: a cell of 163 gives x = -244.5, while y
    // is kept.
    rect->SetAnchoredPosition(Engine::Vector2(-1.5f * cell, rect->anchoredPosition().y));
    grid->Reposition();
}

}  // namespace Kelvo
