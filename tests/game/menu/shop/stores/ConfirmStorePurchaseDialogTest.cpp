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
        Engine::DestroyImmediate(dialog->gameObject());
        FrameDriver::TearDown();
    }

    Engine::Ref<ConfirmStorePurchaseDialog> dialog =
        Engine::GameObject::Create("Confirm")->AddComponent<ConfirmStorePurchaseDialog>();
};

TEST_F(ConfirmStorePurchaseDialogTest, ANewQuestionAnswersTheOpenOneNoAndHidingAnswersNo) {
    Engine::Task<bool> first = dialog->ShowConfirmation(nullptr, RewardType::Soft, 600);
    Engine::Task<bool> second = dialog->ShowConfirmation(nullptr, RewardType::Hard, 30);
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

}  // namespace ShopTests
