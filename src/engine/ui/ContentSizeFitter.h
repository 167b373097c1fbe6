/*
 * Declares a component that fits its own rectangle to its content, with a separate mode for each
 * axis. Both modes start as Unconstrained, so a new fitter changes nothing until one is set.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
void Describe(EnumType<FitMode>& type);

/// Sizes its own rectangle to what its content asks: a layout group's totals or a text's size.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type) {
        type.Name("Engine::ContentSizeFitter")
            .Base<Component>()
            .Field("horizontalFit", &ContentSizeFitter::m_HorizontalFit)
            .Field("verticalFit", &ContentSizeFitter::m_VerticalFit);
    }

    // Axis 0 is horizontal; any other value reads the vertical mode, the same split that SetFit
    // uses.
    FitMode fit(int axis) const { return axis == 0 ? m_HorizontalFit : m_VerticalFit; }
    void SetFit(int axis, FitMode mode);

    void SetLayout(int axis) override;
    bool controlsSelf() const override { return true; }

protected:
    void OnEnable() override { SetDirty(); }

private:
    void SetDirty();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
