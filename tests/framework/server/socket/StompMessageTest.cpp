/*
 * Checks the STOMP serializer in both directions: a built message against its exact bytes, and
 * received text against the command, body and headers read from it. In both directions
 * content-length comes from the actual body, not from the value given.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/server/socket/StompMessage.h"

namespace StompTests {
using namespace Tarnwick::Core::StompHelper;
using namespace std::string_literals;

TEST(StompMessageTest, WritesTheCommandHeadersInOrderAnEmptyLineTheBodyAndANul) {
    StompMessage connect("CONNECT");
    connect.Set("accept-version", "1.2");
    connect.Set("host", "");
    // The s suffix keeps the closing NUL in the expected string; a plain literal would be cut off
    // there.
    EXPECT_EQ(StompMessageSerializer::Serialize(connect),
              "CONNECT\ncontent-length:0\naccept-version:1.2\nhost:\n\n\0"s);

    StompHeaders headers;
    headers["destination"] = "/msg/global";
    headers["content-length"] = "99";
    // The body is one character in two UTF-8 bytes, so the 99 becomes 2.
    StompMessage send("SEND", "\xC3\xA9", std::move(headers));
    EXPECT_EQ(StompMessageSerializer::Serialize(send), "SEND\ndestination:/msg/global\ncontent-length:2\n\n\xC3\xA9\0"s)
        << "a given content-length is replaced in place, and counts bytes";
    EXPECT_EQ(send["no-such-header"], "");
}

TEST(StompMessageTest, ReadsFramesAsTheBrokerWritesThem) {
    struct Case {
        std::string text, command, body;
        StompHeaders headers;
    };
    // Spaces around a header's name and value are trimmed, but those around the command stay.
    // Header lines with no colon or with two are left out, and a repeated name takes the later
    // value. The body loses its closing line break and NULs but keeps an inner NUL, so "a\0b"
    // counts 3 bytes.
    const Case cases[] = {
        {"MESSAGE\ndestination : /topic/7 \n\nabc\n\0"s,
         "MESSAGE",
         "abc",
         {{"destination", "/topic/7"}, {"content-length", "3"}}},
        {"MESSAGE\r\nid:1\r\ncontent-length:40\r\n\r\nabc\r\n\0"s,
         "MESSAGE",
         "abc",
         {{"id", "1"}, {"content-length", "3"}}},
        {"MESSAGE\nurl:http://x\nempty:\n\nbody"s, "MESSAGE", "body", {{"empty", ""}, {"content-length", "4"}}},
        {"\n"s, "", "", {{"content-length", "0"}}},
        {""s, "", "", {{"content-length", "0"}}},
        {" CONNECTED \nversion:1.2\nversion:1.1\n\na\0b\n\0\0"s,
         " CONNECTED ",
         "a\0b"s,
         {{"version", "1.1"}, {"content-length", "3"}}},
        {"ERROR\nmessage\n\n"s, "ERROR", "", {{"content-length", "0"}}},
    };
    for (const Case& c : cases) {
        auto frame = StompMessageSerializer::Deserialize(c.text);
        EXPECT_EQ(frame->Command(), c.command) << c.text;
        EXPECT_EQ(frame->Body(), c.body) << c.text;
        // The whole map is compared, so a header that should have been left out fails the case
        // too.
        EXPECT_EQ(frame->Headers(), c.headers) << c.text;
    }
}

}  // namespace StompTests
