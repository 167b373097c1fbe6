#include "engine/drive/DriveSteps.h"
#include "local/server/control/DriveControl.h"

// The scenario step that edits one cell of a server sheet, as the game's operators would between two logins, on
// the game's own server or on the one that --server names:
//   sheet NAME ROW COLUMN VALUE      (ROW is the row's key, its first cell)
namespace Kelvo::Local {

namespace {

void SheetStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const Engine::HttpFields form{{"name", step.Word(0).text},
                                  {"row", step.Word(1).text},
                                  {"column", step.Word(2).text},
                                  {"value", step.Word(3).text}};
    ExpectControlDone(DriveControl(session, "sheet", form), "sheet");
}

const Engine::DriveStepRegistration g_Step{"sheet", "sheet NAME ROW COLUMN VALUE", SheetStep};

}  // namespace

}  // namespace Kelvo::Local
