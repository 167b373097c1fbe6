/*
 * Pins the bytes and sizes of the calls the two games exchange in a versus match. Payloads are
 * compared byte by byte or read back, and some go to a reader that expects another shape, which
 * must throw a WireError. Changing a layout breaks play between two games that do not change
 * together.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/modes/versus/network/VersusRemoteCalls.h"

namespace {

using namespace Kelvo::PVP;

// Turns bytes into ints so that they compare with plain number lists and a failure prints readable
// values.
std::vector<int> Bytes(const std::vector<std::byte>& bytes) {
    std::vector<int> values;
    for (const std::byte b : bytes) values.push_back(static_cast<int>(b));
    return values;
}

TEST(VersusRemoteCallsTest, AClaimToTheHostNamesTheOpponentsBehaviourAndClient) {
    VersusEventClaim claim{12.5, 1, {7, 0}, 1};
    const auto payload = claim.Payload();
    // Little-endian, 30 bytes: 12.5 as a double (8), the event 1 (4), the reference's 7 (8) and 0
    // (2), then the client 1 (8). Without the client 22 remain.
    EXPECT_EQ(Bytes(payload), (std::vector<int>{0, 0, 0, 0, 0, 0, 0x29, 0x40, 1, 0, 0, 0, 7, 0, 0,
                                                0, 0, 0, 0, 0, 0, 0,    1,    0, 0, 0, 0, 0, 0, 0}));
    const auto read = VersusEventClaim::Read(payload, true);
    EXPECT_EQ(read.claimTime, 12.5);
    EXPECT_EQ(read.event, 1);
    EXPECT_EQ(read.opponent, (Engine::NetworkBehaviourReference{7, 0}));
    EXPECT_EQ(read.opponentClientId, 1u);
    claim.opponentClientId.reset();
    EXPECT_EQ(claim.Payload().size(), 22u) << "to the judge, without the client";
    // The flag tells the reader whether a client id follows; 30 bytes do not fit the 22 it expects
    // here.
    EXPECT_THROW(VersusEventClaim::Read(payload, false), Engine::WireError) << "a payload of another call";
}

TEST(VersusRemoteCallsTest, EveryCallHasItsIdAndPayloadSize) {
    std::set<uint32_t> ids;
    for (const VersusRemoteCall call : AllVersusRemoteCalls()) ids.insert(static_cast<uint32_t>(call));
    // A set drops duplicates, so 15 also proves that no two calls share an id.
    EXPECT_EQ(ids.size(), 15u);
    EXPECT_EQ(VersusPayloadSize(2285391713u), 30u);
    EXPECT_EQ(VersusPayloadSize(2746732538u), 5u);
    EXPECT_EQ(VersusPayloadSize(630549770u), 0u);
    // An unknown id has no size at all, which differs from the 0 of a known call without a
    // payload.
    EXPECT_FALSE(VersusPayloadSize(42u));
    EXPECT_EQ(Bytes(VersusBoolPayload(true)), (std::vector<int>{1}));
    EXPECT_EQ(ReadVersusInt(VersusIntPayload(-3)), -3);
    EXPECT_EQ(ReadVersusTime(VersusTimePayload(3.25)), 3.25);
    EXPECT_THROW(ReadVersusBool(VersusIntPayload(1)), Engine::WireError);
    const VersusEventVerdict verdict{true, 2};
    EXPECT_EQ(Bytes(verdict.Payload()), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_TRUE(VersusEventVerdict::Read(verdict.Payload()).verdict);
}

TEST(VersusRemoteCallsTest, APlayersNameAndIdKeepTwentyNineBytesEach) {
    EXPECT_EQ(Bytes(PlayerNetworkData{}.Payload()), (std::vector<int>(8, 0)));
    const std::string name(29, 'n');
    // The name fits exactly; the id, 37 characters long, is cut to its first 29 without an error.
    const auto read = PlayerNetworkData::Read(PlayerNetworkData{name, name + "and more"}.Payload());
    EXPECT_EQ(read.name.ToString(), name);
    EXPECT_EQ(read.id.ToString(), name);
}

}  // namespace
