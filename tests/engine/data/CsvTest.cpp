/*
 * Exercises CSV handling from both ends: raw bytes split into records, a table whose typed readers
 * find a cell by row number and column name, and a writer whose output must parse back into the
 * same records. Refusals arrive as CsvError, and for cell errors the whole message is compared.
 */
#include <gtest/gtest.h>

#include "engine/data/Csv.h"

namespace CsvTestSample {
using namespace Engine;

using Records = std::vector<std::vector<std::string>>;

TEST(Csv, SplitsQuotedFieldsAndLineBreaks) {
    struct Case {
        std::string text;
        Records records;
    };
    // The second literal is split after the byte order mark because "\xBF" followed directly by
    // "a" would be read as one longer hex escape. The fourth case shows that a blank line yields
    // no record, and the last that a quote inside an unquoted field is plain text.
    const Case cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"\xEF\xBB\xBF"
         "a,b\r\n1,2",
         {{"a", "b"}, {"1", "2"}}},
        {"a,\"x, y\",\"say \"\"hi\"\"\"\n", {{"a", "x, y", "say \"hi\""}}},
        {"\"two\nlines\",b\n\nc,\n", {{"two\nlines", "b"}, {"c", ""}}},
        {"a,,\n\"\",b", {{"a", "", ""}, {"", "b"}}},
        {"5\" gun,x", {{"5\" gun", "x"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvTable::ParseRecords(std::as_bytes(std::span(c.text.data(), c.text.size()))), c.records) << c.text;
    }
}

TEST(Csv, RefusesBrokenQuotes) {
    for (std::string_view text : {"a,\"open\nb", "a,\"x\"y,b"}) EXPECT_THROW(CsvTable::Parse(text), CsvError) << text;
    EXPECT_THROW(CsvTable::Parse(""), CsvError);
}

TEST(Csv, ReadsTypedCellsAndNamesWhereTheyFail) {
    // Row 1 is the line after the header. Row 3 stops after two of four cells, so its "active"
    // reads as empty text.
    CsvTable table = CsvTable::Parse("id,price,rate,active\n1,100,0.25,TRUE\n2,-7,,0\n3,lots", "prices.csv");
    ASSERT_EQ(table.rowCount(), 3u);
    EXPECT_EQ(table.Int(1, "price"), 100);
    EXPECT_EQ(table.Float(1, "rate"), 0.25);
    EXPECT_TRUE(table.Bool(1, "active"));
    EXPECT_FALSE(table.Bool(2, "active"));
    EXPECT_EQ(table.FloatOr(2, "rate", 1.5), 1.5);
    EXPECT_EQ(table.Text(3, "active"), "");

    struct Case {
        std::function<void()> read;
        const char* message;
    };
    const Case cases[] = {
        {[&] { table.Int(3, "price"); }, "prices.csv row 3, column \"price\": \"lots\" is not an integer"},
        {[&] { table.Float(2, "rate"); }, "prices.csv row 2, column \"rate\": \"\" is not a number"},
        {[&] { table.Text(1, "cost"); }, "prices.csv row 1, column \"cost\": no such column"},
        {[&] { table.Bool(1, "price"); }, "prices.csv row 1, column \"price\": \"100\" is not true or false"},
        {[&] { table.Text(4, "id"); }, "prices.csv: no row 4 (rows are 1 to 3)"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reached only when the read did not throw.
            ADD_FAILURE() << c.message;
        } catch (const CsvError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(Csv, WritesWhatItReads) {
    Records records = {{"name", "note"}, {"Ann", "says \"hi\", twice"}, {"Bo", "two\nlines"}, {"", ""}};
    std::string text = CsvWriter::Write(records);
    EXPECT_EQ(text, "name,note\nAnn,\"says \"\"hi\"\", twice\"\nBo,\"two\nlines\"\n,\n");
    EXPECT_EQ(CsvTable::ParseRecords(std::as_bytes(std::span(text.data(), text.size()))), records);
}

}  // namespace CsvTestSample
