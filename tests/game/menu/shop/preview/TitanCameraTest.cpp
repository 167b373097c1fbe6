/*
 * Checks the camera that renders one titan boss into a texture, and the window pictures that use
 * it. Show and Hide are counted: the first show starts the skin's load, later shows of the same
 * titan join it, and the last hide drops texture, model and skin. The fake titan finishes its load
 * when a test calls Arrive, so a test can act between the start of a load and its end. The picture
 * tests add windows over that one camera and check which of them hold a share of the count.
 */
#include <gtest/gtest.h>

#include "../../../mission/enemies/EnemyFixture.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Completion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menu/presets/PresetGui.h"
#include "game/menu/presets/ValuePresets.h"
#include "game/menu/shop/preview/TitanCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/modes/titans/gui/TitanBossPicture.h"

namespace MenuTests {

using namespace Kelvo;

/// A titan kind whose skin arrives when the test says so, and that counts its unloads.
class HeldTitan : public ZombieType {
public:
    explicit HeldTitan(Engine::Ref<ZombieSkin> skin) : m_Skin(std::move(skin)) {}
    Engine::Task<> LoadSkinAssetsAsync() override {
        // Counted before the wait, so this tells how many loads began, not how many finished.
        ++loads;
        co_await arrived.task();
        // The skin is listed only after Arrive; until then a caller finds no skin to place.
        zombieSkins = {m_Skin};
    }
    void UnloadSkinAssets() override {
        ++unloads;
        zombieSkins.clear();
    }
    void Arrive() {
        // The fresh completion is put in place before the old one completes, so a load that starts
        // from here on waits for the next Arrive. Without the swap a second load would find its
        // wait already over.
        auto done = std::exchange(arrived, Engine::Completion<>());
        done.Complete();
    }

    Engine::Completion<> arrived;
    int loads = 0, unloads = 0;

private:
    Engine::Ref<ZombieSkin> m_Skin;
};

class TitanCameraTest : public MissionTests::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        UseShippedContent(data.path() / "cache");
        // The scene has to be loaded before its objects can be found by name below.
        ASSERT_TRUE(Engine::SceneManager::Load("scenes/test/titan-preview", Engine::LoadSceneMode::Single));
        auto preview = Engine::GameObject::Find("Titan Preview");
        ASSERT_TRUE(preview);
        camera = preview->GetComponent<TitanCamera>();
        lens = Engine::GameObject::Find("Titan Preview/Camera")->GetComponent<Engine::SceneCamera>();
        turntable = Engine::GameObject::Find("Titan Preview/Turntable");
        auto skinObject = Make("Titan Skin");
        skinObject->SetActive(false);
        skin = skinObject->AddComponent<ZombieSkin>();
        // Both titans hold the same skin, so the camera can tell them apart only as objects, not
        // by what they would show.
        titan = Engine::New<HeldTitan>(skin);
        other = Engine::New<HeldTitan>(skin);
    }
    // The prefabs and assets are dropped through static calls, so they are not part of the
    // fixture; they are cleared after the base teardown, ready for the next test's scene load.
    void TearDown() override {
        EnemyTest::TearDown();
        Engine::SceneFile::ForgetPrefabs();
        Engine::Assets::ResetForTests();
    }

    Engine::Testing::TestFolder data{"titan-camera"};
    Engine::Ref<TitanCamera> camera;
    Engine::Ref<Engine::SceneCamera> lens;
    Engine::Ref<Engine::GameObject> turntable;
    Engine::Ref<ZombieSkin> skin;
    Engine::Ref<HeldTitan> titan, other;
};

