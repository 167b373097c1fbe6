/*
 * Checks a dialog that plots easing curves as rows of dots, from the single plot up to the whole
 * grid. GetPosition gives the place of each cell, VisualizeTweenEaseCurve drops dots while a tween
 * runs, and the dialog copies one template cell per ease. Tweens and the real-time source are
 * global, so the fixture resets both around each test and ties real time to the frames. The last
 * test reads the same dialog from its prefab and checks that its references are filled.
 */
#include "engine/scene/SceneFile.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/tools/DialogToVisualizeEaseCurves.h"

namespace Engine {
using Tarnwick::Core::DialogToVisualizeEaseCurves;
using Tarnwick::Core::VisualizedEaseCurve;
using Tarnwick::Core::VisualizeTweenEaseCurve;

/// Runs the dialog's every-time initialisation by hand.
class EaseDialogProbe : public DialogToVisualizeEaseCurves {
public:
    // Names the base type, so the probe is known to the type system as a
    // DialogToVisualizeEaseCurves.
    static void Describe(Type<EaseDialogProbe>& type) {
        type.Name("Engine::EaseDialogProbe").Base<DialogToVisualizeEaseCurves>();
    }
    void RunInitialize() { Initialize(); }
};

class EaseCurvesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Tweens::KillAll();
        // Real time runs with the frames.
        Time::SetRealTimeSource([] { return Time::unscaledTime(); });
    }
    void TearDown() override {
        Tweens::KillAll();
        // An empty source takes out the one installed by SetUp.
        Time::SetRealTimeSource({});
        UiTest::TearDown();
    }
};

TEST_F(EaseCurvesTest, CellsFillAGridBelowTheFirstCurve) {
    struct Case {
        int index;
        Vector2 position;
    };
    // Index 0 stands alone on top. The others fill columns of six, 160 apart both ways, and from
    // index 19 on x gets 60 more. For 34: 33 / 6 gives column 5 and row 3, so x = -480 + 5 * 160 +
    // 60 = 380 and y = 480 - 3 * 160 = 0.
    for (const Case& c : {Case{0, {-50, 640}}, Case{1, {-480, 480}}, Case{6, {-480, -320}}, Case{7, {-320, 480}},
                          Case{19, {60, 480}}, Case{34, {380, 0}}})
        EXPECT_TRUE(Near(DialogToVisualizeEaseCurves::GetPosition(c.index), c.position)) << c.index;
}

TEST_F(EaseCurvesTest, LinearPlotDrawsTheDiagonalAndBackOvershoots) {
    for (Ease ease : {Ease::Linear, Ease::OutBack}) {
        Ref<RectTransform> plot = Box("Plot", {10, 10});
        Ref<VisualizeTweenEaseCurve> curve = plot->gameObject().AddComponent<VisualizeTweenEaseCurve>();
        curve->Simulate(ease, {0, 1, 1, 1});
        Frames(1);
        EXPECT_EQ(plot->gameObject().name(), EaseName(ease));
        // The plot takes its own size of 100x100 whatever the box had, so dot positions read as
        // percentages.
        EXPECT_TRUE(Near(plot->sizeDelta(), {100, 100}));
        // 110 frames of 0.02 s are 2.2 s. At 1 unit a frame the 100 units of the time axis take 2
        // s, which leaves ten frames to spare.
        Frames(110, 0.02f);
        // Must stop the test on failure, because front() below needs at least one dot.
        ASSERT_GE(curve->dots().size(), 39u);
        float highest = 0;
        for (const Ref<Image>& dot : curve->dots()) {
            const Vector2 at = dot->rectTransform().anchoredPosition();
            // The tween takes its first step in the frame that starts it, one frame (1 unit) ahead of the clock.
            if (ease == Ease::Linear) EXPECT_NEAR(at.x, at.y, 1.01f);
            highest = std::max(highest, at.y);
        }
        // One line checks both eases: OutBack has to rise above the end value, and Linear must
        // not.
        EXPECT_EQ(highest > 100.5f, ease == Ease::OutBack);
        EXPECT_EQ(curve->dots().front()->gameObject().name(), "Dot 1");
        Destroy(plot->gameObject());
        DestroyPending();
    }
}

