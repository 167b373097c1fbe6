#include "engine/ui/UiFixture.h"
#include "framework/gui/widgets/ImageFillAngleEnds.h"

namespace Engine {
using Tarnwick::Core::ImageFillAngleEnds;

/// Lets the test read the triangles the slanted fill makes.
class SlantProbe : public ImageFillAngleEnds {
public:
    static void Describe(Type<SlantProbe>& type) { type.Name("Engine::SlantProbe").Base<ImageFillAngleEnds>(); }
    std::vector<Vector2> Corners() {
        UiMesh mesh;
        PopulateMesh(mesh);
        std::vector<Vector2> corners;
        for (const UiMesh::Corner& corner : mesh.corners()) corners.push_back(corner.position);
        return corners;
    }
};

/// A plain-colour bar of 200x20 centred on its pivot: x from -100 to 100, y from -10 to 10.
class ImageFillAngleEndsTest : public UiTest {
protected:
    Ref<SlantProbe> Bar(FillMethod method, float amount, float slant, int origin = 0) {
        Ref<SlantProbe> bar = Box("Bar", {200, 20})->gameObject().AddComponent<SlantProbe>();
        bar->SetType(ImageType::Filled);
        bar->SetFillMethod(method);
        bar->SetFillAmount(amount);
        bar->SetFillOrigin(origin);
        bar->SetSlant(slant);
        return bar;
    }
};

TEST_F(ImageFillAngleEndsTest, SlantedQuadCorners) {
    struct Case {
        FillMethod method;
        float amount, slant;
        int origin;
        std::vector<Vector2> corners;  // lower-left, upper-left, upper-right, lower-right; two triangles
    };
    auto quad = [](Vector2 a, Vector2 b, Vector2 c, Vector2 d) { return std::vector<Vector2>{a, b, c, c, d, a}; };
    const Case cases[] = {
        // No slant: a plain rectangular fill of half the bar.
        {FillMethod::Horizontal, 0.5f, 0, 0, quad({-100, -10}, {-100, 10}, {0, 10}, {0, -10})},
        // Full and slanted: a parallelogram touching the lower-left and upper-right corners.
        {FillMethod::Horizontal, 1, 0.1f, 0, quad({-100, -10}, {-80, 10}, {100, 10}, {80, -10})},
        {FillMethod::Horizontal, 1, -0.1f, 0, quad({-80, -10}, {-100, 10}, {80, 10}, {100, -10})},
        // From the right, half: the top segment is the rightmost and ends at the right edge.
        {FillMethod::Horizontal, 0.5f, 0.1f, 1, quad({-10, -10}, {10, 10}, {100, 10}, {80, -10})},
        // Vertical: the right segment lies higher.
        {FillMethod::Vertical, 1, 0.5f, 0, quad({-100, -10}, {-100, 0}, {100, 10}, {100, 0})},
    };
    for (const Case& c : cases) {
        const std::vector<Vector2> corners = Bar(c.method, c.amount, c.slant, c.origin)->Corners();
        ASSERT_EQ(corners.size(), 6u);
        for (size_t i = 0; i < corners.size(); ++i)
            EXPECT_TRUE(Near(corners[i], c.corners[i])) << "corner " << i << " slant " << c.slant;
    }
}

TEST_F(ImageFillAngleEndsTest, TinyFillsDrawNothingAndOtherFillsDrawAsUsual) {
    EXPECT_TRUE(Bar(FillMethod::Horizontal, 0.0009f, 0.1f)->Corners().empty());
    EXPECT_EQ(Bar(FillMethod::Horizontal, 0.001f, 0.1f)->Corners().size(), 6u);
    Ref<SlantProbe> radial = Bar(FillMethod::Radial360, 0.25f, 0.1f);
    Ref<SlantProbe> plain = Bar(FillMethod::Horizontal, 0.5f, 0.1f);
    plain->SetSlant(0.1f, false);
    const std::vector<Vector2> usual = plain->Corners();
    ASSERT_FALSE(usual.empty());
    EXPECT_NEAR(usual[0].x, -100, 1e-3);  // the image's own square-ended fill
    EXPECT_FALSE(radial->Corners().empty());
}

}  // namespace Engine
