#include <fmt/format.h>

#include "engine/drive/DriveSteps.h"
#include "local/server/GameServer.h"
#include "local/server/config/SheetStore.h"

// The scenario step that edits one cell of a server sheet, as the game's operators would between two logins:
//   sheet NAME ROW COLUMN VALUE      (ROW is the row's key, its first cell)
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

void SheetStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    GameServer* server = GameServer::Current();
    if (!server) throw DriveFailure("sheet: no local server runs (the game was given --server)");
    try {
        // On the server's connection: its requests and this edit are each one transaction, in a file or in memory.
        server->Operate([&step](GameDatabase& database) {
            SheetStore(database).EditCell(step.Word(0).text, step.Word(1).text, step.Word(2).text, step.Word(3).text);
        });
    } catch (const std::invalid_argument& error) {
        throw DriveFailure(fmt::format("sheet: {}", error.what()));
    }
}

const Engine::DriveStepRegistration g_Step{"sheet", "sheet NAME ROW COLUMN VALUE", SheetStep};

}  // namespace

}  // namespace Kelvo::Local
