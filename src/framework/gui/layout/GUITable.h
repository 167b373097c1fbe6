#pragma once
#include "framework/gui/layout/GUIFastLayout.h"

namespace Tarnwick::Core {

/// Places the children in a table whose columns are as wide and rows as tall as their largest child, each child
/// centred in its cell; the rows go down from the container's top edge, or up from it.
class GUITable : public GUIFastLayout {
public:
    enum class Direction : int { Down = 0, Up = 1 };

    static void Describe(Engine::Type<GUITable>& type) {
        type.Name("Tarnwick::Core::GUITable")
            .Base<GUIFastLayout>()
            .Field("direction", &GUITable::m_Direction)
            .Field("columns", &GUITable::m_Columns)
            .Field("padding", &GUITable::m_Padding);
    }

    Direction direction() const { return m_Direction; }
    int columns() const { return m_Columns; }
    void SetUp(Direction direction, int columns, Engine::Vector2 padding) {
        m_Direction = direction;
        m_Columns = columns;
        m_Padding = padding;
    }

protected:
    void RepositionItems(const std::vector<Engine::Ref<Engine::RectTransform>>& items) override;

private:
    Direction m_Direction = Direction::Down;
    int m_Columns = 0;
    Engine::Vector2 m_Padding{0, 0};
};

void Describe(Engine::EnumType<GUITable::Direction>& type);

}  // namespace Tarnwick::Core
