/*
 * Signs in two players and has one ask for the other's profile by player id, which is taken from
 * the other's own player data. The checks cover the sections a stranger is shown, those held back,
 * and an id nobody has.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace ProfileServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// Another player's public profile on the local server, over real HTTP.
class OtherPlayerProfileTest : public LocalServerFixture {
protected:
    Json Profile(const std::string& token, const std::string& otherId) {
        return Post("showotherplayerprofile", {{"token", token}, {"otherPlayerId", otherId}});
    }
    std::string PlayerId(const std::string& token) {
        return Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
};

TEST_F(OtherPlayerProfileTest, GivesWhatOthersMaySeeAndNoProfileForAnUnknownId) {
    const std::string ann = SignIn("ann");
    const std::string bob = SignIn("bob");
    ASSERT_EQ(Post("changeplayername", {{"token", bob}, {"newName", "Bobby"}, {"cost", "0"}}).Find("id")->AsInt(), 1);

    Json reply = Profile(ann, PlayerId(bob));
    ASSERT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
    const Json* profile = reply.Find("otherPlayerProfile");
    // The test stops here if there is no profile, since the checks below dereference it.
    ASSERT_NE(profile, nullptr) << reply.Dump();
    EXPECT_EQ(profile->Find("player")->Find("playerName")->AsString(), "Bobby");
    for (const char* shown : {"portraitData", "vipData", "heroes", "alliancePlayerData", "arenaData"})
        EXPECT_NE(profile->Find(shown), nullptr) << shown;
    // Even the player id is left out of the profile, though the request was made with it.
    for (const char* kept : {"wallet", "messageArchive", "playerId"}) EXPECT_EQ(profile->Find(kept), nullptr) << kept;

    Json unknown = Profile(ann, "no-such-player");
    // The code is still 1 for an unknown id, so only the missing member tells that there is no
    // profile.
    EXPECT_EQ(unknown.Find("id")->AsInt(), 1);
    EXPECT_EQ(unknown.Find("otherPlayerProfile"), nullptr) << "an unknown id reads as a deleted account";
}

}  // namespace ProfileServerTests
