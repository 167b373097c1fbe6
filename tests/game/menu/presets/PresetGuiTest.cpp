/*
 * Cross-checks the look-ups for rewards, nanobots, mission targets, week days and crates against
 * the game's real content. The fixture gathers the known text ids from the English text file and
 * finds pictures in the build's content folder, so a name that leads nowhere fails the test. A
 * second fixture leaves the roots alone and checks that look-ups without their preset give none
 * instead of throwing.
 */
#include "game/menu/presets/PresetGui.h"
#include "game/mission/runtime/MissionTypesManager.h"
#include "game/model/presets/TypeGui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/scene/ContentFixture.h"
#include "engine/scene/ResourceIndex.h"

namespace PresetsTests {
using namespace Kelvo;

/// The value presets as the game's content holds them.
class PresetGuiTest : public Engine::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Engine::ResourceIndex::SetRoots({Content()});
        std::ifstream english(Content() / "text" / "en.txt");
        // Only the part before the first " = " is kept, as the text's id; lines without that
        // separator are skipped. If the file could not be opened, the set stays empty and the text
        // checks fail.
        for (std::string line; std::getline(english, line);)
            if (auto at = line.find(" = "); at != std::string::npos) texts.insert(line.substr(0, at));
    }
    static std::filesystem::path Content() { return FixtureRoot().parent_path().parent_path() / "content"; }
    static bool PictureExists(const std::string& name) {
        // Pictures are looked for beside the running test program, not in the source content, so
        // the build must have put them there. The path through /proc ties this check to Linux.
        const auto build = std::filesystem::canonical("/proc/self/exe").parent_path();
        return std::filesystem::exists(build / "content" / "Textures" / "Menu" / (name + ".png"));
    }
    std::set<std::string> texts;
};

TEST_F(PresetGuiTest, EveryRewardNanobotTargetDayAndCrateHasItsPresetTextsAndPictures) {
    // This list is written by hand, so a new reward type is covered only once it is added here.
    const RewardType rewards[] = {RewardType::Soft,
                                  RewardType::PlayerExperience,
                                  RewardType::HeroExperience,
                                  RewardType::Card,
                                  RewardType::NanoBot,
                                  RewardType::Hard,
                                  RewardType::Energy,
                                  RewardType::QuickWinTicket,
                                  RewardType::DarkZoneToken,
                                  RewardType::VipPoint,
                                  RewardType::SkillPoint,
                                  RewardType::ArenaTicket,
                                  RewardType::ArenaToken,
                                  RewardType::AllianceToken,
                                  RewardType::AllianceExperience,
                                  RewardType::EventPrimaryTokens,
                                  RewardType::EventSecondaryTokens,
                                  RewardType::DarkZoneStimulationPack,
                                  RewardType::RaidStimulationPack,
                                  RewardType::VersusToken,
                                  RewardType::UpgradedHero,
                                  RewardType::Intel,
                                  RewardType::AllianceTasksPoints,
                                  RewardType::TitanStimulationPack,
                                  RewardType::AbyssalZoneTicket,
                                  RewardType::RandomCard};
    for (RewardType reward : rewards) {
        // The checks below do not print the reward themselves; this adds its number to their
        // failure messages.
        SCOPED_TRACE(static_cast<int>(reward));
        EXPECT_TRUE(texts.contains(RewardTypeGui::GetLocalizationName(reward)));
        EXPECT_TRUE(texts.contains(RewardTypeGui::GetLocalizationDescription(reward)));
        EXPECT_TRUE(PictureExists(RewardTypeGui::GetBigTextureName(reward)));
    }
    // Ids count from 0 while the shown numbers count from 1, so ids 0 to 3 must give 1 to 4.
    for (int id = 0; id < 4; ++id) {
        const auto nanobot = static_cast<Nanobot>(id);
        EXPECT_EQ(NanobotGui::GetNumber(nanobot), id + 1);
        EXPECT_TRUE(PictureExists(NanobotGui::GetTextureName(nanobot))) << id;
    }
    for (int id = 0; id < 4; ++id) {
        auto preset = MissionTypesManager::LoadPreset(static_cast<MissionTargetType>(id));
        // The preset is dereferenced right after, so a missing one has to end the test.
        ASSERT_TRUE(preset) << id;
        EXPECT_TRUE(texts.contains(preset->challengeAnyDamageLocalizationId));
        EXPECT_TRUE(texts.contains(preset->challengeHealthRemainingLocalizationId));
    }
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        EXPECT_TRUE(texts.contains(DayOfWeekGui::GetLocalizationName(day))) << day;
    // Shows how the id is formed, with the day's English name at the end; the loop above proves
    // only that such ids exist.
    EXPECT_EQ(DayOfWeekGui::GetLocalizationName("Monday"), "ID_DayMonday");

    // One crate type stands for all of them here.
    auto crate = CrateTypeGui::GetPreset("AdvancedCrate");
    ASSERT_TRUE(crate);
    // The detail and description ids append to the name's id with nothing between.
    EXPECT_EQ(crate->detailLocalizationId(), crate->localizationId + "Detail");
    // With a name id of "ID_X" this would be "ID_XDescription". Both ids are derived, so renaming
    // the name's id means renaming the other two texts as well.
    EXPECT_EQ(crate->descriptionLocalizationId(), crate->localizationId + "Description");
    for (const std::string& id : {crate->localizationId, crate->localizationIdPlural, crate->localizationIdXPlural,
                                  crate->detailLocalizationId(), crate->descriptionLocalizationId()})
        EXPECT_TRUE(texts.contains(id)) << id;
}

TEST_F(PresetGuiTest, AnUnknownCrateTypeIsNoneAndAFreshEventCrateIsOpaqueWhite) {
    // An unknown type is answered with an empty reference, which callers must check before use.
    EXPECT_FALSE(CrateTypeGui::GetPreset("NoSuchCrate"));
    EXPECT_FALSE(CrateTypeGui::GetPreset("../heroes/Kara Blade")) << "a type names a preset, never another path";
    // Built directly and not loaded from content, so this checks the default of the field: an
    // event crate that sets no colour is drawn untinted and opaque.
    EXPECT_EQ(DataPresets::EventCrateTypePreset().crateColor, (Engine::Color{1, 1, 1, 1}));
}

// Content without the versus maps' and hero classes' presets, as when their look failed to load: the look-ups give
// none, which the lobby, the end screen and the hero cards leave out, rather than throwing out of their set-up and
// leaving them unfilled.
class MissingVersusMapTest : public Engine::ContentTest {};

// Unlike PresetGuiTest, this fixture does not point the resource roots at the game's content, so
// the presets cannot be found.
TEST_F(MissingVersusMapTest, AMapOrHeroClassWithoutItsPresetGivesNone) {
    Engine::Ref<DataPresets::MultiplayerEnvironmentPreset> map;
    // The reference starts out empty, so the check below would also pass after an exception. Only
    // the no-throw check tells the two outcomes apart.
    EXPECT_NO_THROW(map = MultiplayerEnvironmentGui::GetDefinition(MultiplayerEnvironment::Forest));
    EXPECT_FALSE(map);
    Engine::Ref<DataPresets::WeaponTypePreset> heroClass;
    EXPECT_NO_THROW(heroClass = WeaponTypeGui::FindDefinition(WeaponType::AssaultRifle));
    EXPECT_FALSE(heroClass);
}

}  // namespace PresetsTests
