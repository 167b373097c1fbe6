#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/scene/GameObject.h"
#include "game/menu/dialogs/MissionBuffAdDialog.h"

namespace AdsTests {

/// The buff dialog over the advertisement manager, shown without a layout: what its opener hears.
class MissionBuffAdDialogTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        StartAds();
        dialogObject = Engine::GameObject::Create("Buff");
        dialogObject->SetActive(false);
        dialog = dialogObject->AddComponent<MissionBuffAdDialog>();
        dialog->GUIWindow::Construct({}, core->eventAggregator(), {});
        dialog->Construct({ads}, {});
    }
    void TearDown() override {
        Engine::DestroyImmediate(*dialogObject);
        AdsTest::TearDown();
    }
    /// Opens the dialog; every answer it gives lands in `answers`.
    void Open() {
        dialog->ShowDialog([this](int answer) { answers.push_back(answer); }, {});
        dialogObject->SetActive(true);
    }

    Ref<Engine::GameObject> dialogObject;
    Ref<MissionBuffAdDialog> dialog;
    std::vector<int> answers;
};

TEST_F(MissionBuffAdDialogTest, OnlyAPaidBuffAdAnswersWithTheBuffAndOnlyOnce) {
    Open();
    ads->AdClosed.Raise(AdvertisementManager::MissionBuff, false);
    ads->AdClosed.Raise(AdvertisementManager::EnergyRefill, true);
    EXPECT_TRUE(answers.empty()) << "a skipped ad or another placement leaves the choice open";
    const bool allowedBefore = ads->showBuffAd();
    ads->AdClosed.Raise(AdvertisementManager::MissionBuff, true);
    ads->AdClosed.Raise(AdvertisementManager::MissionBuff, true);
    // No buff button was pressed, so the paid ad answers with the plain replay's number; then nothing more.
    EXPECT_EQ(answers, std::vector<int>{MissionBuffAdDialog::kReplay});
    EXPECT_TRUE(allowedBefore);
}

TEST_F(MissionBuffAdDialogTest, ClosingAndTheBackKeyAnswerThatNothingIsToStart) {
    Open();
    dialog->DoBack();
    EXPECT_EQ(answers, std::vector<int>{MissionBuffAdDialog::kClosed});
}

}  // namespace AdsTests
