#include <gtest/gtest.h>

#include <vector>

#include "engine/net/objects/NetworkMessage.h"
#include "engine/net/wire/WireReader.h"

namespace Engine {
namespace {

TEST(NetworkMessageTest, EveryKindReadsBackAsWrittenAndBrokenBytesAreRefused) {
    NetworkMessage call;
    call.kind = NetworkMessage::Kind::Call;
    call.objectId = 7;
    call.behaviourIndex = 2;
    call.callId = 2285391713u;
    call.payload = {std::byte{1}, std::byte{0}, std::byte{255}};
    NetworkMessage spawn;
    spawn.kind = NetworkMessage::Kind::Spawn;
    spawn.objectId = 3;
    spawn.owner = 1;
    spawn.templateKey = "player";
    spawn.position = {1.5f, -2, 3};
    NetworkMessage variable;
    variable.kind = NetworkMessage::Kind::Variable;
    variable.objectId = 3;
    variable.variableIndex = 1;
    variable.value = -12;
    for (const NetworkMessage& message : {call, spawn, variable}) {
        const NetworkMessage read = NetworkMessage::Read(message.Write());
        EXPECT_EQ(read.kind, message.kind);
        EXPECT_EQ(read.objectId, message.objectId);
        EXPECT_EQ(read.owner, message.owner);
        EXPECT_EQ(read.templateKey, message.templateKey);
        EXPECT_EQ(read.position, message.position);
        EXPECT_EQ(read.callId, message.callId);
        EXPECT_EQ(read.behaviourIndex, message.behaviourIndex);
        EXPECT_EQ(read.variableIndex, message.variableIndex);
        EXPECT_EQ(read.value, message.value);
        EXPECT_EQ(read.payload, message.payload);
    }

    std::vector<std::byte> cut = call.Write();
    cut.pop_back();
    std::vector<std::byte> longer = call.Write();
    longer.push_back(std::byte{0});
    const std::vector<std::byte> unknown{std::byte{9}, std::byte{0}};
    for (const auto& bytes : {cut, longer, unknown}) EXPECT_THROW(NetworkMessage::Read(bytes), WireError);
}

}  // namespace
}  // namespace Engine
