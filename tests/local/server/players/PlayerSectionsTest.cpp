/*
 * Requests player data over HTTP and reads each reply twice, as raw JSON and through the reflected
 * record type, so that a wire key the two sides spell differently shows up as a mismatch. The
 * later tests move the server's clock, restart it or write a section straight into its database
 * file, then ask again to see what was kept and what was stamped anew. Times are compared with
 * other times from the replies, never with fixed dates.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <unistd.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "engine/net/HttpClient.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/players/PlayerSections.h"

namespace PlayerSectionTests {
using namespace Kelvo::Local;
using Engine::Json;
using Kelvo::DatabasePlayerData;

/// A local server asked for player data over real HTTP.
class PlayerSectionsTest : public LocalServerFixture {
protected:
    /// The "playerData" member of a player-data reply, as the raw JSON and as the client reads it.
    std::pair<Json, Engine::Ref<DatabasePlayerData>> PlayerData(const std::string& token,
                                                                const std::string& utcOffset = "3600") {
        Json reply = Post("getplayerdata", {{"token", token}, {"utcOffset", utcOffset}});
        EXPECT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
        // The member is copied, so the pair returned does not depend on the reply, which ends with
        // this call.
        Json data = *reply.Find("playerData");
        return {data, Engine::JsonSerializer::Read<Engine::Ref<DatabasePlayerData>>(data)};
    }
};

TEST_F(PlayerSectionsTest, TheReplyFillsEveryRecordUnderItsWireKeys) {
    auto [json, data] = PlayerData(SignIn("ann"));
    EXPECT_FALSE(data->playerId.empty());
    // Every section of the record arrives, and reads back to the very JSON the server wrote.
    const Engine::TypeInfo& type = Engine::TypeOf<DatabasePlayerData>();
    size_t sections = 0;
    for (const Engine::FieldInfo& field : type.fields) {
        // Plain values such as playerId are passed over; a section is a field that refers to
        // another record.
        if (field.type().kind != Engine::TypeKind::Ref) continue;
        ++sections;
        // This has to be an assertion that stops the test, as the same key is looked up and
        // dereferenced below.
        ASSERT_TRUE(json.Contains(field.name)) << field.name;
        Engine::Ref<Engine::Object> record = field.type().getRef(field.At(data.get()));
        ASSERT_TRUE(record) << field.name;
        // Writing the parsed record again and comparing it with the server's JSON catches a key
        // the client would drop or read differently, which a check for presence alone would miss.
        EXPECT_EQ(Engine::JsonSerializer::Write(field.At(data.get()), field.type()), *json.Find(field.name))
            << field.name;
    }
    // The count keeps the loop from passing on too few fields, and has to be changed along with
    // the record when a section is added or removed.
    EXPECT_EQ(sections, 45u);

    EXPECT_EQ(data->wallet->soft, 1000);
    EXPECT_EQ(data->energy->amount, data->energy->max);
    for (const char* starting : {"Gray", "Nolan"}) {
        ASSERT_TRUE(data->heroes->heroes.contains(starting)) << starting;
        EXPECT_EQ(data->heroes->heroes.at(starting)->unlockTime, data->time->install) << starting;
    }
    EXPECT_EQ(data->portraitData->selected, "Gray");
    EXPECT_TRUE(data->dailyTasks->mainTask);
    EXPECT_EQ(data->time->utcOffset, 3600);
    EXPECT_GT(data->time->install, 0);
    EXPECT_LE(data->time->install, data->time->timestamp);
    EXPECT_GT(data->time->nextMidnight, data->time->timestamp);
    // With an offset of 3600 the local midnight falls at 23:00 UTC, second 82800 of the day, and
    // 82800 + 3600 = 86400 leaves no remainder.
    EXPECT_EQ((data->time->nextMidnight + data->time->utcOffset) % 86400, 0) << "the player's local midnight";
    EXPECT_EQ(data->analyticsData->latestGetPlayerDataTime, data->time->timestamp);
    // No earlier request exists for this player, so the previous time is still zero while the
    // latest one is this reply's own.
    EXPECT_EQ(data->analyticsData->previousGetPlayerDataTime, 0);
    EXPECT_TRUE(data->alliancePlayerData->titansData && data->alliancePlayerData->tasksData);
}

TEST_F(PlayerSectionsTest, SectionsAreKeptPerPlayerAcrossRestartsWhileTheClockMoves) {
    const std::string token = SignIn("bea");
    auto [firstJson, first] = PlayerData(token);
    // 90000 seconds are 25 hours, so the second player registers clearly later and gets later
    // unlock times for the same starting hero.
    server->AddSeconds(90000);
    auto [otherJson, other] = PlayerData(SignIn("cid"));
    EXPECT_NE(other->playerId, first->playerId);
    EXPECT_GT(other->heroes->heroes.at("Gray")->unlockTime, first->heroes->heroes.at("Gray")->unlockTime);

    Restart();
    server->AddSeconds(90000);
    auto [againJson, again] = PlayerData(SignIn("bea"));
    EXPECT_EQ(again->playerId, first->playerId);
    EXPECT_EQ(*againJson.Find("heroes"), *firstJson.Find("heroes")) << "the stored hero stays as it was";
    // A lower bound is used because real time may pass between the requests too.
    EXPECT_GE(again->time->timestamp, first->time->timestamp + 90000);
    EXPECT_EQ(again->time->install, first->time->install);
    EXPECT_EQ(again->analyticsData->previousGetPlayerDataTime, first->analyticsData->latestGetPlayerDataTime);
}

TEST_F(PlayerSectionsTest, AStartingHeroSavedWithoutAnUnlockTimeIsStampedWithTheRegistration) {
    const std::string token = SignIn("eve");
    auto [json, first] = PlayerData(token);
    // The clock moves on first, so a hero stamped with the current time instead of the
    // registration would fail the comparison.
    server->AddSeconds(90000);
    {
        // An account kept from before the starting heroes had unlock times: Gray levelled, Nolan never stored.
        GameDatabase database(file);
        // This replaces the whole section, which is how Nolan goes missing; the braces end this
        // second database handle before the server is asked again.
        PlayerSections::Write(database, first->playerId, "heroes", Json::Parse(R"({"heroes":{"Gray":{"level":4}}})"));
    }
    const auto heroes = PlayerData(token).second->heroes->heroes;
    for (const char* starting : {"Gray", "Nolan"})
        EXPECT_EQ(heroes.at(starting)->unlockTime, first->time->install) << starting;
    EXPECT_EQ(heroes.at("Gray")->levelIndex, 4) << "the rest of the record stays";
    // Only the starting heroes are filled in, not others the player lacks.
    EXPECT_FALSE(heroes.contains("Frost"));
    // The database is read directly, since a stamp added only to the reply would satisfy the
    // checks above.
    GameDatabase database(file);
    const auto stored = PlayerSections::Read(database, first->playerId, "heroes");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Find("heroes")->Find("Nolan")->Find("unlck")->AsInt(), first->time->install)
        << "the stamp is stored";
}

TEST_F(PlayerSectionsTest, AnOffsetThatIsNoTimeZoneCountsAsNone) {
    const std::string token = SignIn("dee");
    // The whole text must be a number within a time zone's range: -18000 is five hours behind UTC,
    // "3600x" has a trailing letter, 999999 is over 277 hours, and the last value does not fit in
    // 32 bits.
    for (auto [text, offset] : {std::pair{"-18000", -18000}, std::pair{"", 0}, std::pair{"abc", 0},
                                std::pair{"3600x", 0}, std::pair{"999999", 0}, std::pair{"99999999999999", 0}})
        EXPECT_EQ(PlayerData(token, text).second->time->utcOffset, offset) << text;
}

}  // namespace PlayerSectionTests
