#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/gui/tools/VisualizedEaseCurve.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {

/// A development dialog that plots every ease of the tweening library at once, in a grid of live plots.
class DialogToVisualizeEaseCurves : public GUIDialog {
public:
    static void Describe(Engine::Type<DialogToVisualizeEaseCurves>& type) {
        type.Name("Tarnwick::Core::DialogToVisualizeEaseCurves")
            .Base<GUIDialog>()
            .Field("close", &DialogToVisualizeEaseCurves::m_Close)
            .Field("prefab", &DialogToVisualizeEaseCurves::m_Prefab);
    }

    /// Where the cell of a placed curve sits: the first alone above, the rest in six rows.
    static Engine::Vector2 GetPosition(int index);
    /// The three eases that are not curves: the unset value and the two internal ones.
    static bool IsPlotted(Engine::Ease ease);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();
    void PlaceCurve(Engine::Ease easing, int index, int count);
    Engine::Ref<VisualizedEaseCurve> GetCurve();

    Engine::Ref<Engine::Button> m_Close;
    Engine::Ref<VisualizedEaseCurve> m_Prefab;
};

}  // namespace Tarnwick::Core
