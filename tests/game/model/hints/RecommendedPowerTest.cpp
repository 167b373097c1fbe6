/*
 * Checks that the two power warnings are shown by default and that switching one off is stored on
 * the device. Start builds a new persistence module and manager over the same store, which stands
 * for a restart of the game.
 */
#include "engine/inject/Container.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/ServerFixture.h"
#include "game/model/hints/RecommendedPowerManager.h"

namespace RecommendedPowerTests {
using namespace ServerTests;
using namespace Kelvo;

/// The switches over the device's store, read again as after a restart.
class RecommendedPower : public ServerTest {
protected:
    // Can be called several times in a test: new components are added to the same object, and what
    // one start saved reaches the next through the store alone.
    Ref<RecommendedPowerData> Start() {
        auto persistence = object->AddComponent<PersistenceModule>();
        auto container = New<Engine::Container>();
        container->Bind(persistence);
        auto manager = object->AddComponent<RecommendedPowerManager>();
        manager->Construct(container, persistence);
        auto started = manager->InitAsync();
        // The data is read straight after this, so initialisation has to finish without waiting.
        EXPECT_TRUE(started.IsDone());
        return manager->data();
    }
};

TEST_F(RecommendedPower, BothWarningsShowUntilSwitchedOffAndEachSwitchSurvivesARestart) {
    auto fresh = Start();
    EXPECT_TRUE(fresh->showLowPowerWarning());
    EXPECT_TRUE(fresh->showNotEnoughPowerWarning());
    fresh->SetShowLowPowerWarning(false);

    auto restarted = Start();
    EXPECT_FALSE(restarted->showLowPowerWarning());
    EXPECT_TRUE(restarted->showNotEnoughPowerWarning());
    // Setting the value it has still saves, under the record's own name.
    store->DeleteKey("RecommendedPowerDataRaw");
    // The key was deleted just above, so finding it again proves that this call wrote it, although
    // the value was already true.
    restarted->SetShowNotEnoughPowerWarning(true);
    // The stored flags are the reverse of the getters: a warning that is off is saved as doNotShow
    // true. The whole record is written, so the first switch, changed before the restart, is there
    // too.
    EXPECT_EQ(Engine::Json::Parse(store->GetString("RecommendedPowerDataRaw")).Dump(),
              R"({"doNotShowAgain":true,"doNotShowNotEnoughPowerAgain":false})");
}

}  // namespace RecommendedPowerTests
