/*
 * Feeds the overlay progress values as fractions of 1 and reads back the text it writes, first for
 * the rounding and then for the skipped repeat write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerLoadingOverlay.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/settings/SettingsManager.h"

namespace VersusTests {

class MultiplayerLoadingOverlayTest : public FrameworkTests::FrameworkTest {};

// The battle's loading shows whole percents, written again only when the whole number changes.
TEST_F(MultiplayerLoadingOverlayTest, TheBattlesLoadingShowsWholePercents) {
    auto overlay = Engine::GameObject::Create("Overlay")->AddComponent<Kelvo::MultiplayerLoadingOverlay>();
    auto text = Engine::GameObject::Create("Progress")->AddComponent<Engine::Text>();
    *static_cast<Engine::Ref<Engine::Text>*>(
        Engine::TypeOf<Kelvo::MultiplayerLoadingOverlay>().FindField("m_LoadingProgress")->At(overlay.get())) = text;
    struct Step {
        float progress;
        const char* shown;
    };
    // The percent is cut off, not rounded: 0.999 gives 99.9 and shows 99%. Coming after 1, that
    // step also shows that the text may go down again.
    for (const Step& step : std::vector<Step>{{0, "0%"}, {0.5f, "50%"}, {1, "100%"}, {0.999f, "99%"}}) {
        overlay->UpdateProgress(step.progress);
        EXPECT_EQ(text->text(), step.shown) << step.progress;
    }
    // The marker overwrites the label behind the overlay's back. 0.995 is 99.5 percent, again 99
    // as in the last step, so a write skipped as unchanged leaves the marker standing.
    text->SetText("kept");
    overlay->UpdateProgress(0.995f);
    EXPECT_EQ(text->text(), "kept") << "99 again is written once";
}

}  // namespace VersusTests
