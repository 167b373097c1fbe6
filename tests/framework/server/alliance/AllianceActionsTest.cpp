/*
 * Checks what the alliance actions send and how their replies and records are read. The first
 * tests only build actions and compare endpoint id and form fields, so no server is involved. The
 * record tests cover the short and long JSON keys. The last test sends actions to a scripted HTTP
 * server, once with a full reply and once with an error id.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "framework/server/ServerFixture.h"
#include "framework/server/alliance/AllianceServerActions.h"

namespace AllianceTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

using Form = std::vector<std::pair<std::string, std::string>>;

// Copies the post data into a vector in its own order, so a comparison covers the order of the
// fields as well as their values.
Form FormOf(const ServerActionData& action) { return Form(action.postData.begin(), action.postData.end()); }

// The field order is fixed by each action, not by its constructor: the rank action takes player,
// rank, alliance but sends player, alliance, rank.
TEST(AllianceActionsTest, EachActionNamesItsEndpointAndFillsItsFormInOrder) {
    struct Case {
        Ref<ServerActionData> action;
        std::string id;
        Form form;
    };
    auto create = New<CreateAllianceServerAction<AllianceDataRaw, AlliancePlayerDataRaw>>(
        0, 50, "e1", true, 3, "en", "Wolves", "WLV", std::nullopt);
    // Optional values that are not given leave no field behind. A search with an empty country and
    // join type -1 sends neither, while "DE" and 0 send both, so 0 counts as a real join type.
    // Creating with soft price 0 and no message sends only the hard price and the alliance's data.
    // Booleans are sent as "True" and "False" with a capital letter.
    const Case cases[] = {
        {create,
         "createalliance",
         {{"hardPrice", "50"},
          {"icon", "e1"},
          {"autoJoin", "True"},
          {"autoJoinThreshold", "3"},
          {"language", "en"},
          {"name", "Wolves"},
          {"tag", "WLV"}}},
        {New<SearchAllianceServerAction<AllianceDataRaw>>("wol", "", -1, 900),
         "searchalliance",
         {{"allianceName", "wol"}, {"heroPower", "900"}}},
        {New<SearchAllianceServerAction<AllianceDataRaw>>("wol", "DE", 0, 900),
         "searchalliance",
         {{"allianceName", "wol"}, {"country", "DE"}, {"joinType", "0"}, {"heroPower", "900"}}},
        {New<RequestJoinAllianceServerAction>("a1", "Wolves"), "requestjoinalliance", {{"allianceId", "a1"}}},
        {New<AddPlayerToAllianceServerAction>("p1", "a1", false),
         "addplayertoalliance",
         {{"playerId", "p1"}, {"allianceId", "a1"}, {"isJoinRequest", "False"}}},
        {New<KickPlayerFromAllianceServerAction>("p1", "a1", std::nullopt),
         "kickplayerfromalliance",
         {{"playerId", "p1"}, {"allianceId", "a1"}}},
        {New<UpdateAlliancePlayerRankServerAction>("p1", 2, "a1"),
         "updateallianceplayerrank",
         {{"playerId", "p1"}, {"allianceId", "a1"}, {"rank", "2"}}},
        {New<ClaimAllianceLevelRewardsServerAction>("a1", 4),
         "claimalliancelevelrewards",
         {{"allianceId", "a1"}, {"allianceLevel", "4"}}},
        {New<GetAllianceAndMembersServerAction<AllianceDataRaw, AlliancePlayerDetailDataRaw<AlliancePlayerDataRaw>,
                                               AlliancePlayerDataRaw>>("a1"),
         "getallianceandmembers",
         {{"allianceId", "a1"}, {"isLimited", "True"}}},
        {New<GetAllianceDataServerAction<AllianceDataRaw, AlliancePlayerDataRaw>>(), "getallianceandplayerdata", {}},
        {New<UpdateAllianceNameServerAction<AllianceDataRaw>>(100, std::nullopt, std::nullopt, "NEW", "OLD"),
         "changealliancename",
         {{"hardPrice", "100"}, {"newTag", "NEW"}, {"oldTag", "OLD"}}},
        {New<UpdateAllianceRecruitmentMessageServerAction<AllianceDataRaw>>(20, "Join us"),
         "changealliancerecruitmentmessage",
         {{"newValue", "Join us"}, {"softPrice", "20"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action->id(), c.id);
        EXPECT_EQ(FormOf(*c.action), c.form) << c.id;
    }
    // The soft price is missing from the form but can still be read from the action as 0.
    EXPECT_EQ(create->softPrice(), 0);
    EXPECT_EQ(create->hardPrice(), 50);
}

/// A game's own parameters, one more of them with an endpoint.
class ThresholdAction : public UpdateAllianceParametersServerAction<AllianceDataRaw> {
public:
    using UpdateAllianceParametersServerAction::UpdateAllianceParametersServerAction;

protected:
    // Only the added field is handled here; the rest go to the base class, so the endpoints it
    // knows keep working.
    std::optional<std::string> GetServerActionId(const std::string& fieldName) const override {
        if (fieldName == "memberCount") return "changeallianceautojointhreshold";
        return UpdateAllianceParametersServerAction::GetServerActionId(fieldName);
    }
};

// The action compares two records and sends a single change. Each changed record is a copy of the
// first, so it differs only in the fields set after copying.
TEST(AllianceActionsTest, AParameterChangeGoesToTheEndpointOfTheFirstChangedFieldThatHasOne) {
    auto before = New<AllianceDataRaw>();
    before->name = "Wolves";
    before->country = "DE";
    before->autoJoin = true;
    auto nameAndCountry = New<AllianceDataRaw>(*before);
    nameAndCountry->name = "Bears";
    nameAndCountry->country = "FR";
    auto action = New<UpdateAllianceParametersServerAction<AllianceDataRaw>>(before, nameAndCountry);
    // Name and country both differ, but the name has no endpoint in this action and is passed
    // over. The form then carries only the country, new value before old.
    EXPECT_EQ(action->id(), "changealliancecountry");
    EXPECT_EQ(FormOf(*action), (Form{{"newValue", "FR"}, {"oldValue", "DE"}}));

    auto joinOff = New<AllianceDataRaw>(*before);
    joinOff->autoJoin = false;
    auto toggled = New<UpdateAllianceParametersServerAction<AllianceDataRaw>>(before, joinOff);
    EXPECT_EQ(toggled->id(), "changeallianceautojoin");
    EXPECT_EQ(FormOf(*toggled), (Form{{"newValue", "False"}, {"oldValue", "True"}}));

    auto more = New<AllianceDataRaw>(*before);
    more->memberCount = 12;
    // The subclass supplies the endpoint for memberCount, so this change is sent although the
    // field is not the threshold itself.
    EXPECT_EQ(New<ThresholdAction>(before, more)->id(), "changeallianceautojointhreshold");

    // Only the name changes, so no endpoint is found: the id stays empty and one error is logged,
    // the same as if nothing had changed.
    auto renamed = New<AllianceDataRaw>(*before);
    renamed->name = "Bears";
    std::vector<std::string> errors;
    const int listening = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(New<UpdateAllianceParametersServerAction<AllianceDataRaw>>(before, renamed)->id(), "");
    // Must come before the end of the test, because the listener holds a reference to the local
    // error list.
    Engine::Log::Unlisten(listening);
    EXPECT_EQ(errors, std::vector<std::string>{"No data changed in alliance"});
}

// Reading accepts either key, writing uses only the short one. With "xp" 900 and "totalXP" 1 in
// the same text the result is 900; with "totalXP" alone its value is used.
TEST(AllianceActionsTest, RecordsWriteTheShortKeysAndReadTheLongOnesToo) {
    for (const char* text :
         {R"({"lvls":{"3":1700000000},"xp":900,"totalXP":1})", R"({"levels":{"3":1700000000},"totalXP":900})"}) {
        const auto alliance = Engine::JsonSerializer::FromText<AllianceDataRaw>(text);
        EXPECT_EQ(alliance.levels.at(3), 1700000000) << text;
        EXPECT_EQ(alliance.totalXP, 900) << text << ": the short key wins";
    }
    for (const char* text : {R"({"created":42})", R"({"createdTimestamp":42})"})
        EXPECT_EQ(Engine::JsonSerializer::FromText<JoinAllianceRequestDataRaw>(text).createdTimestamp, 42) << text;

    AllianceDataRaw alliance;
    alliance.levels[2] = 5;
    const Engine::Json written = Engine::JsonSerializer::Write(alliance);
    // "xp" was never set here and is written all the same.
    EXPECT_TRUE(written.Contains("lvls") && written.Contains("xp"));
    EXPECT_FALSE(written.Contains("levels") || written.Contains("totalXP"));
    EXPECT_TRUE(Engine::JsonSerializer::Write(JoinAllianceRequestDataRaw()).Contains("created"));
}

class AllianceReplyTest : public ServerTests::ServerTest {};

// Sends two actions through the scripted server. The first proves that nested records are filled,
// the second that error id 4133 raises an error type of its own.
TEST_F(AllianceReplyTest, AReplyFillsTheRecordsUnderTheirKeysAndATakenNameIsItsOwnError) {
    Script([](const Engine::Testing::TestHttpServer::Request&) {
        return Engine::Testing::TestHttpServer::Reply{
            200,
            R"({"id":1,"alliance":{"id":"a1","name":"Wolves","lvls":{"2":1700000000},"memberCount":2},)"
            R"("allianceMembers":[{"playerId":"p1","alliancePlayerData":{"rank":3,"claimedAllianceLevels":{"2":true}}}]})"};
    });
    using Members =
        GetAllianceAndMembersServerAction<AllianceDataRaw, AlliancePlayerDetailDataRaw<AlliancePlayerDataRaw>,
                                          AlliancePlayerDataRaw>;
    // Kept under its full type, since the result is read from it after the sending.
    auto members = New<Members>("a1");
    Send(members.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks.back().IsDone(); }));
    ASSERT_TRUE(members->isSuccess());
    const auto& result = *members->serverResult();
    // JSON keys are strings, so "2" in the reply has to become the integer key 2.
    EXPECT_EQ(result.alliance->levels.at(2), 1700000000);
    ASSERT_EQ(result.allianceMembers.size(), 1u);
    EXPECT_EQ(result.allianceMembers[0]->playerId, "p1");
    EXPECT_EQ(result.allianceMembers[0]->alliancePlayerData->rank, 3);
    EXPECT_TRUE(result.allianceMembers[0]->alliancePlayerData->claimedAllianceLevels.at(2));

    // The HTTP status is still 200: the failure is told only by the id in the body, so a check of
    // the status alone would miss it.
    Script([](const Engine::Testing::TestHttpServer::Request&) {
        return Engine::Testing::TestHttpServer::Reply{200, R"({"id":4133})"};
    });
    // Watching starts before the sending, so the error cannot slip by unheard.
    auto errors = Watch<NameAlreadyTakenServerError>();
    auto create = New<CreateAllianceServerAction<AllianceDataRaw, AlliancePlayerDataRaw>>(10, 0, "e1", false, 0, "en",
                                                                                          "Wolves", "WLV", "Hi");
    Send(create.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }));
    EXPECT_FALSE(create->isSuccess());
}

}  // namespace AllianceTests
