/*
 * Tests the log builder: New takes a builder from a pool, the calls that follow add text, and
 * publishing writes one log line and gives the builder back. A published builder must therefore
 * not be used again by whoever held it.
 */
#include "FrameworkFixture.h"
#include "framework/core/log/LogBuilder.h"

namespace FrameworkTests {
using Tarnwick::Core::LogBuilder;

class LogBuilderTest : public FrameworkTest {};

TEST_F(LogBuilderTest, LabelsStartTheLineWithTheirTagAndNothingElse) {
    struct Case {
        const char* label;
        bool tag;
        const char* start;
    };
    // A label of nothing but spaces counts as empty, so it doesn't leave a bare pair of tag signs.
    for (const Case& c : {Case{"Server", true, "#Server#"}, Case{"Server", false, "Server"}, Case{"  ", true, ""},
                          Case{"", true, ""}}) {
        LogBuilder& builder = LogBuilder::New(c.label, c.tag);
        EXPECT_EQ(builder.text(), c.start) << c.label;
        // Publishes even though the text is checked already, as this is what returns the builder
        // to the pool.
        builder.PublishAsInfo();
    }
}

TEST_F(LogBuilderTest, ColouredValuesAndLinesAreWrittenAsOneMessage) {
    LogBuilder::New("Shop", true)
        .Append(" price ")
        .Append(42, Engine::Color{1, 0, 0, 1})
        .AppendLine()
        .AppendLine("done", Engine::Color{0, 0.5f, 1, 0.25f})
        .PublishAsError();
    ASSERT_FALSE(lines.empty());
    // Colour parts become hex bytes: 0.5 gives 80 and 0.25 gives 40. AppendLine puts its line
    // break after the closing tag.
    EXPECT_EQ(lines.back(), "error #Shop# price <color=#FF0000FF>42</color>\n<color=#0080FF40>done</color>\n");
}

TEST_F(LogBuilderTest, APublishedBuilderComesBackEmptyAndWithoutItsObject) {
    Engine::Ref<Engine::GameObject> marked = Engine::GameObject::Create("Marked");
    LogBuilder& first = LogBuilder::New("A", true);
    first.Append("x").SetPingObject(marked.As<Engine::Object>()).PublishAsInfo();
    EXPECT_NE(lines.back().find("Marked"), std::string::npos);
    const size_t pooled = LogBuilder::PooledCount();
    LogBuilder& second = LogBuilder::New("", false);
    // The address shows that the builder just published is the next one handed out.
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(LogBuilder::PooledCount(), pooled - 1);
    second.Append("y").PublishAsInfo();
    // The whole line is compared, so a leftover "x", tag or object name would show.
    EXPECT_EQ(lines.back(), "info y");
}

}  // namespace FrameworkTests
