/*
 * Checks how text cells become typed fields, how a table takes on new rows and how rows are found
 * by id or key. Table tests fill through the same steps as a sheet: raw rows become column maps,
 * and ReplaceRows reads those into row objects. Filling and indexing are separate calls, so tests
 * that look rows up call RebuildIndex first, while the others read the rows list directly.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "ConfigFixture.h"

namespace ConfigTests {
namespace {

// When reads is false the cell must throw, and value is not looked at.
struct CellCase {
    const char* column;
    ConfigurationCell text;
    bool reads;
    double value = 0;
};

/// Reads one cell into a fresh row and gives the number it holds.
double ReadCell(const std::string& column, const ConfigurationCell& text) {
    // A fresh row holds zeros and false, which is what a null cell is expected to give.
    ProbeRow row;
    row.Deserialize({{column, text}});
    if (column == "count") return row.count();
    if (column == "big") return static_cast<double>(row.big());
    if (column == "ratio") return row.ratio();
    // Any other column name ends up here, so a new case for another column needs a line of its own
    // above.
    return row.flag() ? 1 : 0;
}

TEST(ConfigurationCells, ReadStrictlyWhateverTheMachineLanguage) {
    // A decimal comma in the machine's language must change nothing.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // The edges are chosen on purpose: 2147483648 is one more than an int32 can hold, while
    // 9000000000 fits a 64-bit column. 1e39 is beyond the largest float, about 3.4e38, and fails,
    // but 1e-50 is too small for one and reads as 0. A null cell is accepted in each type tried
    // here; an empty one is not.
    const CellCase cases[] = {
        {"count", "+7", true, 7},
        {"count", " -12 ", true, -12},
        {"count", std::nullopt, true, 0},
        {"count", "7.0", false},
        {"count", "", false},
        {"count", "1,000", false},
        {"count", "2147483648", false},
        {"count", "0x10", false},
        {"count", "+-1", false},
        {"big", "9000000000", true, 9e9},
        {"big", "1e3", false},
        {"ratio", "1.5", true, 1.5},
        {"ratio", "-3.25", true, -3.25},
        {"ratio", ".5", true, 0.5},
        {"ratio", "2e-1", true, 0.2},
        {"ratio", std::nullopt, true, 0},
        {"ratio", "1,5", false},
        {"ratio", "1,000", false},
        {"ratio", "", false},
        {"ratio", ".", false},
        {"ratio", "1e", false},
        {"ratio", "1e39", false},
        {"ratio", "1e-50", true, 0},
        {"flag", "TRUE", true, 1},
        {"flag", " false ", true, 0},
        {"flag", std::nullopt, true, 0},
        {"flag", "1", false},
        {"flag", "yes", false},
        {"flag", "", false},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.text.value_or("<null>"));
        if (c.reads) {
            // Both sides are narrowed to float because ratio is stored as one: 0.2 as a float
            // differs from 0.2 as a double.
            EXPECT_FLOAT_EQ(static_cast<float>(ReadCell(c.column, c.text)), static_cast<float>(c.value));
        } else {
            EXPECT_ANY_THROW(ReadCell(c.column, c.text));
        }
    }
    // The locale belongs to the whole process, so it is put back for later tests. setlocale gives
    // null and changes nothing where German is not installed; the cases then ran in the locale
    // already set.
    if (german) std::setlocale(LC_ALL, "C");
}

TEST(ConfigurationCells, AFailedCellKeepsItAndLaterColumnsOld) {
    ProbeRow row;
    row.Deserialize({{"Id", "a"}, {"count", "1"}, {"big", "2"}, {"ratio", "0.5"}, {"flag", "true"}});
    // Id and count are written, "x" stops the reading at big, and the 9 never reaches ratio. A
    // single row is not rolled back; keeping a whole table unchanged is up to ReplaceRows.
    EXPECT_THROW(row.Deserialize({{"Id", "b"}, {"count", "3"}, {"big", "x"}, {"ratio", "9"}}), FormatError);
    EXPECT_EQ(row.Id(), "b");
    EXPECT_EQ(row.count(), 3);
    EXPECT_EQ(row.big(), 2);
    EXPECT_FLOAT_EQ(row.ratio(), 0.5f);
    // A column the sheet lacks keeps its value; a text cell is stored as it stands, empty or none.
    row.Deserialize({{"note", ""}});
    EXPECT_TRUE(row.flag());
    EXPECT_EQ(row.note(), "");
}

class ConfigurationTable : public ConfigTest {
protected:
    // Leaves the index alone, so call RebuildIndex before looking up rows by id or key.
    void Fill(const SheetData& sheet) { table->ReplaceRows(ConfigurationResources::ColumnMaps(sheet)); }
    Ref<ProbeConfig> table = New<ProbeConfig>();
};

TEST_F(ConfigurationTable, AnUpdateRefillsHeldRowsAndTheIndexFollows) {
    // Rows 0 and 2 share the key "first", and the index keeps row 0, with count 1. The key "extra"
    // has no enumerator in ProbeIds and does no harm.
    Fill(Sheet({{"first", "1", "1", "1", "true", "a"},
                {"second", "2", "2", "2", "true", "b"},
                {"first", "3", "3", "3", "true", "c"},
                {"extra", "4", "4", "4", "true", "d"}}));
    table->RebuildIndex();
    const Ref<ProbeRow> held = table->GetRow(ProbeIds::second);
    EXPECT_EQ(table->GetRow(ProbeIds::first)->count(), 1) << "the first of two rows with one key";
    EXPECT_EQ(table->GetRow("first"), table->GetRow(ProbeIds::first));
    EXPECT_FALSE(table->GetRow(ProbeIds::third));
    EXPECT_FALSE(table->GetRow("First")) << "letter case matters";

    // Four rows shrink to two. "second" stands at position 1 in both sheets, so the held object is
    // refilled from 2 to 8, while the object at position 0 turns from "first" into "third".
    Fill(Sheet({{"third", "7", "7", "7", "false", "x"}, {"second", "8", "8", "8", "false", "y"}}));
    table->RebuildIndex();
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[1], held) << "row objects are reused by position";
    EXPECT_EQ(held->count(), 8);
    EXPECT_EQ(table->GetRow(ProbeIds::second), held);
    EXPECT_EQ(table->GetRow(ProbeIds::third)->count(), 7);
    EXPECT_FALSE(table->GetRow(ProbeIds::first));

    // The sheet still has its names and its skipped row; one without even the names makes
    // ColumnMaps throw.
    Fill(Sheet({}));
    table->RebuildIndex();
    EXPECT_TRUE(table->rows.empty());
    EXPECT_FALSE(table->GetRow(ProbeIds::third));
}

TEST_F(ConfigurationTable, AMalformedSheetLeavesEveryRowAsItWas) {
    Fill(Sheet({{"first", "1", "1", "1", "true", "a"}, {"second", "2", "2", "2", "true", "b"}}));
    const Ref<ProbeRow> first = table->rows[0];
    // Only the last row is bad, with an empty ratio. The two good rows before it must not reach
    // the held objects either, so first keeps count 1 and does not become 5.
    EXPECT_THROW(Fill(Sheet({{"first", "5", "5", "5", "true", "a"},
                             {"second", "6", "6", "6", "true", "b"},
                             {"third", "7", "7", "", "true", "c"}})),
                 FormatError);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(first->count(), 1);
    EXPECT_EQ(table->rows[1]->count(), 2);
}

TEST_F(ConfigurationTable, TheIndexIsOutOfRangeBeforeItIsBuilt) {
    // Throwing and giving null mean different things: an index not yet built or an id outside the
    // enum throws, while a valid id without a row gives null.
    EXPECT_THROW(table->GetRow(ProbeIds::first), std::out_of_range);
    table->RebuildIndex();
    EXPECT_THROW(table->GetRow(static_cast<ProbeIds>(-1)), std::out_of_range);
    EXPECT_FALSE(table->GetRow(ProbeIds::first));
}

TEST_F(ConfigurationTable, ShortRowsTakeTheCellsOfTheRowBefore) {
    const auto maps =
        ConfigurationResources::ColumnMaps({{"A", "B", "C"}, {"never", "read", "at all"}, {"x1", "y1", "z1"}, {"x2"}});
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[1].at("A"), "x2");
    EXPECT_EQ(maps[1].at("B"), "y1");
    EXPECT_EQ(maps[1].at("C"), "z1");
    // The first data row has no row before it to borrow from, so its missing cell is empty text. A
    // row longer than the names throws, as its extra cell has no column.
    EXPECT_EQ(ConfigurationResources::ColumnMaps({{"A", "B"}, {}, {"x"}})[0].at("B"), "");
    EXPECT_THROW(ConfigurationResources::ColumnMaps({{"A"}, {}, {"x", "y"}}), std::out_of_range);
    EXPECT_THROW(ConfigurationResources::ColumnMaps({}), std::invalid_argument);
}

TEST_F(ConfigurationTable, OverrideValueReachesAColumnByAnyLetterCase) {
    // Both rows have the key "first", to show that one is changed. The null note in row 0 is
    // needed for the text override further down.
    Fill(Sheet({{"first", "1", "1", "1", "true", std::nullopt}, {"first", "2", "2", "2", "true", "b"}}));
    table->OverrideValue("RATIO", "first", "0.5");
    table->OverrideValue("Count", "first", "-4");
    table->OverrideValue("flag", "first", "FALSE");
    EXPECT_FLOAT_EQ(table->rows[0]->ratio(), 0.5f);
    EXPECT_EQ(table->rows[0]->count(), -4);
    EXPECT_FALSE(table->rows[0]->flag());
    EXPECT_EQ(table->rows[1]->count(), 2) << "only the first matching row";

    EXPECT_THROW(table->OverrideValue("ratio", "first", "0,5"), FormatError);
    EXPECT_FLOAT_EQ(table->rows[0]->ratio(), 0.5f);
    // A key that no row has is passed over without throwing.
    table->OverrideValue("ratio", "nobody", "3");
    table->OverrideValue("note", "first", "set");
    EXPECT_FALSE(table->rows[0]->note()) << "a text field that holds none is not overridden";
    table->OverrideValue("missing", "first", "3");
    EXPECT_EQ(CountLines("std::string is not supported"), 1u);
    EXPECT_EQ(CountLines("Please check if config ProbeConfig has column missing and row first"), 1u);
}

}  // namespace
}  // namespace ConfigTests
