#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/data/AsciiCase.h"
#include "framework/config/CellNumberFormat.h"

namespace Tarnwick::Core {

/// One cell of a sheet: a text, or none where the sender had no value.
using ConfigurationCell = std::optional<std::string>;
/// One sheet row for a row's `Deserialize`: column name to cell text.
using ConfigurationRowData = std::unordered_map<std::string, ConfigurationCell>;

/// The number format every table reads with; built on first use and kept.
const CellNumberFormat& SerializationCulture();

/// The text of a text field, empty where it holds none.
inline const std::string& TextOf(const std::optional<std::string>& field) {
    static const std::string empty;
    return field ? *field : empty;
}

/// The typed columns of a row class, in the order its sheet lists them: what `Deserialize` fills and what the
/// per-cell override reaches. A row class fills it once in its static `Columns`:
///
///     static void Columns(ConfigurationColumns<AdsConfigRow>& columns) {
///         columns.Text("ID", &AdsConfigRow::m_Id).Float("floatValue", &AdsConfigRow::m_Floatvalue);
///     }
template <class Row>
class ConfigurationColumns {
public:
    using Field =
        std::variant<std::optional<std::string> Row::*, int32_t Row::*, int64_t Row::*, float Row::*, bool Row::*>;
    struct Column {
        std::string key;
        Field field;
    };

    /// The row class's columns, gathered on first use.
    static const ConfigurationColumns& Of() {
        static const ConfigurationColumns columns = [] {
            ConfigurationColumns built;
            Row::Columns(built);
            return built;
        }();
        return columns;
    }

    ConfigurationColumns& Text(std::string key, std::optional<std::string> Row::* field) { return Add(key, field); }
    ConfigurationColumns& Int(std::string key, int32_t Row::* field) { return Add(key, field); }
    ConfigurationColumns& Long(std::string key, int64_t Row::* field) { return Add(key, field); }
    ConfigurationColumns& Float(std::string key, float Row::* field) { return Add(key, field); }
    ConfigurationColumns& Bool(std::string key, bool Row::* field) { return Add(key, field); }

    const std::vector<Column>& columns() const { return m_Columns; }

    /// The column whose field "m_" + `name` names, letter case ignored; none when the row has no such field.
    const Column* FindByFieldName(std::string_view name) const {
        for (const Column& column : m_Columns)
            if (Engine::EqualsIgnoringCase(column.key, name)) return &column;
        return nullptr;
    }

    /// Fills the fields whose columns `data` names, in column order. A cell that does not convert throws a
    /// `FormatError` or `OverflowError`: the columns before it keep their new values, it and those after keep
    /// their old ones. A missing column leaves its field as it was.
    void Deserialize(Row& row, const ConfigurationRowData& data) const {
        for (const Column& column : m_Columns) {
            const auto cell = data.find(column.key);
            if (cell == data.end()) continue;
            std::visit([&](auto member) { Store(row.*member, cell->second, column.key); }, column.field);
        }
    }

private:
    template <class F>
    ConfigurationColumns& Add(std::string& key, F Row::* field) {
        m_Columns.push_back({std::move(key), field});
        return *this;
    }

    static void Store(std::optional<std::string>& field, const ConfigurationCell& cell, const std::string&) {
        field = cell;
    }
    template <class F>
    static void Store(F& field, const ConfigurationCell& cell, const std::string& key) {
        try {
            field = cell ? Convert<F>(*cell) : F{};
        } catch (const FormatError& error) {
            throw FormatError("column \"" + key + "\": " + error.what());
        } catch (const OverflowError& error) {
            throw OverflowError("column \"" + key + "\": " + error.what());
        }
    }
    template <class F>
    static F Convert(const std::string& text) {
        if constexpr (std::is_same_v<F, bool>)
            return CellNumberFormat::ParseBool(text);
        else if constexpr (std::is_same_v<F, float>)
            return SerializationCulture().ParseFloat(text);
        else if constexpr (std::is_same_v<F, int64_t>)
            return SerializationCulture().ParseInt64(text);
        else
            return SerializationCulture().ParseInt32(text);
    }

    std::vector<Column> m_Columns;
};

}  // namespace Tarnwick::Core
