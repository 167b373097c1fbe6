/*
 * Pins down the byte layout that WireWriter and WireReader share and the way FixedText shortens a
 * long string. One test writes a run of values, compares the raw bytes and reads them back. The
 * bytes hold no type tags, so reads have to follow the order of the writes. The other tests feed
 * the reader payloads it must reject by throwing, and texts at and just over FixedText's limit.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/wire/FixedText.h"
#include "engine/net/wire/WireReader.h"
#include "engine/net/wire/WireWriter.h"

namespace {

std::vector<int> Bytes(const std::vector<std::byte>& bytes) {
    std::vector<int> values;
    for (const std::byte b : bytes) values.push_back(static_cast<int>(b));
    return values;
}

TEST(WireTest, FieldsAreLittleEndianWithoutPaddingAndReadBackAlike) {
    Engine::WireWriter writer;
    writer.Int32(-2);
    writer.UInt16(0x0102);
    writer.Bool(true);
    writer.UInt64(7);
    writer.Double(12.5);
    writer.Text("ab");
    // Low byte first: -2 is 0xFFFFFFFE, so FE leads. 12.5 is 0x4029000000000000 as a binary64,
    // which puts its two nonzero bytes last.
    const std::vector<int> expected{
        0xFE, 0xFF, 0xFF, 0xFF,                        // int32 -2
        0x02, 0x01,                                    // uint16
        1,                                             // bool
        7,    0,    0,    0,    0,   0,   0,    0,     // uint64
        0,    0,    0,    0,    0,   0,   0x29, 0x40,  // binary64 12.5
        2,    0,    0,    0,    'a', 'b',              // text: its length, then its bytes
    };
    EXPECT_EQ(Bytes(writer.bytes()), expected);
    Engine::WireReader reader(writer.bytes());
    EXPECT_EQ(reader.Int32(), -2);
    EXPECT_EQ(reader.UInt16(), 0x0102);
    EXPECT_TRUE(reader.Bool());
    EXPECT_EQ(reader.UInt64(), 7u);
    EXPECT_EQ(reader.Double(), 12.5);
    // The argument is the longest text the caller accepts. A stored length of 30 against this same
    // 29 is refused in the next test.
    EXPECT_EQ(reader.Text(29), "ab");
    EXPECT_TRUE(reader.atEnd());
}

TEST(WireTest, APeersPayloadThatNoWriterMakesIsRefused) {
    const std::vector<std::vector<std::byte>> bad{
        {std::byte{2}},                                                        // a bool of 2
        {std::byte{1}, std::byte{0}},                                          // a text length cut short
        {std::byte{30}, std::byte{0}, std::byte{0}, std::byte{0}},             // a text longer than its field
        {std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF}},  // a negative length
    };
    // The case's position picks the read: the first is read as a bool, the rest as texts. A new
    // bool case therefore needs the condition below changed too.
    for (size_t i = 0; i < bad.size(); ++i) {
        Engine::WireReader reader(bad[i]);
        EXPECT_THROW(i == 0 ? static_cast<void>(reader.Bool()) : static_cast<void>(reader.Text(29)), Engine::WireError)
            << i;
    }
}

TEST(WireTest, AShortTextIsCutAtTheLastWholeCharacterThatFits) {
    const std::string fits(29, 'x');
    EXPECT_EQ(Engine::FixedText(fits).ToString(), fits);
    EXPECT_EQ(Engine::FixedText(fits + "y").ToString(), fits);
    // 28 plain bytes and a two-byte character: the character does not fit whole.
    const std::string split = std::string(28, 'x') + "\xC3\xA9";
    EXPECT_EQ(Engine::FixedText(split).ToString(), std::string(28, 'x'));
}

}  // namespace
