#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Thrown for text that is not CSV and for a cell that does not hold what was asked; the message names the table,
/// the row and the column.
class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A table read from CSV: a header row of column names, then rows of cells. Fields may be quoted, and quoted
/// fields may hold commas, quotes (doubled) and line breaks. Rows are counted from 1 after the header.
class CsvTable {
public:
    /// Splits text into records of fields; blank lines are skipped and a leading byte-order mark dropped.
    static std::vector<std::vector<std::string>> ParseRecords(std::span<const std::byte> text,
                                                              std::string_view name = "CSV");
    /// A table whose first record is the header. `name` (a file name, say) appears in errors.
    static CsvTable Parse(std::span<const std::byte> text, std::string name = "CSV");
    static CsvTable Parse(std::string_view text, std::string name = "CSV");

    const std::string& name() const { return m_Name; }
    const std::vector<std::string>& columns() const { return m_Columns; }
    size_t rowCount() const { return m_Rows.size(); }
    bool HasColumn(std::string_view column) const { return ColumnIndex(column) >= 0; }
    /// The index of a column by name, or -1.
    int ColumnIndex(std::string_view column) const;
    const std::vector<std::string>& Row(size_t row) const;

    /// A cell's text; a row shorter than the header reads as empty there. An unknown column throws.
    const std::string& Text(size_t row, std::string_view column) const;
    int64_t Int(size_t row, std::string_view column) const;
    double Float(size_t row, std::string_view column) const;
    /// "true" or "false" in any letter case, or 1 or 0.
    bool Bool(size_t row, std::string_view column) const;
    /// As above, but an empty cell gives the fallback.
    int64_t IntOr(size_t row, std::string_view column, int64_t fallback) const;
    double FloatOr(size_t row, std::string_view column, double fallback) const;

private:
    [[noreturn]] void Fail(size_t row, std::string_view column, std::string_view problem) const;

    std::string m_Name;
    std::vector<std::string> m_Columns;
    std::vector<std::vector<std::string>> m_Rows;
};

/// Writes records as CSV, quoting only the fields that need it; lines end with "\n".
class CsvWriter {
public:
    static std::string Write(const std::vector<std::vector<std::string>>& records);
    static std::string Field(std::string_view text);
};

}  // namespace Engine
