#pragma once
#include <stdexcept>
#include <string>

#include "framework/config/ConfigurationBase.h"
#include "game/model/items/Item.h"

namespace Kelvo {

/// An item over a table of `TRow` rows, one row per item level in level order.
template <class TRow>
class ItemOf : public Item {
public:
    using Table = Tarnwick::Core::ConfigurationBaseOf<TRow>;

    const Engine::Ref<Table>& configs() const { return m_Configs; }

protected:
    using Item::Item;

    /// Stores the item's table. Throws `std::invalid_argument` for a missing table or one of other rows, so that a
    /// hero whose row names no such table is left out instead of holding an item without levels.
    void SetConfigs(const Engine::Ref<Tarnwick::Core::ConfigurationBase>& configs) {
        m_Configs = configs.As<Table>();
        if (!m_Configs) throw std::invalid_argument("Item " + id() + " has no table of its rows");
    }

    const TRow& Row(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= m_Configs->rows.size())
            throw std::out_of_range("Item " + id() + " has no row " + std::to_string(index));
        return *m_Configs->rows[static_cast<size_t>(index)];
    }
    const TRow& currentRow() const { return Row(boughtIndex()); }
    const TRow& nextRow() const { return Row(nextIndex()); }

    int32_t rowCount() const override { return static_cast<int32_t>(m_Configs->rows.size()); }
    const IItemRow& ItemRow(int32_t index) const override { return Row(index); }

private:
    Engine::Ref<Table> m_Configs;
};

}  // namespace Kelvo
