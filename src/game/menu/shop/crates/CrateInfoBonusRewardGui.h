#pragma once
#include <cstdint>
#include <vector>

#include "game/menu/shop/crates/CrateBonusGui.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;

/// The crate info dialog's bonus panel: besides the shared bonus look, how many more crates the bonus needs and the
/// heroes it may grant cards of, each with the cards it gives, in a pooled grid under its caption. The grid's view
/// is as wide as its rows of heroes, so that a short row stands in the middle.
class CrateInfoBonusRewardGui : public CrateBonusGui {
public:
    static constexpr float kCardWidth = 142;
    static void Describe(Engine::Type<CrateInfoBonusRewardGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) { m_Pool = std::move(pool.value); }

    void Initialize(const CrateData& crate);
    void BeforeHide();
    /// Cards in a row of a list `width` wide, at least one, so that a narrow list still lays its heroes out.
    static int32_t CardsPerRow(float width);

private:
    void OnDisable() override { BeforeHide(); }
    void FillHeroes();
    /// Narrows the grid's view to the cards of its widest row of `count` heroes.
    void FitView(int32_t count);
    Engine::Ref<Engine::GameObject> GetHero(int index);
    void FreeHero(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Text> m_Hint;
    Engine::Ref<Engine::RectTransform> m_ScrollContent;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    int32_t m_BonusAmount = 0;
};

}  // namespace Kelvo
