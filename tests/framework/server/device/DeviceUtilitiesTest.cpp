/*
 * Checks the device helpers against a phone whose answers are set by hand: locale names,
 * expansion-file paths, the permission request and restart at boot, the rating link and the
 * closing of the browser. The fixture installs a new phone as the current platform before a test
 * and removes it afterwards, so the static helpers read its fields. A test sets those fields,
 * calls a helper or adds an ObbChecker, and then compares the counters the phone kept. The
 * checker's static state is reset on both sides of a test, so that no result passes to the next
 * one.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/server/device/DevicePlatform.h"
#include "framework/server/device/LocaleTools.h"
#include "framework/server/device/ObbChecker.h"
#include "framework/server/device/StoreRating.h"
#include "framework/server/device/URLOpener.h"

namespace DeviceTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A phone as the tests need it: its system level, storage, files and permission answers are set by hand.
class ScriptedPhone : public DevicePlatform {
public:
    std::string DeviceLanguage() override { return "pt"; }
    std::string DeviceCountry() override { return "BR"; }
    std::string PackageName() override { return "com.example.game"; }
    int32_t VersionCode() override { return 42; }
    int32_t SdkLevel() override { return sdk; }
    std::string ExternalStorageState() override { return mounted ? "mounted" : "removed"; }
    std::string ExternalStorageDirectory() override { return "/storage"; }
    std::string DataPath() override { return dataPath; }
    // Any path ending in .obb exists while mainFile is set, so the main and the patch file cannot
    // be told apart here.
    bool FileExists(const std::string& path) override { return mainFile && path.ends_with(".obb"); }
    bool HasPermission(std::string_view) override { return granted; }
    void RequestPermission(std::string_view) override { ++requests; }
    void RestartMainActivity() override { ++restarts; }
    void Quit() override { ++quits; }

    int sdk = 23;
    bool mounted = true, mainFile = true, granted = false;
    std::string dataPath = "/data/app/base.apk";
    // Requests, restarts and quits are only counted. Asking for the permission leaves granted as
    // it was, so a test gives the player's answer itself.
    int requests = 0, restarts = 0, quits = 0;
};

class DeviceUtilities : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        DevicePlatform::Use(phone);
        ObbChecker::ResetForTests();
    }
    void TearDown() override {
        DevicePlatform::Use({});
        ObbChecker::ResetForTests();
        FrameworkTest::TearDown();
    }
    Ref<ObbChecker> Boot() { return Engine::GameObject::Create("Boot")->AddComponent<ObbChecker>(); }

    Ref<ScriptedPhone> phone = New<ScriptedPhone>();
};

TEST_F(DeviceUtilities, NameTheLocaleThePackageAndItsFiles) {
    EXPECT_EQ(LocaleTools::GetDeviceLocale(), "pt-BR");
    EXPECT_EQ(LocaleTools::GetSystemLanguageName(), "Portuguese");
    // The path is built from the storage directory, the package name and the version code:
    // /storage, com.example.game and 42 give the value below, with the package name used twice.
    EXPECT_EQ(ObbChecker::GetMainObbPath(), "/storage/Android/obb/com.example.game/main.42.com.example.game.obb");
    EXPECT_EQ(ObbChecker::GetPatchObbPath(), "/storage/Android/obb/com.example.game/patch.42.com.example.game.obb");
    phone->mounted = false;
    EXPECT_FALSE(ObbChecker::GetMainObbPath());
    EXPECT_FALSE(ObbChecker::isMainObbInstalled());
    StoreRating::ShowRateUsDialog();
    EXPECT_EQ(phone->openedLinks(), std::vector<std::string>{"market://details?id=com.example.game"});
}

TEST_F(DeviceUtilities, TheBootCheckRestartsOrAsksOnlyWhereTheSystemHidesTheFile) {
    struct Case {
        int sdk;
        bool mainFile, granted;
        std::string dataPath;
        int requests, restarts;
    };
    // The columns follow Case: level, file present, permission, data path, then the expected
    // requests and restarts. At level 23 without the permission the check asks once; at 24 with
    // it, it restarts once without asking. Levels 22 and 25 do neither, nor does level 23 when the
    // file is missing or the data path already lies on the storage.
    const Case cases[] = {
        {23, true, false, "/data/app/base.apk", 1, 0},  {24, true, true, "/data/app/base.apk", 0, 1},
        {22, true, false, "/data/app/base.apk", 0, 0},  {25, true, false, "/data/app/base.apk", 0, 0},
        {23, false, false, "/data/app/base.apk", 0, 0}, {23, true, false, "/storage/main.obb", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sdk " + std::to_string(c.sdk) + " at " + c.dataPath);
        phone->sdk = c.sdk;
        phone->mainFile = c.mainFile;
        phone->granted = c.granted;
        phone->dataPath = c.dataPath;
        // One phone serves the whole table, so the counters must start from zero in each case.
        phone->requests = phone->restarts = 0;
        Boot();
        EXPECT_EQ(phone->requests, c.requests);
        EXPECT_EQ(phone->restarts, c.restarts);
    }
}

TEST_F(DeviceUtilities, ARefusedPermissionBlocksTheBootSceneUntilItIsGiven) {
    Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    ASSERT_TRUE(Engine::SceneManager::Load("scenes/start/boot", Engine::LoadSceneMode::Single));
    auto found = Engine::GameObject::Find("Expansion File");
    ASSERT_TRUE(found);
    const Ref<ObbChecker> checker = found->GetComponent<ObbChecker>();
    EXPECT_EQ(phone->requests, 1);
    EXPECT_FALSE(checker->shownMessage()) << "nothing blocks while the player is asked";
    // False means the game has come back to the front, which is when the checker looks at the
    // player's answer. It is still a refusal here, so the message appears.
    checker->OnApplicationPause(false);
    EXPECT_TRUE(checker->showsPermissionMessage());
    EXPECT_FALSE(ObbChecker::isObbProperlyMounted());
    auto message = Engine::GameObject::Find("Permission Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->transform().Find("Message/Label")->gameObject().GetComponent<Engine::Text>()->text(),
              "To run this Game you need to authorize Read permissions");
    message->transform().Find("Message/Quit")->gameObject().GetComponent<Engine::Button>()->onClick.Raise();
    EXPECT_EQ(phone->quits, 1);
    phone->granted = true;
    checker->OnApplicationPause(true);
    EXPECT_EQ(phone->restarts, 0) << "pausing changes nothing";
    checker->OnApplicationPause(false);
    EXPECT_FALSE(checker->showsPermissionMessage());
    EXPECT_FALSE(checker->shownMessage());
    EXPECT_TRUE(ObbChecker::isObbProperlyMounted());
    EXPECT_EQ(phone->restarts, 1);
    EXPECT_EQ(CountLines("Permissions GRANTED"), 1u);
}

TEST_F(DeviceUtilities, TheClosedBrowserTellsItsHandlers) {
    // This first close has no handler and only logs, hence two log lines but one handler call at
    // the end.
    URLOpener::AndroidVantorCallback::OnDone();
    int hidden = 0;
    URLOpener::OnBrowserHidden.Add(this, [&] { ++hidden; });
    URLOpener::AndroidVantorCallback::OnDone();
    URLOpener::OnBrowserHidden.RemoveAll(this);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(CountLines("Web closed"), 2u);
}

}  // namespace DeviceTests
