#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameModesScreen;
class GameReward;

/// A screen of reward cards in a pooled grid, big animated ones or small ones, that returns to the hub when closed.
/// Its caller fills the list and lays the grid with one of the two card factories.
class CardScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<CardScreen>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// A cell of a small card and of a big one.
    static Engine::Vector2 SMALL_CARD_SIZE() { return {135, 230}; }
    static Engine::Vector2 BIG_CARD_SIZE() { return {286, 450}; }

    /// The cards to show.
    std::vector<Engine::Ref<GameReward>>& rewards() { return m_Rewards; }
    /// Lays the grid out with the big cards or the small ones.
    void ShowCards(bool small);
    void CreateRewards() {}

    Engine::Ref<Engine::GameObject> GetBigItem(int index);
    void FreeBigItem(const Engine::Ref<Engine::GameObject>& item);
    Engine::Ref<Engine::GameObject> GetSmallItem(int index);
    void FreeSmallItem(const Engine::Ref<Engine::GameObject>& item);

    bool showAllCards = false;
    bool showSmallCards = false;

protected:
    void FirstInitialize() override;
    void Initialize() override { GUIScreen::Initialize(); }
    void OnBack() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const Engine::Ref<GameReward>* RewardAt(int index) const;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

}  // namespace Kelvo
