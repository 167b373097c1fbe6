/*
 * Drives ConfirmDialog through the GUI as a player would: a test shows it with some data, lets the
 * frames run with Settle, presses a button or the back key, and compares the answers its callback
 * recorded. The cases cover the one-button and two-button forms, the error look, questions queued
 * behind one another, and which dialogs DialogCache closes as unimportant. Showing and hiding take
 * frames, so a check made before Settle sees the dialog in mid-change; some tests use just that.
 */
#include "game/menu/dialogs/ConfirmDialog.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/MenuDialogFixture.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/shell/InGameMenu.h"
#include "game/start/events/MissionEndEvents.h"

namespace KelvoTests {

using Kelvo::ConfirmDialog;
using Data = Kelvo::ConfirmDialog::ConfirmData;

// Adds to the menu fixture the dialog from the loaded scene and a list of the answers given. Paths
// passed to the helpers start at the dialog's own object and must exist there, since the lookups
// are not checked.
class ConfirmDialogTest : public MenuDialogTest {
protected:
    void SetUp() override {
        MenuDialogTest::SetUp();
        dialog = Window<ConfirmDialog>("ConfirmDialog");
        ASSERT_TRUE(dialog);
    }
    // The callback appends to the fixture's list, so the list shows how often an answer came and
    // in which order, not only the last one.
    std::function<void(bool)> Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }
    std::string TextOf(const std::string& path) const {
        return dialog->gameObject().transform().Find(path)->gameObject().GetComponent<Engine::Text>()->text();
    }
    // Reads the object's own switch only; a hidden parent does not make this false.
    bool Active(const std::string& path) const {
        return dialog->gameObject().transform().Find(path)->gameObject().activeSelf();
    }
    // Raises the click event directly, so a press reaches the handlers even while the dialog is on
    // its way out.
    void Press(const std::string& path) {
        dialog->gameObject().transform().Find(path)->gameObject().GetComponent<Engine::Button>()->onClick.Raise();
    }

    Engine::Ref<ConfirmDialog> dialog;
    std::vector<bool> answers;
};

TEST_F(ConfirmDialogTest, EachFormAnswersItsButtonsAndTheBackKey) {
    struct Case {
        Engine::Ref<Data> data;
        std::string press;  // a button's path, or "back"
        bool oneButton;
        bool answer;
    };
    const std::string row1 = "Look/Frame/Bottom1", row2 = "Look/Frame/Bottom2";
    // The back key gives the one-button form's only answer, true, but counts as a no, false, in
    // the two-button form.
    std::vector<Case> cases = {
        {Data::CreateOneButtonDialog("T", "M", Record(), "OK", false), row1 + "/Ok", true, true},
        {Data::CreateOneButtonDialog("T", "M", Record(), "OK", true), "back", true, true},
        {Data::CreateTwoButtonsDialog("T", "M", Record(), "YES", "NO", false), row2 + "/Yes", false, true},
        {Data::CreateTwoButtonsDialog("T", "M", Record(), "YES", "NO", false), row2 + "/No", false, false},
        {Data::CreateTwoButtonsDialog("T", "M", Record(), "YES", "NO", true), "back", false, false},
        // An empty no label is the one-button form with the yes label on OK.
        {Data::CreateTwoButtonsDialog("T", "M", Record(), "YES", "", false), "back", true, true},
    };
    // The same dialog object serves each case in turn, so every round also checks that the look
    // and buttons of the round before are switched back.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        dialog->ShowDialog(c.data);
        Settle();
        ASSERT_TRUE(Shown("ConfirmDialog"));
        EXPECT_EQ(Active(row1), c.oneButton);
        EXPECT_EQ(Active(row2), !c.oneButton);
        EXPECT_EQ(Active("Look/Frame/ErrorLook"), c.data->isError);
        EXPECT_EQ(Active("Look/Frame/NormalLook"), !c.data->isError);
        EXPECT_EQ(TextOf("Look/Frame/Title"), "T");
        // The first button's label sits on OK in one form and on Yes in the other; for the empty
        // no label this finds \"YES\" on OK.
        EXPECT_EQ(TextOf(c.oneButton ? row1 + "/Ok/Label" : row2 + "/Yes/Label"), c.data->button1Name);
        // Drops the previous round's answer, so that the comparison below proves exactly one
        // answer for this round.
        answers.clear();
        if (c.press == "back")
            PressBack();
        else
            Press(c.press);
        Settle();
        EXPECT_FALSE(Shown("ConfirmDialog"));
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

TEST_F(ConfirmDialogTest, ASecondPressDuringTheHideAndAnEmptyCallbackAnswerNothingMore) {
    dialog->ShowDialog(Data::CreateOneButtonDialog("T", "M", Record(), "OK", false));
    Settle();
    Press("Look/Frame/Bottom1/Ok");
    // No frame runs between the two presses, so this one meets a dialog that is still hiding and
    // must not add a second true.
    Press("Look/Frame/Bottom1/Ok");
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{true});

    // A null callback is allowed: the press has nothing to call but still has to close the dialog.
    dialog->ShowDialog(Data::CreateOneButtonDialog("T", "M", nullptr, "OK", false));
    Settle();
    Press("Look/Frame/Bottom1/Ok");
    Settle();
    EXPECT_FALSE(Shown("ConfirmDialog"));
}

