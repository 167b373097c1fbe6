/*
 * Checks that settings are made from the stored record, the sound service and a configuration
 * table, and that changes go back to the store and are heard by the sound service. Start builds a
 * new settings object from whatever the record holds at that moment, and Restart reads the store's
 * file again between two starts. Tests that depend on the auto-play default replace the table
 * first.
 */
#include <gtest/gtest.h>

#include "framework/core/sound/SoundsManager.h"
#include "game/model/tables/missions/MissionsStringConfig.h"
#include "game/start/settings/DeviceRecordsFixture.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace StartTests {

using Kelvo::SettingsData;
using Kelvo::SettingsRawData;

class SettingsTest : public DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // The service sits on the modules object, which Restart leaves in place, so its volumes
        // outlive a restart within a test.
        sounds = modules->AddComponent<Tarnwick::Core::SoundsManager>();
    }
    /// The settings as a start of the program makes them from the stored record.
    Ref<SettingsData> Start() {
        auto settings = Engine::New<SettingsData>();
        // The services are handed over before the record is loaded, because loading already pushes
        // volumes to the sound service.
        settings->Construct(persistence, sounds, configurations);
        settings->Load(persistence->Load<SettingsRawData>());
        return settings;
    }
    // Replaces the table with this single row. It has to run before Start for new settings to pick
    // up the value.
    void AutoPlayByDefault(const char* value) {
        Rows<Kelvo::MissionsStringConfig>("MissionsStringConfig",
                                          {{"id", "Value"}, {"AutoplayEnabledByDefault", value}});
    }

    Ref<Tarnwick::Core::SoundsManager> sounds;
};

TEST_F(SettingsTest, AFirstStartHasTheDefaultsAndPushesFullVolumes) {
    AutoPlayByDefault("false");
    // Moved away from full volume, so that the 1 found below must have been pushed by Start.
    sounds->SetSfxVolume(0.3f);
    auto settings = Start();

    EXPECT_EQ(settings->sfxVolume(), 1);
    EXPECT_EQ(settings->musicVolume(), 1);
    EXPECT_EQ(sounds->sfxVolume(), 1);
    EXPECT_TRUE(settings->bulletCameraEnabled());
    EXPECT_TRUE(settings->areChallengesInHudOpened());
    EXPECT_EQ(settings->autoPlayTimeScale(), 1);
    EXPECT_FALSE(settings->autoPlayEnabled());
    EXPECT_FALSE(settings->timeFormat() || settings->isLeftHand() || settings->autoPlayAutoAbility() ||
                 settings->autoPlayAutoReload() || settings->arenaAutoLaunch() || settings->lowGoreModeEnabled() ||
                 settings->isRankedMatch() || settings->haptics());
}

TEST_F(SettingsTest, ChangesSurviveARestartAndVolumesAreClampedAndHeard) {
    auto settings = Start();
    // Volumes are held between 0 and 1: 1.5 is kept as 1, and the -0.2 below as 0.
    settings->SetSfxVolume(1.5f);
    settings->SetMusicVolume(-0.2f);
    settings->SetIsLeftHand(true);
    settings->SetAreChallengesInHudOpened(false);
    EXPECT_EQ(sounds->musicVolume(), 0);

    Restart();
    // The sound service still has its 0 from before the restart. Setting it to 1 makes sure that
    // the final 0 is pushed by the new start.
    sounds->SetMusicVolume(1);
    auto again = Start();
    EXPECT_EQ(again->sfxVolume(), 1);
    EXPECT_EQ(again->musicVolume(), 0);
    EXPECT_TRUE(again->isLeftHand());
    EXPECT_FALSE(again->areChallengesInHudOpened());
    EXPECT_EQ(sounds->musicVolume(), 0);
    EXPECT_EQ(persistence->Load<SettingsRawData>()->openedChallenges, false);
}

TEST_F(SettingsTest, AutoPlayFollowsTheConfigurationUntilThePlayerChooses) {
    AutoPlayByDefault("TRUE");
    auto settings = Start();
    EXPECT_TRUE(settings->autoPlayEnabled());
    // Auto-play is already on through the table, so this is no choice of the player and must not
    // store true.
    settings->SetAutoPlayEnabled(true);
    EXPECT_FALSE(persistence->Load<SettingsRawData>()->autoPlayEnabled);

    settings->SetAutoPlayEnabled(false);
    // The raw text is checked because null and false mean different things here: null follows the
    // table, false is the player's choice.
    EXPECT_NE(store->GetString("SettingsRawData").find(R"("autoPlayEnabled":false)"), std::string::npos)
        << "a plain value: " << store->GetString("SettingsRawData");
    AutoPlayByDefault("TRUE");
    EXPECT_FALSE(Start()->autoPlayEnabled());

    AutoPlayByDefault("true");
    // The reset puts null back into the record. The settings object itself reads false afterwards,
    // even though the table says true.
    settings->ResetToDefault();
    EXPECT_FALSE(settings->autoPlayEnabled());
    EXPECT_FALSE(persistence->Load<SettingsRawData>()->autoPlayEnabled);
    EXPECT_NE(store->GetString("SettingsRawData").find(R"("autoPlayEnabled":null)"), std::string::npos);
}

// A reset stores full volumes; the sound service must hear them, or a muted game stays silent.
TEST_F(SettingsTest, ResetToDefaultGivesTheSoundServiceItsFullVolumes) {
    auto settings = Start();
    settings->SetSfxVolume(0);
    settings->SetMusicVolume(0);
    settings->SetHaptics(true);
    settings->ResetToDefault();

    EXPECT_EQ(sounds->sfxVolume(), 1);
    EXPECT_EQ(sounds->musicVolume(), 1);
    EXPECT_FALSE(persistence->Load<SettingsRawData>()->haptics);
    // The record is reset as well, so a later start does not bring the muted volume back.
    EXPECT_EQ(persistence->Load<SettingsRawData>()->soundEffectsVolume, 1);
}

TEST_F(SettingsTest, ARecordWithoutNewerSettingsKeepsTheirDefaults) {
    // Written as raw text to stand for a record that lacks most members. The bullet camera must
    // then read as true, its default, and not as a plain false.
    store->SetString("SettingsRawData", R"({"musicVolume":0.5,"autoPlayEnabled":null})");
    auto settings = Start();
    EXPECT_EQ(settings->musicVolume(), 0.5f);
    EXPECT_FALSE(settings->haptics());
    EXPECT_TRUE(settings->bulletCameraEnabled());
}

TEST_F(SettingsTest, TheManagerLoadsTheStoredRecordAtStartUp) {
    Start()->SetMusicVolume(0.25f);
    auto manager = modules->AddComponent<Kelvo::SettingsManager>();
    manager->Construct(persistence, {sounds}, configurations);
    // The task is let go and the data is read at once, so the record must be loaded by the time
    // InitAsync returns.
    manager->InitAsync().Forget();
    EXPECT_EQ(manager->data()->musicVolume(), 0.25f);
}

}  // namespace StartTests
