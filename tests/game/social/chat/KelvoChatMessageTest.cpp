/*
 * Checks how a chat message reads the server's string keys as kinds, rarities, names and numbers,
 * and how high its line becomes. The messages are built from key and value pairs, so a missing key
 * and a bad value can be told apart.
 */
#include <gtest/gtest.h>

#include "game/social/chat/KelvoChatMessage.h"

namespace KelvoChatMessageTests {
using namespace Kelvo;

KelvoChatMessage With(std::initializer_list<std::pair<std::string, std::string>> keys) {
    KelvoChatMessage message;
    // The map is present even without pairs, so With({}) is a message that has data but lacks each
    // key.
    message.data.emplace();
    for (const auto& [key, value] : keys) (*message.data)[key] = value;
    return message;
}

TEST(KelvoChatMessageTest, TheKindReadsAsANumberOrANameAndOnlyKnownKindsAreShown) {
    struct Case {
        const char* t;
        AllianceChatSystemMessage kind;
        bool implemented;
    };
    // An unreadable kind also reads as NormalMessage, so only IsImplementedType tells "Dance" from
    // a message without a kind. 16 is a known kind that is not shown.
    const Case cases[] = {
        {nullptr, AllianceChatSystemMessage::NormalMessage, true},
        {"3", AllianceChatSystemMessage::PlayerJoinedAlliance, true},
        {"12", AllianceChatSystemMessage::TitanSpawned, true},
        {"TitanSpawned", AllianceChatSystemMessage::TitanSpawned, true},
        {"16", AllianceChatSystemMessage::TitanEscaped, false},
        {"-3", AllianceChatSystemMessage::NormalMessage, false},
        {"Dance", AllianceChatSystemMessage::NormalMessage, false},
    };
    for (const Case& c : cases) {
        const KelvoChatMessage message = c.t ? With({{"t", c.t}}) : With({});
        EXPECT_EQ(message.type(), c.kind) << (c.t ? c.t : "no kind");
        EXPECT_EQ(message.IsImplementedType(), c.implemented) << (c.t ? c.t : "no kind");
    }
}

TEST(KelvoChatMessageTest, ATitansRarityReadsAsANumberOrANameAndIsNormalWithoutOne) {
    using Alliances::TitanRarity;
    // Numbers are clamped to the known range, 9 down to Nightmare and -1 up to Normal, while an
    // unknown name gives Normal.
    const std::pair<const char*, TitanRarity> cases[] = {
        {nullptr, TitanRarity::Normal}, {"2", TitanRarity::Brutal},  {"Nightmare", TitanRarity::Nightmare},
        {"9", TitanRarity::Nightmare},  {"-1", TitanRarity::Normal}, {"Dragon", TitanRarity::Normal},
    };
    for (const auto& [tR, rarity] : cases)
        EXPECT_EQ((tR ? With({{"tR", tR}}) : With({})).titanRarity(), rarity) << (tR ? tR : "no rarity");
}

TEST(KelvoChatMessageTest, TheServersKeysReadAsTheirValuesAndBadNumbersAsNone) {
    // Text that is no number reads as 0, but a number too big for 32 bits stops at the highest
    // value.
    const KelvoChatMessage message =
        With({{"name", "Rook"}, {"text", "hi"}, {"l", "12"}, {"vl", "x"}, {"r", "3"}, {"n", "99999999999"}});
    EXPECT_EQ(message.authorName(), "Rook");
    EXPECT_EQ(message.text(), "hi");
    EXPECT_EQ(message.level(), 12);
    EXPECT_EQ(message.vipLevel(), 0);
    EXPECT_EQ(message.rank(), Alliances::AllianceRank::Leader);
    EXPECT_EQ(message.number(), INT32_MAX);
    EXPECT_EQ(With({{"r", "7"}}).rank(), Alliances::AllianceRank::Leader) << "a rank above the leader's is the leader";
    // The name is empty or absent while an id is there, so a player exists and gets the
    // placeholder.
    KelvoChatMessage nameless = With({{"name", ""}, {"byId", "p2"}});
    nameless.author = "p1";
    EXPECT_EQ(nameless.authorName(), "No Name");
    EXPECT_EQ(nameless.byPlayerName(), "No Name");
    EXPECT_EQ(With({}).authorName(), "") << "the server's own news has no author";
}

}  // namespace KelvoChatMessageTests

namespace KelvoChatMessageTests {

TEST(KelvoChatMessageTest, ALinesHeightFollowsItsKindAndTheRowsOfItsText) {
    struct Case {
        std::string t, text;
        float height;
    };
    const std::string fifty(50, 'a');
    // Four bytes in UTF-8, two units in UTF-16: 25 of them fill a row.
    std::string wide;
    for (int i = 0; i < 26; ++i) wide += "\xF0\x9F\x98\x80";
    // A plain message is 126 high plus 32 for each begun row of 50 units: 50 letters give 158, 51
    // give 190. The 26 wide characters are 52 units and so take two rows. The titan line stays at
    // 140 even with 101 letters.
    const Case cases[] = {
        {"", "", 126},
        {"", fifty, 158},
        {"", fifty + "b", 190},
        {"", wide, 190},
        {"", "\xC3\xA4", 158},  // one unit however many bytes
        {"1", "", 96},
        {"3", "", 96},
        {"4", "", 96},
        {"2", "", 140},
        {"12", fifty + fifty + "x", 140},
    };
    for (const Case& c : cases) {
        // A plain message leaves the kind out altogether, since an empty value would be a
        // different input.
        const KelvoChatMessage message = c.t.empty() ? With({{"text", c.text}}) : With({{"t", c.t}, {"text", c.text}});
        EXPECT_EQ(message.GetY(), c.height) << "kind '" << c.t << "', " << c.text.size() << " bytes";
    }
}

}  // namespace KelvoChatMessageTests
