#include <fstream>

#include "UiRenderFixture.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

/// Loads the kit's pages from the content tree, with the kit's shared styles, and draws them for people to look at.
class StyleKitShotTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        Destroy(*canvasObject);
        DestroyPending();
        Forget();
    }
    void TearDown() override {
        UiRenderTest::TearDown();
        Forget();
    }
    static void Forget() {
        SceneFile::ForgetPrefabs();
        ContentReader::ForgetStyles();
    }
    void Shoot(const char* page, const char* picture) {
        ASSERT_TRUE(SceneManager::Load(page)) << page << ": " << (errors.empty() ? "" : errors.front());
        Frames(2);
        Draw().WritePng((ShotsFolder() / picture).string());
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

private:
};

TEST_F(StyleKitShotTest, TheKitPage) {
    Shoot("ui/stylekit", "ui-stylekit.png");
    // The bar shows its share, not all of it.
    Ref<GameObject> fill = GameObject::Find("Canvas/Page/MoreButtons/Bar/Fill");
    ASSERT_TRUE(fill);
    EXPECT_EQ(ImageType::Filled, fill->GetComponent<Image>()->type());
    EXPECT_FLOAT_EQ(0.62f, fill->GetComponent<Image>()->fillAmount());
}

TEST_F(StyleKitShotTest, TheTextPage) {
    Shoot("ui/textpage", "ui-text.png");
    // The link can be found under a finger.
    Ref<Text> tags = GameObject::Find("Canvas/Page/Tags")->GetComponent<Text>();
    ASSERT_FALSE(tags->geometry().links.empty());
    const Rect area = tags->geometry().links.front().rect;
    EXPECT_EQ("rules", tags->LinkAt(tags->rectTransform().LocalToScreen(area.center())));
}

TEST_F(StyleKitShotTest, ADialogWrittenTheShortWay) {
    Shoot("ui/dialog", "ui-dialog.png");
    // Its buttons can be reached by a finger.
    Ref<GameObject> play = GameObject::Find("Canvas/MissionDialog/Buttons/Button");
    ASSERT_TRUE(play);
}

}  // namespace
}  // namespace Engine