// The count goes 1, 2, 1, 0 over two shows and two hides. Texture and lens follow it from the
// first show to the last hide, while the model appears only in between, once the skin has arrived.
TEST_F(TitanCameraTest, WindowsShareOneTitanAndTheLastToHideLetsItGo) {
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->texture());
    EXPECT_FALSE(lens->enabled());

    camera->Show(titan, ElementType::Nuclear);
    ASSERT_TRUE(camera->texture()) << "the texture exists right after the first show";
    EXPECT_TRUE(lens->enabled());
    EXPECT_TRUE(turntable->activeSelf());
    // A second window while the titan still loads keeps the load: it must not start over or stop.
    camera->Show(titan, ElementType::Nuclear);
    EXPECT_EQ(camera->showInstances(), 2);
    EXPECT_EQ(titan->loads, 1);
    titan->Arrive();
    ASSERT_TRUE(camera->zombieInstance()) << "the titan is placed once its skin has come";
    // The model hangs under the turntable, so it turns with it.
    EXPECT_EQ(&camera->zombieInstance()->transform().parent()->gameObject(), turntable.get());
    EXPECT_EQ(camera->zombieInstance()->gameObject().layer(), 27);
    EXPECT_FALSE(camera->zombieInstance()->enabled());

    // One of two windows hides: the count drops to 1, so the texture stays and the skin is not
    // unloaded.
    camera->Hide();
    EXPECT_TRUE(camera->texture());
    EXPECT_EQ(titan->unloads, 0);
    // The count reaches 0 here, and everything the first show set up goes, with exactly one unload
    // for the one load.
    camera->Hide();
    EXPECT_FALSE(camera->texture());
    EXPECT_FALSE(lens->enabled());
    EXPECT_FALSE(camera->zombieInstance());
    EXPECT_EQ(titan->unloads, 1);
    EXPECT_EQ(camera->showInstances(), 0);
}

TEST_F(TitanCameraTest, ASecondTitanIsRefusedWithoutHarmingTheFirstsLoad) {
    // The refusal reports this error, so it is listed before the second show makes it happen.
    ignoredErrors.push_back("showing 2 different titan bosses");
    camera->Show(titan, ElementType::Toxic);
    camera->Show(other, ElementType::Toxic);
    // A refused show adds nothing to the count, which is why the single hide at the end of this
    // test is enough.
    EXPECT_EQ(camera->showInstances(), 1);
    EXPECT_EQ(camera->zombieType(), titan);
    EXPECT_EQ(other->loads, 0);
    titan->Arrive();
    EXPECT_TRUE(camera->zombieInstance()) << "the refused titan left the first one's load running";
    camera->Hide();
}

TEST_F(TitanCameraTest, AHideBeforeTheSkinComesPlacesNothingAndTheNextShowLoadsAgain) {
    camera->Show(titan, ElementType::Electric);
    camera->Hide();
    // This ends the wait of a load whose window has already hidden. The camera must notice that
    // when the load resumes, or a model would stand on the turntable with nobody showing it.
    titan->Arrive();
    EXPECT_FALSE(camera->zombieInstance());
    EXPECT_EQ(turntable->transform().childCount(), 0u);

    camera->Show(titan, ElementType::Electric);
    // The hide gave up the first load, so this show starts a second one rather than relying on the
    // skin that came late.
    EXPECT_EQ(titan->loads, 2);
    titan->Arrive();
    EXPECT_TRUE(camera->zombieInstance());
    camera->Hide();
}

TEST_F(TitanCameraTest, EveryTitanKindNamesTheBossItsCameraShows) {
    using Alliances::TitanType;
    // The boss names are written out because they do not always follow the enum: Monstrosities
    // shows TitanMonstrosity and VulnerableParts shows TitanArenaLike.
    for (const auto& [type, boss] :
         std::vector<std::pair<TitanType, const char*>>{{TitanType::IronSkin, "TitanIronSkin"},
                                                        {TitanType::InfestedDrone, "TitanInfestedDrone"},
                                                        {TitanType::Monstrosities, "TitanMonstrosity"},
                                                        {TitanType::Rocket, "TitanRocket"},
                                                        {TitanType::VulnerableParts, "TitanArenaLike"}}) {
        const auto preset = TitanGui::GetDefinition(type);
        ASSERT_TRUE(preset) << boss;
        // Checked before the name is read, since a preset may come without a boss.
        ASSERT_TRUE(preset->zombieType) << boss;
        EXPECT_EQ(preset->zombieType->name(), boss);
        EXPECT_EQ(preset->zombieType->enemyCharacterType, ZombieType::EnemyCharacterType::Boss) << boss;
    }
}

