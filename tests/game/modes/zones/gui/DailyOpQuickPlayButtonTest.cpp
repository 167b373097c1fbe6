/*
 * Checks the row of quick-play counts on real prefab instances from the game's content. One static
 * call spreads the wins left and the price of a single play over the row, and each button derives
 * its number, texts and state from its place there. Taps then come back through the Clicked event
 * with that number. The private texts and the inner button are reached by reflection.
 */
#include "game/modes/zones/gui/DailyOpQuickPlayButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../../menu/ChromeFixture.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DailyOpQuickPlayButtonTests {

using Engine::Ref;
using Kelvo::DailyOpQuickPlayButton;

/// The three authored counts of a quick play, as the daily op dialog and the quick-play end screen hold them.
class DailyOpQuickPlayButtonTest : public MenuTests::ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        // The prefab loaded below comes from the game's content, so this has to run before the
        // loop.
        UseGameContent();
        auto container = Engine::New<Engine::Container>();
        for (int i = 0; i < 3; ++i) {
            auto made =
                container->Instantiate(*Engine::SceneFile::Prefab("prefabs/zones/DailyOpQuickPlayButton"), nullptr);
            made->SetActive(true);
            buttons.push_back(made->GetComponent<DailyOpQuickPlayButton>());
        }
    }
    // Reads a private field by its name. The cast is unchecked, so F must be exactly the declared
    // type of the field, Ref included.
    template <class F>
    static const F& FieldOf(const DailyOpQuickPlayButton& button, const char* name) {
        return *static_cast<const F*>(Engine::TypeOf<DailyOpQuickPlayButton>().FindField(name)->At(&button));
    }
    static std::string TextOf(const DailyOpQuickPlayButton& button, const char* name) {
        return FieldOf<Ref<Engine::Text>>(button, name)->text();
    }

    std::vector<Ref<DailyOpQuickPlayButton>> buttons;
};

// Only the counts the wins left allow are offered; with none left every count leads to the reset, so all are.
TEST_F(DailyOpQuickPlayButtonTest, EachCountTellsItsWinsAndPriceAndIsOfferedWithinTheWinsLeft) {
    struct Case {
        int32_t winsLeft;
        bool effect;
        std::vector<bool> playable;
    };
    const Case cases[] = {
        {3, true, {true, true, true}},
        {2, true, {true, true, false}},
        {1, false, {true, false, false}},
        {0, true, {true, true, true}},
    };
    for (const auto& c : cases) {
        // The same three buttons go through every case, so each call must overwrite what the last
        // one left: counts 2 and 3 are off with one win left and must come back on with none left.
        DailyOpQuickPlayButton::InitializeCounts(buttons, c.winsLeft, 5, c.effect);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto number = static_cast<int32_t>(i) + 1;
            SCOPED_TRACE(testing::Message() << c.winsLeft << " wins left, count " << number);
            EXPECT_EQ(buttons[i]->number(), number);
            EXPECT_EQ(TextOf(*buttons[i], "m_WinsText"), "x" + std::to_string(number));
            EXPECT_EQ(TextOf(*buttons[i], "m_CostText"), std::to_string(5 * number));
            EXPECT_EQ(buttons[i]->isInteractable(), c.playable[i]);
            // The effect needs both the flag and a playable count: with 2 wins left and the flag
            // on, count 3 still shows none.
            EXPECT_EQ(buttons[i]->isEffectShown(), c.effect && c.playable[i]);
        }
    }
}

TEST_F(DailyOpQuickPlayButtonTest, ATapReportsTheCountItPlays) {
    DailyOpQuickPlayButton::InitializeCounts(buttons, 3, 5, false);
    std::vector<int32_t> played;
    for (const auto& button : buttons) button->Clicked.Add(this, [&played](int32_t n) { played.push_back(n); });
    // Pressing from the last button to the first gives 3, 2, 1, which a button reporting the order
    // of taps could not produce.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        FieldOf<Ref<Engine::Button>>(**it, "m_Button")->Press();
    }
    EXPECT_EQ(played, (std::vector<int32_t>{3, 2, 1}));
    // The handlers hold a reference to the local list while the buttons belong to the fixture and
    // outlive it, so they are taken off before the list goes.
    for (const auto& button : buttons) button->Clicked.RemoveAll(this);
}

}  // namespace DailyOpQuickPlayButtonTests
