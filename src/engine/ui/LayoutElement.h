/*
 * Holds fixed answers to the size questions of the layout passes. The setters store a value and
 * mark the rectangle, the next pass reads it back through the `ILayoutElement` getters, and layout
 * groups look at `ignoreLayout` when they gather their children.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

/// Overrides the sizes an object asks of a layout group; a value below 0 leaves the other components' word.
/// `ignoreLayout` takes the object out of its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    static void Describe(Type<LayoutElement>& type) {
        type.Name("Engine::LayoutElement")
            .Base<Component>()
            .Field("ignoreLayout", &LayoutElement::m_IgnoreLayout)
            .Field("minWidth", &LayoutElement::m_MinWidth)
            .Field("minHeight", &LayoutElement::m_MinHeight)
            .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
            .Field("preferredHeight", &LayoutElement::m_PreferredHeight)
            .Field("flexibleWidth", &LayoutElement::m_FlexibleWidth)
            .Field("flexibleHeight", &LayoutElement::m_FlexibleHeight)
            .Field("layoutPriority", &LayoutElement::m_Priority);
    }

    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool on);
    void SetMinSize(int axis, float size);
    void SetPreferredSize(int axis, float size);
    void SetFlexibleSize(int axis, float size);

    float minSize(int axis) const override { return axis == 0 ? m_MinWidth : m_MinHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? m_PreferredWidth : m_PreferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? m_FlexibleWidth : m_FlexibleHeight; }
    int layoutPriority() const override { return m_Priority; }

protected:
    void OnEnable() override { SetDirty(); }
    // Both switches mark a rebuild because a disabled element is skipped when sizes are gathered,
    // and its `ignoreLayout` stops counting too.
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool m_IgnoreLayout = false;
    // -1 is below 0 and so says nothing; 0 is a real answer and can win.
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
    // One above the interface's default of 0: a preferred width of 50 here beats 200 from a
    // component that keeps that default.
    int m_Priority = 1;
};

}  // namespace Engine
