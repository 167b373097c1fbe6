/*
 * Reads CSV text in one forward pass and answers for its cells by row number and column name. A
 * cursor walks the text field by field and gathers records; the first record becomes the column
 * names, and the others stay text until a cell is asked for. The typed readers convert only then,
 * through one text look-up, so a malformed number shows when its cell is read and not while
 * parsing. The writer quotes fields by the same rules that the reader undoes.
 */
#include "engine/data/Csv.h"

#include "engine/data/AsciiCase.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

/// Reads records one field at a time, keeping the line for error messages.
class CsvReader {
public:
    // Both views are borrowed, so the text and the name must outlive the reader.
    CsvReader(std::string_view text, std::string_view name) : m_Text(text), m_Name(name) {
        // Left in place, the UTF-8 byte-order mark would become part of the first column's name,
        // and looking that column up would fail.
        if (m_Text.starts_with("\xEF\xBB\xBF")) m_Text.remove_prefix(3);
    }

    std::vector<std::vector<std::string>> ReadAll() {
        std::vector<std::vector<std::string>> records;
        while (m_At < m_Text.size()) {
            if (SkipLineBreak()) continue;  // a blank line
            records.push_back(ReadRecord());
        }
        return records;
    }

private:
    // Reads the character at `m_At` unchecked, so the caller makes sure that it lies inside the
    // text. The pair "\r\n" is tried first, so that it counts as one line and not two.
    bool SkipLineBreak() {
        if (m_Text.compare(m_At, 2, "\r\n") == 0) {
            m_At += 2;
        } else if (m_Text[m_At] == '\n' || m_Text[m_At] == '\r') {
            ++m_At;
        } else {
            return false;
        }
        ++m_Line;
        return true;
    }

    std::vector<std::string> ReadRecord() {
        std::vector<std::string> record;
        for (;;) {
            // Only a quote at the very start of a field opens a quoted one; in ab"c the quote is
            // ordinary text and is kept.
            record.push_back(m_At < m_Text.size() && m_Text[m_At] == '"' ? ReadQuoted() : ReadPlain());
            if (m_At >= m_Text.size()) return record;
            if (m_Text[m_At] == ',') {
                ++m_At;
                if (m_At >= m_Text.size()) record.emplace_back();
                continue;
            }
            // Both field readers stop at a comma, a line break or the end of the text, so only a
            // line break is left here.
            SkipLineBreak();
            return record;
        }
    }

    std::string ReadPlain() {
        size_t end = m_Text.find_first_of(",\r\n", m_At);
        if (end == std::string_view::npos) end = m_Text.size();
        std::string field(m_Text.substr(m_At, end - m_At));
        m_At = end;
        return field;
    }

    // Starts on the opening quote. A doubled quote gives one, so "a""b" reads as a"b; commas and
    // line breaks inside are kept as they stand.
    std::string ReadQuoted() {
        // `m_Line` moves on with line breaks inside the field, so the error for an unclosed quote
        // needs the line where it opened.
        size_t startLine = m_Line;
        std::string field;
        ++m_At;
        for (;;) {
            if (m_At >= m_Text.size())
                throw CsvError(fmt::format("{} line {}: a quoted field is never closed", m_Name, startLine));
            char c = m_Text[m_At++];
            if (c == '\n') ++m_Line;
            if (c != '"') {
                field += c;
            } else if (m_At < m_Text.size() && m_Text[m_At] == '"') {
                field += '"';
                ++m_At;
            } else {
                break;
            }
        }
        if (m_At < m_Text.size() && m_Text[m_At] != ',' && m_Text[m_At] != '\r' && m_Text[m_At] != '\n')
            throw CsvError(fmt::format("{} line {}: text after a closing quote", m_Name, m_Line));
        return field;
    }

    std::string_view m_Text;
    std::string_view m_Name;
    size_t m_At = 0;
    size_t m_Line = 1;
};

}  // namespace

