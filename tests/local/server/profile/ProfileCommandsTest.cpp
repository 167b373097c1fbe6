/*
 * Sends profile commands through the server's buffered-command endpoint and reads the player data
 * back to see what was stored. Each test signs in as the same player, posts two commands in one
 * request and then compares the data. The second test also reads the reply to each command by its
 * id.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace ProfileServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The profile's buffered commands, sent in a batch as the client's command buffer sends them.
class ProfileCommandsTest : public LocalServerFixture {
protected:
    // Wraps one command with a single field. It hides the base class's Batch of the same name,
    // which is why the call inside is qualified; unqualified it would find this function.
    static std::string Batch(const std::string& id, const std::string& command, const std::string& key,
                             const std::string& value) {
        return LocalServerFixture::Batch(id, {{command, Fields({{key, value}})}});
    }
    Json PlayerData(const std::string& token) { return *Post("getplayerdata", {{"token", token}}).Find("playerData"); }
};

TEST_F(ProfileCommandsTest, TheLanguageAndThePortraitComeBackWithThePlayerData) {
    const std::string token = SignIn("ann");
    // None chosen yet: the game keeps the language the phone gave it.
    EXPECT_EQ(PlayerData(token).Find("language")->Find("language")->AsString(), "");
    Post("processbuffer", {{"token", token},
                           {"buffer0", Batch("b-1", "changelanguage", "newLanguage", "de")},
                           {"buffer1", Batch("b-2", "changeportrait", "heroId", "Penelope")}});
    const Json data = PlayerData(token);
    EXPECT_EQ(data.Find("language")->Find("language")->AsString(), "de");
    EXPECT_EQ(data.Find("portraitData")->Find("selected")->AsString(), "Penelope");
}

TEST_F(ProfileCommandsTest, AnEmptyOrOverlongChoiceIsRefusedAndChangesNothing) {
    const std::string token = SignIn("ann");
    // The starting portrait is remembered, not assumed, so the last check holds whatever the
    // server gives a new player.
    const std::string portrait = PlayerData(token).Find("portraitData")->Find("selected")->AsString();
    Json reply = Post("processbuffer", {{"token", token},
                                        {"buffer0", Batch("b-1", "changelanguage", "newLanguage", "")},
                                        {"buffer1", Batch("b-2", "changeportrait", "heroId", std::string(65, 'x'))}});
    // Replies stand under "bfs" by command id, so one refusal cannot hide the other.
    EXPECT_EQ(reply.Find("bfs")->Find("b-1")->Find("id")->AsInt(), 4000) << reply.Dump();
    EXPECT_EQ(reply.Find("bfs")->Find("b-2")->Find("id")->AsInt(), 4000) << reply.Dump();
    const Json data = PlayerData(token);
    EXPECT_EQ(data.Find("language")->Find("language")->AsString(), "");
    EXPECT_EQ(data.Find("portraitData")->Find("selected")->AsString(), portrait);
}

}  // namespace ProfileServerTests
