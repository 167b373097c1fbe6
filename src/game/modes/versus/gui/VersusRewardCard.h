#pragma once
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// The one reward card a versus window shows in a place of its own: rented from the GUI pool when first needed,
/// centred in that place at its own size, and given back when the window lets it go.
class VersusRewardCard {
public:
    /// Rents the card into `parent` unless it is there already; false when the pool has none.
    bool Rent(Tarnwick::Core::GuiPool* pool, Engine::Transform* parent);
    /// Draws the reward on the card, when there is one.
    void Show(const Engine::Ref<GameReward>& reward);
    void Return(Tarnwick::Core::GuiPool* pool);
    const Engine::Ref<RewardCardGui>& card() const { return m_Card; }

private:
    Engine::Ref<RewardCardGui> m_Card;
};

}  // namespace Kelvo
