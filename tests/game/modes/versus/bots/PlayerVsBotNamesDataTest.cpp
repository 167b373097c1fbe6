/*
 * Checks how bot names are assembled and how long a rented name stays locked. The first test uses
 * the name builder alone; the others fill a word table, bind the names data to it and rent names.
 * Locks live in the fixture's persistence, so they outlast the object that set them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game/model/tables/versus/PlayerVsPlayerBotNames.h"
#include "game/modes/versus/bots/PlayerVsBotNamesData.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::PVP::PlayerVsBotNamesData;

// A refused word leaves the name as it was, so the later number still fits: 8 letters and 4 digits
// make 12. The last builder is empty, and its length of 0 is below the minimum of 3.
TEST(NameBuilderTest, WordsAreCapitalisedAndNeverPastTheMaximum) {
    PlayerVsBotNamesData::NameBuilder name(3, 12);
    EXPECT_TRUE(name.Append(std::string("wolf")));
    EXPECT_TRUE(name.Insert(0, std::string("dark")));
    EXPECT_EQ(name.ToString(), "DarkWolf");
    EXPECT_FALSE(name.Append(std::string("hunter"))) << "14 letters are past 12";
    EXPECT_EQ(name.ToString(), "DarkWolf");
    EXPECT_FALSE(name.Append(std::string())) << "an empty word adds nothing";
    EXPECT_TRUE(name.Append(1999)) << "exactly 12";
    EXPECT_EQ(name.ToString(), "DarkWolf1999");
    EXPECT_FLOAT_EQ(name.fitness(), 1.0f);
    EXPECT_FALSE(PlayerVsBotNamesData::NameBuilder(3, 12).isValid());
}

/// Bot names over a word list of the test's own, with the locks kept by the fixture's device store.
class PlayerVsBotNamesDataTest : public DeviceRecordsTest {
protected:
    // The first row holds the column names and each pair becomes one row below it.
    void Words(const std::vector<std::pair<std::string, std::string>>& words) {
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"value", "type"}};
        for (const auto& [value, type] : words) rows.push_back({value, type});
        Rows<Kelvo::PlayerVsPlayerBotNames>("PlayerVsPlayerBotNames", std::move(rows));
    }
    Ref<PlayerVsBotNamesData> Names() {
        auto names = Engine::New<PlayerVsBotNamesData>();
        names->Bind(configurations, persistence, {3, 16}, &random);
        return names;
    }
    Engine::Random random{7};
};

// Each request first counts the locks down. The lock of 2 falls to 1 at the second request, so a
// player-style name is given out, and to 0 at the third, which gets Ashfall back.
TEST_F(PlayerVsBotNamesDataTest, AReadyMadeNameIsLockedForItsRoundsAcrossRestarts) {
    Words({{"Ashfall", "Name"}});
    const std::regex player("Player[0-9]{6}");
    auto names = Names();
    EXPECT_EQ(names->RentName(2), "Ashfall");
    Restart();
    names = Names();
    EXPECT_TRUE(std::regex_match(names->RentName(2), player)) << "still locked, and no nouns to build with";
    EXPECT_EQ(names->RentName(1), "Ashfall") << "its lock ran out at this request, which can take it at once";
    EXPECT_EQ(names->RentName(1), "Ashfall") << "a lock of one round is gone at the next request";
}

TEST_F(PlayerVsBotNamesDataTest, BuiltNamesAreWordsWithinThePlayerNameLength) {
    Words({{"Crow", "Noun"}, {"Hammer", "Noun"}, {"Grim", "Adjective"}, {"Hunts", "Verb"}});
    auto names = Names();
    // Every run of adjectives and verbs must end in a noun, with up to four digits after the last
    // one. A fallback name such as Player123456 would not match.
    const std::regex built("((Grim|Hunts)*(Crow|Hammer))+([0-9]{1,4})?");
    for (int i = 0; i < 200; ++i) {
        const std::string name = names->RentName(3);
        EXPECT_TRUE(std::regex_match(name, built)) << name;
        EXPECT_LE(name.size(), 16u) << name;
    }
}

}  // namespace StartTests
