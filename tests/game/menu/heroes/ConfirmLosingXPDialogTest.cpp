/*
 * Tests the dialog that asks before experience is lost: the amount it shows, the answer each
 * button gives, and that it hides afterwards. Each case shows the dialog with a recording
 * callback, lets it settle, presses a button twice and compares the recorded answers.
 */
#include "game/menu/heroes/level/ConfirmLosingXPDialog.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/dialogs/MenuDialogFixture.h"

namespace KelvoTests {

class ConfirmLosingXPDialogTest : public MenuDialogTest {
protected:
    void SetUp() override {
        MenuDialogTest::SetUp();
        dialog = Window<Kelvo::ConfirmLosingXPDialog>("ConfirmLosingXPDialog");
        ASSERT_TRUE(dialog);
    }
    void Press(const std::string& path) {
        // Raises the click event directly, so the second press reaches the dialog's handler
        // whatever the fade is doing.
        dialog->gameObject().transform().Find(path)->gameObject().GetComponent<Engine::Button>()->onClick.Raise();
    }
    std::function<void(bool)> Record() {
        // The callback captures the fixture, so it must not be called after the test has ended.
        return [this](bool answer) { answers.push_back(answer); };
    }

    Engine::Ref<Kelvo::ConfirmLosingXPDialog> dialog;
    std::vector<bool> answers;
};

TEST_F(ConfirmLosingXPDialogTest, EachButtonAnswersOnceAShowAndHidesTheDialog) {
    const struct {
        const char* button;
        bool answer;
    } cases[] = {{"Look/Frame/Buttons/Use", true}, {"Look/Frame/Close", false}};
    for (const auto& c : cases) {
        // The same dialog serves both cases, so earlier answers are dropped first.
        answers.clear();
        dialog->ShowDialog(1500, Record());
        Settle();
        ASSERT_TRUE(Shown("ConfirmLosingXPDialog")) << c.button;
        // The whole amount, with no group separator.
        const auto body =
            dialog->gameObject().transform().Find("Look/Frame/Body")->gameObject().GetComponent<Engine::Text>();
        EXPECT_NE(body->text().find("1500"), std::string::npos) << body->text();
        Press(c.button);
        // A second press while the dialog fades out must not feed the nanobots again.
        Press(c.button);
        Settle();
        // Comparing the whole list catches a missing answer as well as a doubled one.
        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.button;
        EXPECT_FALSE(Shown("ConfirmLosingXPDialog")) << c.button;
    }
}

}  // namespace KelvoTests
