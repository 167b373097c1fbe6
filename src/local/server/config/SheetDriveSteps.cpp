#include <fmt/format.h>

#include "engine/drive/DriveSteps.h"
#include "local/server/GameServer.h"
#include "local/server/config/SheetStore.h"

// The scenario step that edits one cell of a server sheet, as the game's operators would between two logins:
//   sheet NAME ROW COLUMN VALUE      (ROW is the row's key, its first cell)
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;
using Tarnwick::Core::SheetData;

size_t ColumnOf(const SheetData& sheet, const std::string& column) {
    for (size_t j = 0; j < sheet.front().size(); ++j)
        if (sheet.front()[j] == column) return j;
    throw DriveFailure(fmt::format("sheet: no column \"{}\"", column));
}

void SetCell(SheetData& sheet, const std::string& row, const std::string& column, const std::string& value) {
    if (sheet.empty()) throw DriveFailure("sheet: the sheet has no rows");
    const size_t at = ColumnOf(sheet, column);
    for (size_t i = 2; i < sheet.size(); ++i) {
        if (sheet[i].empty() || sheet[i][0] != row) continue;
        if (sheet[i].size() <= at) sheet[i].resize(at + 1);
        sheet[i][at] = value;
        return;
    }
    throw DriveFailure(fmt::format("sheet: no row \"{}\"", row));
}

void SheetStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    GameServer* server = GameServer::Current();
    if (!server) throw DriveFailure("sheet: no local server runs (the game was given --server)");
    const auto& file = server->settings().databaseFile;
    if (file == ":memory:") throw DriveFailure("sheet: the server keeps its database in memory only");
    const std::string& name = step.Word(0).text;
    // A connection of its own: the server's requests and this edit are each one transaction of the same file.
    GameDatabase database(file);
    SheetStore store(database);
    auto sheet = store.Data(std::string(SheetStore::kBaseVariant), name);
    if (!sheet) throw DriveFailure(fmt::format("sheet: the server has no sheet {}", name));
    SetCell(*sheet, step.Word(1).text, step.Word(2).text, step.Word(3).text);
    store.Edit(std::string(SheetStore::kBaseVariant), name, *sheet);
}

const Engine::DriveStepRegistration g_Step{"sheet", "sheet NAME ROW COLUMN VALUE", SheetStep};

}  // namespace

}  // namespace Kelvo::Local
