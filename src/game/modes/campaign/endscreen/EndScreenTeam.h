#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIGrid;
}

namespace Kelvo {

class GameReward;
class Hero;
class HeroExperienceRewardGUI;
class PlayerDetailManager;

/// The three hero places of a mission's end screen: the leader and the wingmen, each with the experience it gained
/// among the rewards and the player's level after them, laid out in one row across the screen's width.
class EndScreenTeam {
public:
    static constexpr float kCellHeight = 412;
    using Team = std::array<Engine::Ref<Hero>, 3>;

    /// The width of one place when the row's parent is `parentWidth` wide: the row fills a phone's width at least.
    static float CellWidth(float parentWidth);
    /// Fills the places (an empty one for a missing hero) and, with a grid, lays them out under its parent, or
    /// across `screenWidth` when the parent is no rect.
    static void Show(const std::vector<Engine::Ref<HeroExperienceRewardGUI>>& places, const Team& team,
                     const std::vector<Engine::Ref<GameReward>>& rewards, PlayerDetailManager* playerDetails,
                     Tarnwick::Core::GUIGrid* grid, float screenWidth);
};

}  // namespace Kelvo
