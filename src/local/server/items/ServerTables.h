#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/config/ConfigurationBase.h"
#include "framework/config/ConfigurationResources.h"
#include "local/server/config/SheetStore.h"

namespace Kelvo::Local {

/// The server's current sheets of the base variant as the game's tables, so that a command costs what the client
/// showed. One per command: opening the sheet store notes the build's sheets.
class ServerTables {
public:
    using Rows = std::vector<Tarnwick::Core::ConfigurationRowData>;

    explicit ServerTables(GameDatabase& database) : m_Store(database) {}

    /// A sheet as its table class; none when the server lacks it or it is of another class.
    template <class T>
    Engine::Ref<T> Get(const std::string& name) {
        return TableOf(name).template As<T>();
    }
    /// A sheet's rows by column name, whatever its class; none when the server lacks it.
    std::optional<Rows> RowsOf(const std::string& name);

    static int32_t Int(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column);
    static std::string Text(const Tarnwick::Core::ConfigurationRowData& row, const std::string& column);

private:
    Engine::Ref<Tarnwick::Core::ConfigurationBase> TableOf(const std::string& name);

    SheetStore m_Store;
};

}  // namespace Kelvo::Local
