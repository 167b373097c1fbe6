/*
 * Tests how alliance commands are performed on the local record at once, queued for the server,
 * and applied again to each reply that arrives before they are sent. A command that writes a digit
 * makes the order and the number of performances readable from one figure. The fixture's Reply
 * plays the server: it makes a blank alliance and passes it through the commands buffer. The last
 * test stands apart and checks which server action results from one changed alliance setting.
 */
#include "framework/server/ServerFixture.h"

#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/social/alliances/commands/AllianceCommandsBuffer.h"
#include "game/social/alliances/manager/KelvoUpdateAllianceParametersServerAction.h"
#include "game/start/data/GetKelvoDataResult.h"

namespace AllianceTests {
using namespace Kelvo::Alliances;
using Engine::New;
using Engine::Ref;

/// Writes its digit after the alliance's power-fight points, so that the points spell the order of performing.
class DigitCommand : public Tarnwick::Core::ServerCommand, public IAllianceCommand {
public:
    static void Describe(Engine::Type<DigitCommand>& type) {
        type.Name("AllianceTests::DigitCommand").Base<Tarnwick::Core::ServerCommand>();
    }
    DigitCommand() = default;
    explicit DigitCommand(int32_t digit) : m_Digit(digit) {}
    std::string id() const override { return "adddigit"; }
    void Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw&) override {
        // From 0, the digits 1 and 2 give 12, the other order gives 21, and performing both twice
        // gives 1212, so a lost, swapped or repeated command shows.
        alliance.powerFightPoints = alliance.powerFightPoints * 10 + m_Digit;
    }

private:
    int32_t m_Digit = 0;
};
KELVO_REGISTER(DigitCommand);

class AllianceCommandsBufferTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        commands = New<AllianceCommandsBuffer>();
        commands->Construct(module, {});
    }
    /// A player-data reply with a fresh alliance of no points.
    Ref<Kelvo::GetKelvoDataResult> Reply() {
        auto reply = New<Kelvo::GetKelvoDataResult>();
        reply->alliance = New<KelvoAllianceDataRaw>();
        reply->playerData = New<Kelvo::DatabasePlayerData>();
        reply->playerData->alliancePlayerData = New<KelvoAlliancePlayerDataRaw>();
        // The reply is processed before it is returned, so the caller sees the alliance with the
        // pending commands already on it.
        commands->ProcessPlayerData(reply);
        return reply;
    }

    Ref<AllianceCommandsBuffer> commands;
};

TEST_F(AllianceCommandsBufferTest, CommandsNotYetSentShowOnEachFreshReplyInTheirOrderAndSentOnesDoNot) {
    Reply();
    commands->BufferAndPerformCommand(New<DigitCommand>(1));
    commands->BufferAndPerformCommand(New<DigitCommand>(2));
    EXPECT_EQ(commands->allianceData()->powerFightPoints, 12) << "performed at once, in order";
    EXPECT_EQ(buffer->currentBuffer()->serverActions.size(), 2u);

    // The fresh record starts at 0, so 12 can only come from performing both commands again.
    const auto fresh = Reply();
    EXPECT_EQ(commands->allianceData(), fresh->alliance) << "the reply's own record, which the model reads";
    EXPECT_EQ(fresh->alliance->powerFightPoints, 12) << "both pending commands applied again, in order";

    // Sending empties the current batch, and with it the commands to apply again. Were they kept,
    // the next reply would count them twice.
    buffer->SaveAndClearCurrentBuffer();
    EXPECT_EQ(Reply()->alliance->powerFightPoints, 0) << "a batch on its way is in the server's records already";
}

TEST_F(AllianceCommandsBufferTest, ACommandBeforeTheFirstAllianceIsStillBufferedAndAReplyWithoutOneKeepsTheRecords) {
    std::vector<std::string> errors;
    // Gathers errors only, since other lines may be logged too. It is removed right after the one
    // command, so later steps add nothing to the list.
    const int listening = Engine::Log::Listen([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    commands->BufferAndPerformCommand(New<DigitCommand>(7));
    Engine::Log::Unlisten(listening);
    EXPECT_EQ(errors, std::vector<std::string>{"Fatal error, this really should not happen"});
    EXPECT_EQ(buffer->currentBuffer()->serverActions.size(), 1u) << "the server still gets it";

    // The early command had no record to change, but it was kept and is performed on the first
    // alliance that arrives: 0 * 10 + 7 = 7.
    const auto first = Reply();
    EXPECT_EQ(first->alliance->powerFightPoints, 7);
    commands->ProcessPlayerData(New<Kelvo::GetKelvoDataResult>());
    EXPECT_EQ(commands->allianceData(), first->alliance) << "a reply without an alliance changes nothing";
}

TEST(KelvoAllianceParametersTest, TheGamesSettingsGoToTheirOwnEndpoints) {
    struct Case {
        void (*change)(KelvoAllianceDataRaw&);
        std::string id, newValue, oldValue;
    };
    // Each case changes one setting. Booleans are sent as True and False, and an emblem keeps its
    // leading zeros because it is text.
    const Case cases[] = {
        {[](KelvoAllianceDataRaw& a) { a.requiredPower = 2000; }, "changeallianceautojointhreshold", "2000", "1000"},
        {[](KelvoAllianceDataRaw& a) { a.autoKick = true; }, "changeallianceautokick", "True", "False"},
        {[](KelvoAllianceDataRaw& a) { a.autoKickDays = 5; }, "changeallianceautokickdays", "5", "3"},
        {[](KelvoAllianceDataRaw& a) { a.icon = "004"; }, "changeallianceemblem", "004", "001"},
    };
    auto before = New<KelvoAllianceDataRaw>();
    before->requiredPower = 1000;
    before->autoKickDays = 3;
    before->icon = "001";
    for (const Case& c : cases) {
        // A copy of the old record, so that exactly one setting differs and the action can choose
        // its endpoint from that difference.
        auto after = New<KelvoAllianceDataRaw>(*before);
        c.change(*after);
        const auto action = New<KelvoUpdateAllianceParametersServerAction>(before, after);
        EXPECT_EQ(action->id(), c.id);
        EXPECT_EQ(action->postData.at("newValue"), c.newValue) << c.id;
        EXPECT_EQ(action->postData.at("oldValue"), c.oldValue) << c.id;
    }
}

}  // namespace AllianceTests
