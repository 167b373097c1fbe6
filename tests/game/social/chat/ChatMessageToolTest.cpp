/*
 * Checks how the emoticons drawn from an atlas are taken out of chat text before the font is asked
 * for its characters.
 */
#include <gtest/gtest.h>

#include "engine/text/InlineSprites.h"
#include "game/social/chat/ChatMessageTool.h"

namespace Kelvo {
namespace {

TEST(ChatMessageToolTest, EmoticonsAreLeftOutOfWhatTheFontIsAskedFor) {
    std::string error;
    auto atlas = Engine::SpriteAtlas::Parse(R"(<atlas width="64" height="32">
                                                 <sprite name="u1F525" x="0" y="0" width="32" height="32"/>
                                                 <sprite name="u2764" x="32" y="0" width="32" height="32"/>
                                               </atlas>)",
                                            "emoticons", error);
    const auto sprites = Engine::New<Engine::InlineSprites>(atlas);
    // Sprite names carry the code point in hex, so u2764 becomes that character in UTF-8.
    const auto owned = ChatMessageTool::CreateList(sprites.get());
    EXPECT_EQ(owned, (std::vector<std::string>{"\u2764", "\U0001F525"}));
    EXPECT_TRUE(ChatMessageTool::CreateList(nullptr).empty());

    struct Case {
        std::string text, kept;
    };
    // Only the emoticons go and the blanks around them stay, so "go  team" keeps two. Letters of
    // several bytes stay whole.
    for (const auto& [text, kept] :
         std::vector<Case>{{"go \U0001F525\U0001F525 team\u2764", "go  team"}, {"\u2764", ""}, {"Grüße", "Grüße"}})
        EXPECT_EQ(ChatMessageTool::RemoveOwnedCharacters(text, &owned), kept) << text;
    // Without a list there is nothing to leave out, and the text comes back unchanged.
    EXPECT_EQ(ChatMessageTool::RemoveOwnedCharacters("a\u2764", nullptr), "a\u2764");

    // Each character once, in the order it first comes, across texts, the emoticons left out.
    EXPECT_EQ(ChatMessageTool::PrepareTextForPreload({"abba \U0001F525", "Üba", "cab"}, &owned), "ab Üc");
}

}  // namespace
}  // namespace Kelvo
