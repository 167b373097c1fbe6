/*
 * Fills a dialog with one plot per ease that IsPlotted accepts. Initialize hides the template and
 * walks the ease values; for each, PlaceCurve copies the template, places and colours the copy by
 * its slot number, and shows it. The close button's listener is added in FirstInitialize and
 * cleared in OnDestroy.
 */
#include "framework/gui/tools/DialogToVisualizeEaseCurves.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "framework/gui/effects/CoreColors.h"
#include "framework/gui/module/GUIModule.h"

namespace Tarnwick::Core {
using Engine::Ease;
using Engine::Ref;

KELVO_REGISTER(DialogToVisualizeEaseCurves);

// Slots after the first fill columns downward, six to a column, and from slot 19 on the columns
// shift 60 further right, which sets them apart as a block. Slot 20 gives a = 19, column 3, row 1,
// so {60, 320}.
Engine::Vector2 DialogToVisualizeEaseCurves::GetPosition(int index) {
    if (index == 0) return {-50, 640};
    const int a = index - 1;
    const int column = a / 6, row = a % 6;
    const float x = static_cast<float>(column * 160 - 480) + (a >= 18 ? 60.0f : 0.0f);
    return {x, static_cast<float>(480 - row * 160)};
}

bool DialogToVisualizeEaseCurves::IsPlotted(Ease ease) {
    return ease != Ease::Unset && ease != Ease::InternalZero && ease != Ease::InternalCustom;
}

void DialogToVisualizeEaseCurves::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_Close) m_Close->onClick.Add(this, &DialogToVisualizeEaseCurves::OnCloseClicked);
}

void DialogToVisualizeEaseCurves::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Ref<GUIDialog>(this));
}

void DialogToVisualizeEaseCurves::Initialize() {
    GUIDialog::Initialize();
    if (!m_Prefab) return;
    m_Prefab->gameObject().SetActive(false);
    const int values = static_cast<int>(Ease::Count);
    int index = 0;
    // The slot advances just for plotted eases, so skipped values leave no hole in the grid.
    for (int value = 0; value < values; ++value)
        if (const Ease ease = static_cast<Ease>(value); IsPlotted(ease)) PlaceCurve(ease, index++, values - 2);
}

void DialogToVisualizeEaseCurves::PlaceCurve(Ease easing, int index, int count) {
    Ref<VisualizedEaseCurve> curve = GetCurve();
    if (!curve) return;
    if (Ref<Engine::RectTransform> rect = curve->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(GetPosition(index));
    const Engine::Color color =
        CoreColors::rainbowGradient().Evaluate(static_cast<float>(index) / static_cast<float>(count));
    curve->Initialize(easing, color);
    // Shown last, once the copy has its place, ease and colour.
    curve->gameObject().SetActive(true);
}

// Dereferences m_Prefab, so it relies on the check at the top of Initialize.
Ref<VisualizedEaseCurve> DialogToVisualizeEaseCurves::GetCurve() {
    Ref<Engine::GameObject> copy = Engine::Instantiate(m_Prefab->gameObject(), &transform());
    copy->transform().SetLocalScale({1, 1, 1});
    return copy->GetComponent<VisualizedEaseCurve>();
}

void DialogToVisualizeEaseCurves::OnDestroy() {
    GUIDialog::OnDestroy();
    if (m_Close) m_Close->onClick.Clear();
}

}  // namespace Tarnwick::Core