TEST_F(EaseCurvesTest, DialogPlacesThirtyFiveColouredCurves) {
    Ref<RectTransform> dialog = Box("EaseDialog", {1080, 1920});
    Ref<RectTransform> cell = Box("Cell", {150, 150}, &dialog->gameObject());
    Ref<RectTransform> plot = Box("Plot", {100, 100}, &cell->gameObject());
    plot->gameObject().AddComponent<VisualizeTweenEaseCurve>();
    Box("Caption", {150, 40}, &cell->gameObject())->gameObject().AddComponent<Text>();
    Ref<VisualizedEaseCurve> prefab = cell->gameObject().AddComponent<VisualizedEaseCurve>();
    // The references a prefab would carry are written by hand through the type's field table. The
    // cast is unchecked, so the Ref type has to match the declared field exactly.
    auto& fields = TypeOf<VisualizedEaseCurve>().fields;
    for (const FieldInfo& field : fields) {
        if (field.name == "curve")
            *static_cast<Ref<VisualizeTweenEaseCurve>*>(field.At(prefab.get())) =
                plot->gameObject().GetComponent<VisualizeTweenEaseCurve>();
        if (field.name == "text")
            *static_cast<Ref<Text>*>(field.At(prefab.get())) =
                cell->transform().GetChild(1).gameObject().GetComponent<Text>();
    }
    Ref<EaseDialogProbe> probe = dialog->gameObject().AddComponent<EaseDialogProbe>();
    // The field is declared by the base dialog, so it is looked up there and not on the probe's
    // type.
    for (const FieldInfo& field : TypeOf<DialogToVisualizeEaseCurves>().fields)
        if (field.name == "prefab") *static_cast<Ref<VisualizedEaseCurve>*>(field.At(probe.get())) = prefab;
    probe->RunInitialize();
    // The template only serves to be copied and is hidden; the copies are active, as the last
    // check shows.
    EXPECT_FALSE(cell->gameObject().activeSelf());
    ASSERT_EQ(dialog->transform().childCount(), 36u);  // the template and 35 copies
    auto copy = [&](int index) {
        // Child 0 is the template, so the copy for index i is child i + 1.
        return dialog->transform()
            .GetChild(static_cast<size_t>(index + 1))
            .gameObject()
            .GetComponent<VisualizedEaseCurve>();
    };
    EXPECT_EQ(copy(0)->text()->text(), "Linear");
    EXPECT_TRUE(Near(copy(0)->GetComponent<RectTransform>()->anchoredPosition(), {-50, 640}));
    EXPECT_TRUE(Near(copy(19)->GetComponent<RectTransform>()->anchoredPosition(), {60, 480}));
    const Color red = copy(0)->text()->color(), cyan = copy(18)->text()->color(), last = copy(34)->text()->color();
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g + red.b, 0.2f);
    EXPECT_LT(cyan.r, 0.1f);
    // With channels of at most 1, a sum above 1.8 needs both green and blue above 0.8.
    EXPECT_GT(cyan.g + cyan.b, 1.8f);
    EXPECT_GT(last.r, 0.9f);  // between yellow and orange
    EXPECT_GT(last.g, 0.4f);
    // A copy that kept the template's reference would draw its dots into the template's plot.
    EXPECT_NE(copy(34)->curve().get(), prefab->curve().get());  // each copy plots on its own
    EXPECT_TRUE(copy(34)->gameObject().activeSelf());
}

}  // namespace Engine

namespace Engine {

TEST_F(EaseCurvesTest, DialogPrefabReadsWithItsCloseButtonAndTemplate) {
    Ref<GameObject> dialog = SceneFile::Prefab("prefabs/gui/widgets/ease_curves");
    ASSERT_TRUE(dialog) << (errors.empty() ? "" : errors.front());
    Ref<VisualizedEaseCurve> cell = dialog->GetComponentInChildren<VisualizedEaseCurve>(true);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->curve());
    EXPECT_TRUE(cell->text());
    // This fixture's TearDown leaves loaded prefabs alone, so the test drops them itself.
    SceneFile::ForgetPrefabs();
}

}  // namespace Engine
