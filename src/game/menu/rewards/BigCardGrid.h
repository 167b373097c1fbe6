#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BigCardReward;
class GameReward;

/// The big reward cards of a pooled grid, as the dialogs that reveal rewards use them: a short list shares a row so
/// it stands centred, each card in view is rented from the pool and given back when it leaves, and the cards in view
/// are listed in the order of their rewards for a reveal.
struct BigCardGrid {
    using RentCard = std::function<Engine::Ref<Engine::GameObject>(int index)>;
    using FreeCard = std::function<void(const Engine::Ref<Engine::GameObject>& item)>;

    /// `fallbackWidth` stands for the row's width before the grid's first layout has given it one.
    static void ShareRow(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow, float fallbackWidth = 0);
    /// Lays `count` cards out, rows of `cardsPerRow` at most, a short list sharing its row; the grid rents each card
    /// in view by `rent` and hands it to `free` as it leaves.
    static void Lay(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow, RentCard rent, FreeCard free);
    /// Lays a fixed list of rewards out as cards from `pool`, emptying the grid first.
    static void LayRewards(Tarnwick::Core::GUIPooledGrid& grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                           std::vector<Engine::Ref<GameReward>> rewards, int cardsPerRow, bool showBottomHeroProgress,
                           float fallbackWidth = 0);
    /// None when the pool has no card left.
    static Engine::Ref<Engine::GameObject> Rent(Tarnwick::Core::GuiPool& pool, Tarnwick::Core::GUIPooledGrid& grid,
                                                const Engine::Ref<GameReward>& reward,
                                                bool showBottomHeroProgress = true);
    static void Free(Tarnwick::Core::GuiPool* pool, const Engine::Ref<Engine::GameObject>& item);
    static std::vector<std::pair<int, Engine::Ref<BigCardReward>>> LiveCards(const Tarnwick::Core::GUIPooledGrid* grid);
    /// Fills the cards in view again from their rewards, once a hero they show has been unlocked or evolved.
    static void Refill(const Tarnwick::Core::GUIPooledGrid* grid, const std::vector<Engine::Ref<GameReward>>& rewards);

    /// When a reveal's last card starts to drop, and when the last drop ends, in seconds from its start.
    struct Reveal {
        float lastStart = 0;
        float end = 0;
    };
    /// Starts the drop of the cards in their order, `staggerFrames` frames of `frame` seconds apart.
    static Reveal Animate(const std::vector<std::pair<int, Engine::Ref<BigCardReward>>>& cards, float frame,
                          int staggerFrames);
    /// A card's drop of `frame`-second steps after a delay; gives how long it lasts.
    using Drop = std::function<float(float frame, float delay)>;
    /// The same for cards of any kind, given by their drops in order.
    static Reveal Animate(const std::vector<Drop>& drops, float frame, int staggerFrames);
};

}  // namespace Kelvo
