#pragma once
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/config/ConfigurationColumns.h"

namespace Tarnwick::Core {

/// Every configuration table: a data asset of balance rows that a sheet from the server can refill in place.
/// This plain base is what the configuration module handles without knowing the row class.
class ConfigurationBase : public Engine::Object {
public:
    static void Describe(Engine::Type<ConfigurationBase>& type) { type.Name("Tarnwick::Core::ConfigurationBase"); }

    /// The number format of every decimal read from a cell.
    static const CellNumberFormat& serializationCulture() { return SerializationCulture(); }

    /// Rebuilds whatever look-up index the table keeps over its rows.
    virtual void RebuildIndex() {}
    /// Sets one cell of one row from a text, converted to the field's type; for tools that patch a loaded table.
    virtual void OverrideValue(std::string_view /*columnName*/, std::string_view /*rowName*/,
                               std::string_view /*value*/) {}

    /// Whether the row class can be filled from sheet rows.
    virtual bool canDeserialize() const { return false; }
    virtual size_t rowCount() const { return 0; }
    /// Makes the rows those of `data`, one map a sheet row, all or nothing: every row is read into a copy first,
    /// and only when all read are the rows refilled in place, appended or cut from the end. Throws what a cell
    /// throws, and then leaves the rows as they were.
    virtual void ReplaceRows(const std::vector<ConfigurationRowData>& /*data*/) {
        throw std::logic_error(GetType().fullName + " has no rows to fill");
    }
};

namespace detail {
template <class Row>
concept DeserializableRow = requires(Row& row, const ConfigurationRowData& data) { row.Deserialize(data); };
}  // namespace detail

/// A table over rows of class `Row`: `rows` in sheet order, owned by the table and shared with readers, who keep
/// seeing a row's current values because updates refill row objects in place.
template <class Row>
class ConfigurationBaseOf : public ConfigurationBase {
public:
    std::vector<Engine::Ref<Row>> rows;

    bool canDeserialize() const override { return detail::DeserializableRow<Row>; }
    size_t rowCount() const override { return rows.size(); }

    void ReplaceRows(const std::vector<ConfigurationRowData>& data) override {
        if constexpr (detail::DeserializableRow<Row>) {
            std::vector<Engine::Ref<Row>> staged;
            staged.reserve(data.size());
            for (size_t i = 0; i < data.size(); ++i) {
                Engine::Ref<Row> copy = i < rows.size() ? Engine::New<Row>(*rows[i]) : Engine::New<Row>();
                copy->Deserialize(data[i]);
                staged.push_back(std::move(copy));
            }
            for (size_t i = 0; i < staged.size(); ++i) {
                if (i < rows.size())
                    *rows[i] = *staged[i];
                else
                    rows.push_back(staged[i]);
            }
            rows.resize(staged.size());
        } else {
            ConfigurationBase::ReplaceRows(data);
        }
    }

    void OverrideValue(std::string_view columnName, std::string_view rowName, std::string_view value) override {
        if constexpr (requires { Row::Columns; }) {
            const auto& columns = ConfigurationColumns<Row>::Of();
            const auto* key = columns.FindByFieldName("id");
            const auto* column = columns.FindByFieldName(columnName);
            if (!key || !column || !std::holds_alternative<std::optional<std::string> Row::*>(key->field)) {
                Engine::Log::Error("Please check if config {} has column {} and row {}", GetType().name, columnName,
                                   rowName);
                return;
            }
            const auto keyField = std::get<std::optional<std::string> Row::*>(key->field);
            for (const Engine::Ref<Row>& row : rows) {
                if ((*row).*keyField != rowName) continue;
                std::visit([&](auto member) { Override((*row).*member, value); }, column->field);
                return;
            }
        } else {
            ConfigurationBase::OverrideValue(columnName, rowName, value);
        }
    }

protected:
    /// The first row whose key, the first column, equals `id` exactly; none when no row has it.
    Engine::Ref<Row> FindRow(std::string_view id) const {
        const auto keyField =
            std::get<std::optional<std::string> Row::*>(ConfigurationColumns<Row>::Of().columns().front().field);
        for (const Engine::Ref<Row>& row : rows)
            if ((*row).*keyField == id) return row;
        return {};
    }

private:
    static void Override(std::optional<std::string>& field, std::string_view value) {
        if (!field) return NotSupported("std::string");
        field = std::string(value);
    }
    static void Override(int32_t& field, std::string_view value) { field = SerializationCulture().ParseInt32(value); }
    static void Override(float& field, std::string_view value) { field = SerializationCulture().ParseFloat(value); }
    static void Override(bool& field, std::string_view value) { field = CellNumberFormat::ParseBool(value); }
    static void Override(int64_t&, std::string_view) { NotSupported("int64_t"); }
    static void NotSupported(std::string_view typeName) { Engine::Log::Error("{} is not supported", typeName); }
};

/// A table with a key column: rows are found by their key text.
template <class Row>
class KeyedConfigurationOf : public ConfigurationBaseOf<Row> {
public:
    /// The first row whose key equals `id`, letter case included; none when no row has it.
    Engine::Ref<Row> GetRow(std::string_view id) const { return this->FindRow(id); }
};

/// A table with row ids: an enumeration `Ids` whose value names are row keys, and an index with one entry per
/// value, rebuilt after every load and update. An entry is none where the sheet lacks that row.
template <class Row, class Ids>
class IndexedConfigurationOf : public KeyedConfigurationOf<Row> {
public:
    using KeyedConfigurationOf<Row>::GetRow;
    /// The indexed row of an id; throws `std::out_of_range` before the index was built.
    Engine::Ref<Row> GetRow(Ids id) const {
        const auto at = static_cast<size_t>(id);
        if (static_cast<std::underlying_type_t<Ids>>(id) < 0 || at >= m_RowIndex.size())
            throw std::out_of_range("row id " + std::to_string(static_cast<int64_t>(id)) + " of " +
                                    this->GetType().name + " is not indexed");
        return m_RowIndex[at];
    }

    void RebuildIndex() override {
        m_RowIndex.clear();
        m_RowIndex.reserve(m_IdNames.size());
        for (std::string_view name : m_IdNames) m_RowIndex.push_back(this->FindRow(name));
    }

protected:
    /// `idNames` lists the names of `Ids` by value, and outlives the table (a static array).
    explicit IndexedConfigurationOf(std::span<const std::string_view> idNames) : m_IdNames(idNames) {}

private:
    std::span<const std::string_view> m_IdNames;
    std::vector<Engine::Ref<Row>> m_RowIndex;
};

}  // namespace Tarnwick::Core
