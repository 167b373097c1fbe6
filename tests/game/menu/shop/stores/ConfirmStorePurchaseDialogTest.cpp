/*
 * Checks that every question the purchase dialog asks gets an answer, and how wide it draws a
 * currency picture. ShowConfirmation returns a task that stays open until it is answered. A newer
 * question or hiding the dialog settles the open one with no, so a waiting caller is never left
 * hanging.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tasks/FrameDriver.h"
#include "game/menu/shop/stores/ConfirmStorePurchaseDialog.h"

namespace ShopTests {

using Kelvo::ConfirmStorePurchaseDialog;
using Kelvo::RewardType;

class ConfirmStorePurchaseDialogTest : public Engine::FrameDriver {
protected:
    void TearDown() override {
        // The dialog goes while the frame driver is still set up, before the base class tears it
        // down.
        Engine::DestroyImmediate(dialog->gameObject());
        FrameDriver::TearDown();
    }

    Engine::Ref<ConfirmStorePurchaseDialog> dialog =
        Engine::GameObject::Create("Confirm")->AddComponent<ConfirmStorePurchaseDialog>();
};

TEST_F(ConfirmStorePurchaseDialogTest, ANewQuestionAnswersTheOpenOneNoAndHidingAnswersNo) {
    Engine::Task<bool> first = dialog->ShowConfirmation(nullptr, RewardType::Soft, 600);
    Engine::Task<bool> second = dialog->ShowConfirmation(nullptr, RewardType::Hard, 30);
    // A frame is run before the tasks are looked at, so that the answer has had time to arrive.
    RunFrame();
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.IsDone());
    EXPECT_TRUE(dialog->isAsking());
    // The back key hides every dialog: the question still open is answered no.
    dialog->gameObject().SetActive(false);
    RunFrame();
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(dialog->isAsking());
}

// The width is the picture's own width times 55 over its height: 220 x 110 gives 110. A picture of
// height 0 gives 0 instead of a division by zero.
TEST(ConfirmStorePurchaseDialogPriceTest, TheSeasonsTokenKeepsItsPicturesProportionsAtTheIconsHeight) {
    struct Case {
        Engine::Vector2 native;
        float width;
    };
    // 73 x 110 and 75 x 110 come out at 36.5 and 37.5 units wide: halves go to the even neighbour.
    for (const Case& c :
         {Case{{110, 110}, 55}, Case{{220, 110}, 110}, Case{{73, 110}, 36}, Case{{75, 110}, 38}, Case{{64, 0}, 0}})
        EXPECT_EQ(ConfirmStorePurchaseDialog::WidthAtHeight(c.native, 55), c.width) << c.native.x << "x" << c.native.y;
}

}  // namespace ShopTests