std::vector<std::vector<std::string>> CsvTable::ParseRecords(std::span<const std::byte> text, std::string_view name) {
    return CsvReader(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), name).ReadAll();
}

CsvTable CsvTable::Parse(std::span<const std::byte> text, std::string name) {
    CsvTable table;
    // Must run before `name` is moved from, as the parser puts it into its errors.
    table.m_Rows = ParseRecords(text, name);
    table.m_Name = std::move(name);
    if (table.m_Rows.empty()) throw CsvError(fmt::format("{}: no header row", table.m_Name));
    table.m_Columns = std::move(table.m_Rows.front());
    // With the header gone, row 1 is `m_Rows[0]`, which `Row` counts on.
    table.m_Rows.erase(table.m_Rows.begin());
    return table;
}

CsvTable CsvTable::Parse(std::string_view text, std::string name) {
    return Parse(std::as_bytes(std::span(text.data(), text.size())), std::move(name));
}

// Compares names exactly, letter case included; of two columns with one name the first is found.
int CsvTable::ColumnIndex(std::string_view column) const {
    auto found = std::find(m_Columns.begin(), m_Columns.end(), column);
    return found == m_Columns.end() ? -1 : static_cast<int>(found - m_Columns.begin());
}

const std::vector<std::string>& CsvTable::Row(size_t row) const {
    if (row == 0 || row > m_Rows.size())
        throw CsvError(fmt::format("{}: no row {} (rows are 1 to {})", m_Name, row, m_Rows.size()));
    return m_Rows[row - 1];
}

void CsvTable::Fail(size_t row, std::string_view column, std::string_view problem) const {
    throw CsvError(fmt::format("{} row {}, column \"{}\": {}", m_Name, row, column, problem));
}

// The reference points into the table or, for a short row, to one shared empty string, so it must
// not be kept beyond the table.
const std::string& CsvTable::Text(size_t row, std::string_view column) const {
    static const std::string kEmpty;
    int index = ColumnIndex(column);
    if (index < 0) Fail(row, column, "no such column");
    const std::vector<std::string>& cells = Row(row);
    return static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)] : kEmpty;
}

int64_t CsvTable::Int(size_t row, std::string_view column) const {
    const std::string& text = Text(row, column);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole cell: "12a" stops early, " 12" and "+12" do not start, and a
    // value beyond 64 bits sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        Fail(row, column, fmt::format("\"{}\" is not an integer", text));
    return value;
}

double CsvTable::Float(size_t row, std::string_view column) const {
    const std::string& text = Text(row, column);
    double value = 0;
    // Independent of the locale: the decimal sign is a point, and "1e3" reads as 1000.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        Fail(row, column, fmt::format("\"{}\" is not a number", text));
    return value;
}

bool CsvTable::Bool(size_t row, std::string_view column) const {
    const std::string& text = Text(row, column);
    if (EqualsIgnoringCase(text, "true") || text == "1") return true;
    if (EqualsIgnoringCase(text, "false") || text == "0") return false;
    Fail(row, column, fmt::format("\"{}\" is not true or false", text));
}

// Only an empty cell gives the fallback; text that is no integer, an unknown column or a row out
// of range still throws.
int64_t CsvTable::IntOr(size_t row, std::string_view column, int64_t fallback) const {
    return Text(row, column).empty() ? fallback : Int(row, column);
}

double CsvTable::FloatOr(size_t row, std::string_view column, double fallback) const {
    return Text(row, column).empty() ? fallback : Float(row, column);
}

std::string CsvWriter::Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // Doubling the inner quotes turns a"b into "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvWriter::Write(const std::vector<std::vector<std::string>>& records) {
    std::string text;
    for (const auto& record : records) {
        for (size_t i = 0; i < record.size(); ++i) {
            if (i) text += ',';
            text += Field(record[i]);
        }
        text += '\n';
    }
    return text;
}

}  // namespace Engine
