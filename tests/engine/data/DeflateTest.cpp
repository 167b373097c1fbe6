/*
 * Packs and unpacks strings, covering exact round trips, compression of repetitive text, and
 * refusal of damaged or too large input.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Deflate.h"

namespace {

using Engine::Deflate;

TEST(DeflateTest, PackedTextComesBackWholeAndRepeatsPackSmall) {
    std::string record;
    for (int i = 0; i < 2000; ++i) record += R"({"heroId":"hero)" + std::to_string(i % 40) + R"(","level":12},)";
    // The length 17 is needed: built from the bare literal, the string would end at its first zero
    // byte.
    const std::string cases[] = {"", std::string("zero\0bytes\0inside", 17), record};
    for (const auto& text : cases) EXPECT_EQ(Deflate::Unpack(Deflate::Pack(text)), text) << text.size();
    EXPECT_LT(Deflate::Pack(record).size() * 10, record.size());
}

TEST(DeflateTest, BrokenShortOrOversizedBytesAreRefused) {
    const std::string packed = Deflate::Pack(std::string(100'000, 'a'));
    EXPECT_THROW(Deflate::Unpack("{\"not\":\"packed\"}"), Engine::DecodeError);
    EXPECT_THROW(Deflate::Unpack(packed.substr(0, packed.size() / 2)), Engine::DecodeError);
    // The limit is inclusive: 100,000 bytes pass at 100,000.
    EXPECT_THROW(Deflate::Unpack(packed, 50'000), Engine::DecodeError);
    EXPECT_EQ(Deflate::Unpack(packed, 100'000).size(), 100'000u);
}

}  // namespace
