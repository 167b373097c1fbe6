/*
 * Declares the list whose caller gives a count, a getter, a release callback and a size for each
 * entry. The layout settings are read while sizes are computed, and the two hooks below feed the
 * base class's visibility passes.
 */
#pragma once
#include "framework/gui/scroll/GUIPooledLayout.h"

namespace Tarnwick::Core {

/// A pooled list of entries of their own sizes, one below (or beside) the other, each centred across the list.
class GUIPooledTable : public GUIPooledLayout {
public:
    enum class Direction : int { Down = 0, Right = 1 };
    using ItemSize = std::function<Engine::Vector2(int index)>;

    static void Describe(Engine::Type<GUIPooledTable>& type) {
        type.Name("Tarnwick::Core::GUIPooledTable")
            .Base<GUIPooledLayout>()
            .Field("centerPivot", &GUIPooledTable::m_CenterPivot)
            .Field("direction", &GUIPooledTable::m_Direction)
            .Field("itemPadding", &GUIPooledTable::m_ItemPadding)
            .Field("tablePadding", &GUIPooledTable::m_TablePadding);
    }

    // Empties the list first, so it can be called again to refill it. The size callback runs once
    // per entry, for all entries and not just the visible ones; without one, each size is zero.
    void Initialize(int count, PooledItem getter, FreeItem freer, ItemSize getSize);
    void MakeEmpty() override;
    /// The entry's leading edge: (0, top) going down, (left, 0) going right.
    Engine::Vector2 GetPosition(int index) const { return m_ItemsPositions.at(static_cast<size_t>(index)); }

    bool centerPivot() const { return m_CenterPivot; }
    Direction direction() const { return m_Direction; }
    Engine::Vector2 itemPadding() const { return m_ItemPadding; }
    Engine::Vector2 tablePadding() const { return m_TablePadding; }
    // Only stores the settings, without a new layout. Call it before Initialize: positions are
    // computed there, while the direction is read again each time an entry is placed.
    void SetUp(Direction direction, Engine::Vector2 itemPadding, Engine::Vector2 tablePadding) {
        m_Direction = direction;
        m_ItemPadding = itemPadding;
        m_TablePadding = tablePadding;
    }

protected:
    void InitializeSizes() override;
    void SetItemSizeAndPosition(Engine::RectTransform& item, int index) override;

private:
    bool down() const { return m_Direction == Direction::Down; }

    bool m_CenterPivot = false;
    Direction m_Direction = Direction::Down;
    Engine::Vector2 m_ItemPadding{0, 0};
    Engine::Vector2 m_TablePadding{0, 0};
    // Both lists are filled together in index order, one element per entry, and a lookup outside
    // them throws.
    std::vector<Engine::Vector2> m_ItemsSizes;
    std::vector<Engine::Vector2> m_ItemsPositions;
    ItemSize m_GetSize;
};

void Describe(Engine::EnumType<GUIPooledTable::Direction>& type);

}  // namespace Tarnwick::Core
