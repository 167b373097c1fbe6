#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;

/// Every reward of a task or an objective, each on a card rented from the pool into a pooled grid; the cards go
/// back to the pool as they leave the view or the strip is emptied.
class RewardStrip {
public:
    /// The grid and pool to use; `cardScale` fits the pool's cards to a grid smaller than their own size.
    void Bind(Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
              float cardScale = 1);
    /// Shows `rewards`, in place of what the strip showed.
    void Fill(std::vector<Engine::Ref<GameReward>> rewards);
    /// Returns every card to the pool.
    void Empty();
    std::size_t size() const { return m_Rewards.size(); }
    const Engine::Ref<Tarnwick::Core::GUIPooledGrid>& grid() const { return m_Grid; }

private:
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    float m_CardScale = 1;
};

}  // namespace Kelvo
