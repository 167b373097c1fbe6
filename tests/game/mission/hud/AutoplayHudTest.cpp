/*
 * Checks the two auto-play displays, the takeover banner and the switch with its speed and
 * warning, by raising the events of an AutoPlay component directly. The displays react to an event
 * at once, and their animations then run over the following frames. The tests therefore look at
 * texts and starting places right after a raise, and at resting places after a few frames. Both
 * also hide and show their display again to see what it remembers.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/hud/autoplay/AutoplayGui.h"
#include "game/mission/hud/autoplay/AutoplayTakeoverIndicatorGui.h"
#include "game/mission/player/AutoPlay.h"

namespace HudTests {
using namespace MissionTests;

class AutoplayHudTest : public EnemyTest {
protected:
    // Makes a child of the given parent and adds a rect transform before the wanted component, as
    // the tests read anchored positions from these parts.
    template <class T>
    Ref<T> On(Engine::GameObject& parent, const char* name) {
        auto object = Engine::GameObject::Create(name, &parent.transform());
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<T>();
    }

    /// Auto-play with no mission behind it: switched off, its events raised by the test as the mission would.
    Ref<AutoPlay> autoPlay = [this] {
        // Runs while the fixture is being constructed, so the component exists before SetUp and
        // before the test body.
        auto component = Make("Auto Play")->AddComponent<AutoPlay>();
        component->SetEnabled(false);
        return component;
    }();
};

TEST_F(AutoplayHudTest, TheTakeoverBannerSaysWhoIsInControlComingInFromTheirSideAndFades) {
    auto root = Make("Takeover");
    root->AddComponent<Engine::RectTransform>();
    auto group = root->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0);
    auto banner = root->AddComponent<AutoplayTakeoverIndicatorGui>();
    auto bar = On<Engine::Image>(*root, "Bar");
    auto text = On<Engine::Text>(*root, "Text");
    Set(*banner, "m_CanvasGroup", group);
    Set(*banner, "m_MiddleImage", bar);
    Set(*banner, "m_Text", text);
    banner->Construct(autoPlay, {});
    banner->FirstInitialize();
    // Initialize is what subscribes the banner to the events; BeforeHide undoes it, and the end of
    // this test relies on that pair.
    banner->Initialize();
    const auto& textRect = text->rectTransform();

    autoPlay->PlayerAssumedTempControl.Raise(true);
    EXPECT_EQ(text->text(), "ID_YouAreInControl") << "untranslated without a localization";
    // No frame has run since the raise, so this is the place the slide starts from, and the bar is
    // still flat.
    EXPECT_FLOAT_EQ(textRect.anchoredPosition().x, 2000) << "the player's finger came in: from the right";
    EXPECT_FLOAT_EQ(bar->transform().localScale().y, 0);
    EXPECT_EQ(bar->color(), KelvoColors::white());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Frames(15);
    EXPECT_FLOAT_EQ(textRect.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(bar->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "it reads for a second";
    // 15 + 30 = 45 frames since the raise: half a second to come in, then the reading time and the
    // fade.
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    autoPlay->PlayerAssumedTempControl.Raise(false);
    EXPECT_EQ(text->text(), "ID_AutoplayInControl");
    EXPECT_FLOAT_EQ(textRect.anchoredPosition().x, -2000) << "auto-play took back: from the left";
    EXPECT_EQ(bar->color(), KelvoColors::green());
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // Switching auto-play off in mid-slide lands the banner where its animations end.
    autoPlay->AutoPlayStateChange.Raise(false);
    // The slide had only just begun at -2000. Stopping it without jumping to its end would leave
    // the text off to the side and the banner visible.
    EXPECT_FLOAT_EQ(textRect.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    // Hidden, it hears nothing; shown again, it writes back the text that hiding emptied.
    banner->BeforeHide();
    // Emptied by hand, so that a write by a banner still listening would show.
    text->SetText("");
    autoPlay->PlayerAssumedTempControl.Raise(true);
    EXPECT_EQ(text->text(), "");
    banner->Initialize();
    // The banner brings back its last message from before the hide. The event raised while it was
    // hidden left no trace.
    EXPECT_EQ(text->text(), "ID_AutoplayInControl");
    autoPlay->PlayerAssumedTempControl.Raise(true);
    EXPECT_EQ(text->text(), "ID_YouAreInControl") << "subscribed again";
}

TEST_F(AutoplayHudTest, TheSwitchRestsAtItsShowPlacesSlidesOnAChangeAndTheWarningOutlivesAHide) {
    auto root = Make("Autoplay");
    root->AddComponent<Engine::RectTransform>();
    auto gui = root->AddComponent<AutoplayGui>();
    auto knob = On<Engine::RectTransform>(*root, "Knob");
    auto holder = On<Engine::RectTransform>(*root, "Speed");
    auto speedText = On<Engine::Text>(*root, "Speed Text");
    auto off = On<Engine::Text>(*root, "Off");
    auto warningGroup = On<Engine::CanvasGroup>(*root, "Warning");
    auto warning = On<Engine::Text>(warningGroup->gameObject(), "Warning Text");
    Set(*gui, "m_SwitchImage", knob);
    Set(*gui, "m_SpeedRectTransform", holder);
    Set(*gui, "m_SpeedText", speedText);
    Set(*gui, "m_OffText", off);
    Set(*gui, "m_ErrorCanvasGroup", warningGroup);
    Set(*gui, "m_LowVipWarning", warning);
    gui->Construct({}, autoPlay, {}, {}, {});
    gui->FirstInitialize();
    gui->Initialize();
    EXPECT_TRUE(root->activeSelf()) << "auto-play is not locked";
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, -30);
    EXPECT_FLOAT_EQ(holder->anchoredPosition().y, 75) << "a show rests the holder a little above the slide's end";
    // The literal is split because a hex escape takes in the hex digits that follow it: joined,
    // the 1 would become part of the escape.
    EXPECT_EQ(speedText->text(),
              "\xC3\x97"
              "1");
    EXPECT_FLOAT_EQ(warningGroup->alpha(), 0);

    autoPlay->AutoPlayStateChange.Raise(true);
    Frames(12);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(holder->anchoredPosition().y, -10);
    // The label counts half steps and is not the scale itself: 1.5 is shown as 2, and 2 as 3.
    autoPlay->TimeScaleUpdated.Raise(1.5f);
    EXPECT_EQ(speedText->text(),
              "\xC3\x97"
              "2");
    autoPlay->TimeScaleUpdated.Raise(2);
    EXPECT_EQ(speedText->text(),
              "\xC3\x97"
              "3");

    // The player holds the aim: the switch dims, and the off label, under the knob while auto-play is on, goes.
    autoPlay->SetEnabled(true);
    autoPlay->PlayerAssumedTempControl.Raise(true);
    Frames(10);
    EXPECT_FLOAT_EQ(off->alpha(), 0);
    // Switched off again, as the fixture had it, before the longer waits below.
    autoPlay->SetEnabled(false);

    autoPlay->FailedToIncrementTimeScaleMultiplier.Raise(2, 4);
    EXPECT_EQ(warning->text(), "ID_SpeedLockedNeedVipX") << "untranslated without a localization";
    Frames(12);
    EXPECT_FLOAT_EQ(warningGroup->alpha(), 1);
    // The warning has been fully visible since the previous check, so this lands inside its fade:
    // below 1, and at 0 only after the next 12 frames.
    Frames(60);
    EXPECT_LT(warningGroup->alpha(), 1) << "two seconds later it fades";
    Frames(12);
    EXPECT_FLOAT_EQ(warningGroup->alpha(), 0);

    gui->BeforeHide();
    // The warning has already faded out, yet its message is still remembered: only the display
    // itself can put the text back after this.
    warning->SetText("");
    gui->Initialize();
    EXPECT_EQ(warning->text(), "ID_SpeedLockedNeedVipX") << "written back at the next show";
}

}  // namespace HudTests
