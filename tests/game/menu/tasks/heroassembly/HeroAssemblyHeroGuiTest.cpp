/*
 * Checks how a featured hero shows its state in the dialog. The fixture builds the hero component
 * and puts plain engine parts into its fields, then one table-driven test calls Initialize with
 * each pairing of state and current flag and reads those parts back. The same hero serves all the
 * rows, so a row also proves that Initialize overwrites what the row before it left behind.
 */
#include "game/menu/tasks/heroassembly/HeroAssemblyHeroGui.h"

#include <gtest/gtest.h>

#include "../TaskCardFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/liveops/operations/HeroAssemblyOperationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"

namespace HeroAssemblyHeroGuiTests {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;
using State = HeroAssemblyOperationData::State;

/// A featured hero of the hero-assembly dialog with its picture, glow and panel, and no services.
class HeroAssemblyHeroGuiTest : public TaskCardTests::TaskCardTest {
protected:
    void SetUp() override {
        TaskCardTest::SetUp();
        hero = Part<HeroAssemblyHeroGui>("Hero");
        panel = Engine::GameObject::Create("Panel");
        choose = Part<Engine::Button>("Choose");
        glow = Part<Engine::Image>("Glow");
        picture = Part<Engine::RawImage>("Picture");
        // Put finds a field by its name in a string, so renaming a field of HeroAssemblyHeroGui
        // means changing the string here as well.
        Put(*hero, "m_Panel", panel);
        Put(*hero, "m_ClaimButton", choose);
        Put(*hero, "m_Glow", glow);
        Put(*hero, "m_HeroIcon", picture);
        // The gauge has a default definition and an empty weak manager. Every row passes this same
        // gauge, so only the state and the current flag can account for different results.
        gauge = New<ElementGauge>(ElementType::Toxic, New<ElementGauge::Definition>(), nullptr,
                                  Engine::Weak<HeroAssemblyOperationManager>());
    }

    Ref<HeroAssemblyHeroGui> hero;
    Ref<Engine::GameObject> panel;
    Ref<Engine::Button> choose;
    Ref<Engine::Image> glow;
    Ref<Engine::RawImage> picture;
    Ref<ElementGauge> gauge;
};

TEST_F(HeroAssemblyHeroGuiTest, ThePanelOffersTheChoiceOnceEveryGaugeIsClaimedAndGoesOnceTheHeroIsChosen) {
    struct Case {
        const char* what;
        State state;
        bool current;
        bool panel, choose;
        float glow;
        Engine::Color picture;
    };
    for (const Case& c : {
             // Only Completed offers the button, and the panel goes at Claimed whether or not this
             // hero was the one chosen. The current flag matters in the last two rows: it alone
             // decides between a glow of 0.77 on a white picture and no glow on a gray one.
             Case{"gauges to fill", State::InProgress, true, true, false, 0.77f, KelvoColors::white()},
             Case{"every gauge claimed", State::Completed, true, true, true, 0.77f, KelvoColors::white()},
             Case{"the chosen hero", State::Claimed, true, false, false, 0.77f, KelvoColors::white()},
             Case{"a hero not chosen", State::Claimed, false, false, false, 0, KelvoColors::gray164()},
         }) {
        hero->Initialize(gauge, c.state, c.current);
        EXPECT_EQ(panel->activeSelf(), c.panel) << c.what;
        EXPECT_EQ(choose->gameObject().activeSelf(), c.choose) << c.what;
        EXPECT_FLOAT_EQ(glow->color().a, c.glow) << c.what;
        EXPECT_EQ(picture->color(), c.picture) << c.what;
    }
}

}  // namespace HeroAssemblyHeroGuiTests
