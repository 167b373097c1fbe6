/*
 * Plays the introduction card from its real scene and checks its delayed title slide and its
 * effect on a battle story overlay. The fixture loads the scene, finds the windows by name and
 * starts from a home screen, which the tests show again to put the card away. Frames drive the
 * delay and the slide, so their counts decide which stage a check sees.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GuiFixture.h"
#include "game/mission/hud/screens/IntroductionScreen.h"
#include "game/mission/hud/stories/BattleStoryOverlay.h"

namespace FrameworkTests {
namespace {

class IntroductionCardTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The card's colours are the game's own.
        UseGameContent();
        // The windows can be found only once the scene is loaded. A failed assertion here ends
        // SetUp, and the test body is then not run.
        ASSERT_TRUE(Engine::SceneManager::Load("gui/Introduction Card")) << (lines.empty() ? "" : lines.back());
        home = Window<ProbeScreen>("Home");
        card = Window<Kelvo::IntroductionScreen>("Card");
        group->localizedName = "ID_IntroKamikazeName";
        gui->ShowScreen(home);
        Frames(20);
    }
    std::string Title() const {
        return card->transform().Find("Title")->gameObject().GetComponent<Engine::Text>()->text();
    }
    float TitleX() const {
        return card->transform()
            .Find("Title")
            ->gameObject()
            .GetComponent<Engine::RectTransform>()
            ->anchoredPosition()
            .x;
    }

    Engine::Ref<ProbeScreen> home;
    Engine::Ref<Kelvo::IntroductionScreen> card;
    Engine::Ref<Kelvo::IntroductionScreen::IntroductionSettings> group =
        Engine::New<Kelvo::IntroductionScreen::IntroductionSettings>();
};

TEST_F(IntroductionCardTest, ACardSwitchedOffAndOnBeforeItsAnimationStillPlaysIt) {
    card->Present(group);
    Frames(60);
    ASSERT_TRUE(card->animationStarted()) << "a card plays a second after it is shown";
    gui->ShowScreen(home);
    Frames(20);
    ASSERT_FALSE(card->gameObject().activeSelf());

    // The first showing left the title at its end position, so Present has to put it back to the
    // start. Ten frames stay within the one second delay.
    card->Present(group);
    Frames(10);
    EXPECT_FALSE(card->animationStarted());
    EXPECT_FLOAT_EQ(TitleX(), -867) << "the title waits off the card's left edge";
    // Switching off and on in one go drops the pending start, which must be set up again without
    // another Present.
    card->gameObject().SetActive(false);
    card->gameObject().SetActive(true);
    EXPECT_EQ(Title(), "NEW ENEMY") << "the card fills its texts again";
    Frames(60);
    EXPECT_TRUE(card->animationStarted()) << "the card stands in its first pose and can never be tapped away";
    Frames(60);
    EXPECT_FLOAT_EQ(TitleX(), -339) << "the title slid in";
}

TEST_F(IntroductionCardTest, ABattleStoryOnScreenStaysOutOfSightWhileTheCardStands) {
    auto stories = Window<Kelvo::BattleStoryOverlay>("Stories");
    // This local hides the inherited lines that SetUp prints on failure.
    auto lines = stories->transform().Find("Lines")->gameObject().GetComponent<Engine::CanvasGroup>();
    gui->ShowOverlay(stories);
    card->Present(group);
    Frames(60);
    EXPECT_FLOAT_EQ(lines->alpha(), 0) << "the game's time stands still under the card, and its lines with it";
    gui->ShowScreen(home);
    Frames(20);
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(lines->alpha(), 1) << "the lines come back with the fight";
}

}  // namespace
}  // namespace FrameworkTests