TEST_F(ConfirmDialogTest, WithoutDataItShowsTheNoDataErrorAndAShowAgainReusesTheLastData) {
    // Goes to the GUI module directly instead of through the dialog's own ShowDialog, so no data
    // has been set; the dialog then makes its own error data with one button.
    gui->ShowDialog(dialog);
    Settle();
    EXPECT_TRUE(Active("Look/Frame/ErrorLook"));
    EXPECT_TRUE(Active("Look/Frame/Bottom1"));
    ASSERT_TRUE(dialog->data());
    EXPECT_EQ(dialog->data()->titleName, localization->module->Localize("ID_NoData"));
    PressBack();
    Settle();

    dialog->SetData(Data::CreateTwoButtonsDialog("Quit", "Sure?", Record(), "QUIT", "CANCEL", false));
    gui->ShowDialog(dialog);
    Settle();
    Press("Look/Frame/Bottom2/No");
    Settle();
    // The data is not set again here. The text and the callback both survive the first answer,
    // which is why No and then Yes record false and then true.
    gui->ShowDialog(dialog);
    Settle();
    EXPECT_EQ(TextOf("Look/Frame/Body"), "Sure?");
    Press("Look/Frame/Bottom2/Yes");
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(ConfirmDialogTest, QuestionsAskedWhileOneIsUpAreEachShownAndAnsweredInTurn) {
    std::vector<std::string> order;
    // The name is copied into each callback because it must outlast this call, while the order
    // list is shared by reference.
    auto answer = [&](std::string name) { return [&order, name](bool) { order.push_back(name); }; };
    dialog->ShowDialog(Data::CreateOneButtonDialog("E", "first", answer("first"), "RETRY", true));
    // Asked before any frame has run, so the first question is still on its way in; the third
    // comes after it has settled. Both have to wait.
    dialog->ShowDialog(Data::CreateOneButtonDialog("E", "second", answer("second"), "RETRY", true));
    Settle();
    dialog->ShowDialog(Data::CreateOneButtonDialog("E", "third", answer("third"), "RETRY", true));
    // The question on screen is not counted: three asked less one shown leaves 2.
    EXPECT_EQ(dialog->queuedCount(), 2u);
    for (const char* expected : {"first", "second", "third"}) {
        SCOPED_TRACE(expected);
        ASSERT_TRUE(Shown("ConfirmDialog"));
        EXPECT_EQ(TextOf("Look/Frame/Body"), expected);
        Press("Look/Frame/Bottom1/Ok");
        // These frames let the answered question hide and the next queued one come up, ready for
        // the next round.
        Settle();
    }
    EXPECT_FALSE(Shown("ConfirmDialog"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ConfirmDialogTest, ClosingTheUnimportantDialogsLeavesTheLevelUpUpAndKeepsAnEmptyEntry) {
    auto holder = Engine::GameObject::Create("Level Up");
    // The level-up dialog stays on an inactive object and gets into the visible list only by the
    // insertion below.
    holder->SetActive(false);
    auto levelUp = holder->AddComponent<Kelvo::PlayerLevelUpDialog>();
    dialog->ShowDialog(Data::CreateTwoButtonsDialog("Q", "plain question", Record(), "YES", "NO", false));
    Settle();
    // The list becomes level-up, question, empty entry. The filter drops the first and keeps the
    // other two in their order, so a caller of the result must expect empty entries.
    gui->visibleDialogs.insert(gui->visibleDialogs.begin(), Engine::Weak<Tarnwick::Core::GUIDialog>(levelUp.get()));
    gui->visibleDialogs.emplace_back();
    const auto unimportant = dialogCache->GetUnimportantShownDialogues();
    ASSERT_EQ(unimportant.size(), 2u);
    EXPECT_EQ(unimportant[0].get(), dialog.get());
    EXPECT_FALSE(unimportant[1]);
}

TEST_F(ConfirmDialogTest, AnUnansweredErrorOutlastsTheClosingOfUnimportantDialogs) {
    // A cache of this test's own, which works on the same GUI module and so sees the dialogs shown
    // there.
    auto cache = Engine::GameObject::Create("Cache")->AddComponent<Kelvo::DialogCache>();
    cache->Construct(gui);
    dialog->ShowDialog(Data::CreateTwoButtonsDialog("Q", "plain question", Record(), "YES", "NO", false));
    Settle();
    // Closing the plain question this way calls no callback; the single answer at the end of the
    // test depends on that.
    cache->HideAllUnImportantDialogues();
    Settle();
    EXPECT_FALSE(Shown("ConfirmDialog"));

    // The same dialog object is now spared because its data is an error, so importance depends on
    // what is shown and not on the dialog's type alone.
    dialog->ShowDialog(Data::CreateOneButtonDialog("E", "request waits", Record(), "RETRY", true));
    Settle();
    EXPECT_TRUE(cache->GetUnimportantShownDialogues().empty());
    cache->HideAllUnImportantDialogues();
    Settle();
    EXPECT_TRUE(Shown("ConfirmDialog"));

    // Nor does a mission's end take it away: the end's reply queues behind its request.
    auto inGame = Engine::GameObject::Create("InGame")->AddComponent<Kelvo::InGameMenu>();
    // The base class's Construct is named in full because InGameMenu has a Construct of its own
    // that hides it.
    inGame->GUIMenu::Construct(gui);
    inGame->Construct({}, core->eventAggregator(), {});
    Settle();
    core->eventAggregator()->Publish(Engine::New<Kelvo::MissionEndedEvent>());
    Settle();
    EXPECT_TRUE(Shown("ConfirmDialog"));

    Press("Look/Frame/Bottom1/Ok");
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace KelvoTests
