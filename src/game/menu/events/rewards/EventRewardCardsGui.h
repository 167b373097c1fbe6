#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class GameReward;
class RewardCardGui;

/// A row of reward cards rented from the menu's pool; the object's layout group places them.
class EventRewardCardsGui : public Engine::Component {
public:
    static void Describe(Engine::Type<EventRewardCardsGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) { m_Pool = std::move(pool.value); }

    void Show(const std::vector<Engine::Ref<GameReward>>& rewards);
    /// Gives every card back.
    void Clear();
    size_t shownCards() const { return m_Cards.size(); }

private:
    void OnDisable() override { Clear(); }

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<RewardCardGui>> m_Cards;
};

}  // namespace Kelvo