/// Two windows' pictures of the boss over one camera, each with the small picture that stands in for it.
class TitanBossPictureTest : public TitanCameraTest {
protected:
    struct Window {
        Engine::Ref<Engine::RawImage> boss;
        Engine::Ref<Engine::Image> icon;
        TitanBossPicture picture;
    };
    // Each window gets its own two pictures but shares the fixture's camera. Call it before the
    // window's first show, as the picture needs all three.
    void Open(Window& window) {
        window.boss = Make("Boss")->AddComponent<Engine::RawImage>();
        window.icon = Make("Icon")->AddComponent<Engine::Image>();
        window.picture.Use(camera, window.boss, window.icon);
    }
    // True only when the boss picture is on and the icon is off. A false answer does not prove
    // that the icon is visible, so a test that cares checks the icon as well.
    static bool ShowsModel(const Window& window) {
        return window.boss->gameObject().activeSelf() && !window.icon->gameObject().activeSelf();
    }
    // An empty kind gives a preset without a boss. The sprite name is fixed so that a test can
    // look for it on the icon.
    DataPresets::TitanPreset Preset(Engine::Ref<ZombieType> kind) {
        DataPresets::TitanPreset preset;
        preset.smallSpriteName = "kelvo-menu-titan-rocket-small";
        preset.zombieType = std::move(kind);
        return preset;
    }
};

// The camera's count is traced through three windows: two shows of one titan make 2, the refused
// third leaves it at 2 both when it shows and when it hides, the dialog's two hides take off only
// 1, and the screen's hide brings it to 0.
TEST_F(TitanBossPictureTest, ARefusedWindowKeepsItsPictureAndItsHideLeavesTheShownTitanAlone) {
    ignoredErrors.push_back("showing 2 different titan bosses");
    Window screen, dialog, other;
    Open(screen);
    Open(dialog);
    Open(other);
    screen.picture.Show(Preset(titan), ElementType::Nuclear);
    dialog.picture.Show(Preset(titan), ElementType::Nuclear);
    EXPECT_TRUE(ShowsModel(screen));
    EXPECT_EQ(dialog.boss->texture(), camera->texture());
    EXPECT_EQ(camera->showInstances(), 2);

    // The local window named other hides the fixture's titan of the same name, hence this->.
    other.picture.Show(Preset(this->other), ElementType::Nuclear);
    EXPECT_FALSE(ShowsModel(other)) << "a titan the camera refused keeps the small picture";
    EXPECT_EQ(other.icon->sprite(), "kelvo-menu-titan-rocket-small");
    // The window has to remember that it was refused: passing this hide on to the camera would
    // take away a share that belongs to the screen or the dialog.
    other.picture.Hide();
    EXPECT_EQ(camera->showInstances(), 2) << "a refused window lets go of nothing";

    dialog.picture.Hide();
    dialog.picture.Hide();
    EXPECT_EQ(camera->showInstances(), 1) << "a window lets go once";
    EXPECT_FALSE(ShowsModel(dialog));
    EXPECT_FALSE(dialog.boss->texture());
    screen.picture.Hide();
    EXPECT_EQ(camera->showInstances(), 0);
    EXPECT_FALSE(camera->zombieType());
}

TEST_F(TitanBossPictureTest, APresetWithoutABossShowsOnlyItsPicture) {
    Window window;
    Open(window);
    // The empty braces become a null titan, so the camera is not asked for anything and its count
    // stays 0.
    window.picture.Show(Preset({}), ElementType::Nuclear);
    EXPECT_FALSE(ShowsModel(window));
    EXPECT_TRUE(window.icon->gameObject().activeSelf());
    EXPECT_EQ(camera->showInstances(), 0);
}

}  // namespace MenuTests
