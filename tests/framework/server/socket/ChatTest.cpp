/*
 * Checks how many messages a chat channel keeps, which socket texts the parser turns into events,
 * and how a message reads and writes its JSON. The channel test tells messages apart by timestamp
 * alone. The parser test runs through an event bus: two handlers collect what is published into
 * lists, and the assertions read those lists after the last text is parsed.
 */
#include <gtest/gtest.h>

#include "framework/core/events/EventAggregator.h"
#include "framework/server/socket/ChatParser.h"
#include "framework/server/socket/CoreChatChannel.h"

namespace ChatTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

Ref<CoreChatMessage> Message(int64_t timestamp) {
    auto message = New<CoreChatMessage>();
    message->timestamp = timestamp;
    return message;
}

TEST(ChatTest, AChannelKeepsOneMessageFewerThanItsSizeAndLoweringTheSizeRemovesOneAtATime) {
    struct Case {
        int32_t chatSize;
        int added;
        size_t kept;
    };
    // At size 10 the tenth message pushes out the first, so nine stay, while three messages are
    // below the limit and all stay. Sizes of 1, 0 and below keep nothing, and adding to such a
    // channel still has to work.
    for (const Case& c : {Case{10, 10, 9}, Case{10, 3, 3}, Case{1, 4, 0}, Case{0, 2, 0}, Case{-3, 2, 0}}) {
        CoreChatChannel<CoreChatMessage> channel;
        channel.chatSize = c.chatSize;
        for (int i = 1; i <= c.added; ++i) channel.AddMessage(Message(i));
        EXPECT_EQ(channel.messages->size(), c.kept) << c.chatSize << " " << c.added;
        // An emptied channel has no newest message to dereference, so only the other cases are
        // asked.
        if (c.kept > 0) EXPECT_EQ(channel.GetNewestMessage()->timestamp, c.added);
    }
    CoreChatChannel<CoreChatMessage> lowered;
    for (int i = 1; i <= 9; ++i) lowered.AddMessage(Message(i));
    // The new size and the next add together remove just one message: 1 to 9 plus 10, less the
    // oldest, leaves 2 to 10, still nine although the size is now 5.
    lowered.chatSize = 5;
    lowered.AddMessage(Message(10));
    EXPECT_EQ(lowered.messages->size(), 9u);
    EXPECT_EQ(lowered.messages->front()->timestamp, 2);

    CoreChatData<CoreChatMessage> data;
    EXPECT_FALSE(CoreChatChannel<CoreChatMessage>().GetNewestMessage());
    // No channel was made beforehand: the first message for an id creates its channel, with a size
    // of 10.
    data.AddMessage("global", Message(5));
    EXPECT_EQ(data.channels.at("global")->chatSize, 10);
    EXPECT_EQ(data.channels.at("global")->GetNewestMessage()->timestamp, 5);
}

TEST(ChatTest, TheParserPublishesMessagesAndHistoriesAndDropsWhatDoesNotRead) {
    auto bus = New<EventAggregator>();
    std::vector<Ref<ChatMessageReceivedEvent<CoreChatMessage>>> live;
    std::vector<Ref<ChatHistoryReceivedEvent<CoreChatMessage>>> histories;
    auto a = bus->Subscribe<ChatMessageReceivedEvent<CoreChatMessage>>(
        [&](const Ref<ChatMessageReceivedEvent<CoreChatMessage>>& event) { live.push_back(event); });
    auto b = bus->Subscribe<ChatHistoryReceivedEvent<CoreChatMessage>>(
        [&](const Ref<ChatHistoryReceivedEvent<CoreChatMessage>>& event) { histories.push_back(event); });
    ChatParser<CoreChatMessage> parser(bus);

    parser.ParseMessage("global", R"({"author":"100001","data":{"text":"hi","name":"Ann"},"timestamp":7,"extra":1})");
    // A null author and absent data still make a message. The next two texts, broken JSON and a
    // timestamp that is no number, publish nothing.
    parser.ParseMessage("global", R"({"author":null,"timestamp":8})");
    parser.ParseMessage("global", "not json");
    parser.ParseMessage("global", R"({"timestamp":"late"})");
    // An empty array is a valid history and publishes an event with no messages, whereas the lone
    // object below is dropped because a history must be an array.
    parser.ParseMessages("global", "[]");
    parser.ParseMessages("global", R"([{"timestamp":1},{"timestamp":2}])");
    parser.ParseMessages("global", R"({"timestamp":1})");

    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->channelId, "global");
    EXPECT_EQ(*live[0]->message->author, "100001");
    EXPECT_EQ(live[0]->message->data->at(std::string(CoreChatMessage::TEXT_DATA_KEY)), "hi");
    EXPECT_EQ(live[0]->message->timestamp, 7);
    EXPECT_FALSE(live[1]->message->author);
    EXPECT_FALSE(live[1]->message->data) << "absent data is no empty map";
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_TRUE(histories[0]->messages.empty());
    ASSERT_EQ(histories[1]->messages.size(), 2u);
    EXPECT_EQ(histories[1]->messages[1]->timestamp, 2);
}

TEST(ChatTest, AMessageWritesTheShortWireKeysAndReadsBothForms) {
    struct Case {
        const char* json;
        const char* author;
        const char* text;
        int64_t timestamp;
    };
    // The third case carries both forms with different values, and the short keys win: author
    // "new" over "old", timestamp 2 over 1.
    for (const Case& c : {
             Case{R"({"a":"100001","d":{"text":"hi"},"ts":7})", "100001", "hi", 7},
             Case{R"({"author":"100001","data":{"text":"hi"},"timestamp":7})", "100001", "hi", 7},
             Case{R"({"a":"new","author":"old","d":{"text":"new"},"data":{"text":"old"},"ts":2,"timestamp":1})", "new",
                  "new", 2},
         }) {
        CoreChatMessage message;
        message.Read(Engine::Json::Parse(c.json));
        EXPECT_EQ(*message.author, c.author) << c.json;
        EXPECT_EQ(message.data->at("text"), c.text) << c.json;
        EXPECT_EQ(message.timestamp, c.timestamp) << c.json;
    }
    CoreChatMessage written;
    written.Read(Engine::Json::Parse(R"({"author":"100001","data":{"text":"hi","name":"Ann"},"timestamp":7})"));
    // Comparing the dumped text also fixes the order: "text" stays ahead of "name", as it was
    // read, not sorted.
    EXPECT_EQ(written.Write().Dump(), R"({"a":"100001","d":{"text":"hi","name":"Ann"},"ts":7})");
}

}  // namespace ChatTests
