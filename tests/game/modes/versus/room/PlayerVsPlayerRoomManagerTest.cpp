#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo::PVP {
namespace {

class PlayerVsPlayerRoomManagerTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
    }
    Engine::Ref<PlayerVsPlayerRoomManager> room;
};

// A bot match counts down from the moment its mission has loaded, however long the loading took: half a second
// later both players get the same start, three seconds ahead.
TEST_F(PlayerVsPlayerRoomManagerTest, ABotMatchAgreesItsStartOnceTheMissionHasLoaded) {
    room->AssignBot();
    EXPECT_FALSE(room->isNetworked());
    room->StartMissionLoading();
    RunFrames(100);  // two seconds of loading
    EXPECT_GT(room->timeLeftBeforeMatchStarts(), 1e300) << "no start before the mission has loaded";
    room->FinishMissionLoading();
    RunFrames(20);
    EXPECT_GT(room->timeLeftBeforeMatchStarts(), 1e300) << "the start is agreed half a second later";
    RunFrames(6);
    EXPECT_NEAR(room->timeLeftBeforeMatchStarts(), 3.0, 0.05);
    EXPECT_DOUBLE_EQ(room->localPlayerProgress()->matchStartTime(), room->opponentPlayerProgress()->matchStartTime());
}

}  // namespace
}  // namespace Kelvo::PVP
