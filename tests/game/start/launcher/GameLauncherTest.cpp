/*
 * Checks that the pictures used only at start-up are released together with the white background.
 * The fixture gives the launcher a background object and one loaded texture, and a published scene
 * event stands in for the menu's arrival. The test then runs frames up to a point before the delay
 * ends and to one after it, and compares the asset system's load count at both.
 */
#include <gtest/gtest.h>

#include "../ads/AdsFixture.h"
#include "engine/render/Texture.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/consent/KelvoGdprManager.h"
#include "game/start/launcher/GameLauncher.h"
#include "game/start/launcher/Scenes.h"

namespace AdsTests {
namespace {

/// The launcher of the core scene, with its white background and a picture that only the start-up shows.
class GameLauncherTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The loader returns an empty texture whatever the address, so kPicture can name an XML
        // file and still load as a picture.
        Engine::Assets::RegisterLoader<Engine::Texture>(
            [](const Engine::AssetRequest&) { return New<Engine::Texture>(); });
        launcher = Manager<GameLauncher>();
        launcher->Construct(playerManager, {}, {}, {}, {}, {});
        background = Engine::GameObject::Create("White Background");
        Set(*launcher, "whiteBgr", background);
        // This load is the one that the count of 1 in the test refers to; the launcher's list
        // holds it.
        launcher->objectsToUnload.push_back(Engine::Assets::Load<Engine::Texture>(kPicture));
    }
    template <class V>
    static void Set(GameLauncher& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<GameLauncher>().FindField(field)->At(&object)) = std::move(value);
    }
    void SceneLoaded(std::string_view name) {
        // The event carries an empty scene reference: the key alone has to be enough for the
        // launcher.
        core->eventAggregator()->Publish(
            New<Tarnwick::Core::SceneLoadedEvent>(Scenes::Key(name), Ref<Engine::Scene>()));
    }

    static constexpr const char* kPicture = "definitions/Quality/Devices.xml";
    Ref<GameLauncher> launcher;
    Ref<Engine::GameObject> background;
};

TEST_F(GameLauncherTest, TheStartUpPicturesLeaveMemoryWithTheWhiteBackground) {
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>(kPicture), 1);
    SceneLoaded(Scenes::menuSceneOffline);
    // The 0.2 s delay ends between the fifth and the fifteenth frame, so both checks keep some
    // distance from the exact moment.
    RunFrames(5);
    EXPECT_TRUE(background->activeSelf()) << "it stays 0.2 s";
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>(kPicture), 1);
    RunFrames(10);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::Texture>(kPicture), 0);
    EXPECT_TRUE(launcher->objectsToUnload.empty());
}

}  // namespace
}  // namespace AdsTests
