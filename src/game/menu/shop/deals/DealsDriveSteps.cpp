#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"
#include "game/menu/shop/ShopScreen.h"

// The scenario steps that open the deals and the daily gold plans as the game's own shortcuts do, whatever the
// missions won so far:
//   deals open STORE        the shop opens on its deals tab at the store (0 daily, 1 weekly, 2 monthly)
//   deals daily-gold-info   the daily-gold plans' dialog opens, as the menu's daily-gold widget opens it
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

void OpenDeals(Engine::DriveSession& session, const std::string& store) {
    auto shop = DriveSteps::FromLoadedScenes<ShopScreen>();
    if (!shop) throw DriveFailure("deals: the menu has no shop");
    if (store != "0" && store != "1" && store != "2") throw DriveFailure("deals open takes 0, 1 or 2");
    shop->ShowDealsShop(std::stoi(store), ShopAccessFrom::Rest);
    session.Frame();
}

void OpenDailyGoldInfo(Engine::DriveSession& session) {
    auto dialog = DriveSteps::FromLoadedScenes<DailyGoldInfoDialog>();
    auto gui = DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!dialog || !gui) throw DriveFailure("deals: the menu has no daily-gold dialog");
    gui->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    session.Frame();
}

void DealsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "open") return OpenDeals(session, step.Word(1).text);
    if (what == "daily-gold-info") return OpenDailyGoldInfo(session);
    throw DriveFailure("deals takes open STORE or daily-gold-info");
}

const Engine::DriveStepRegistration g_Step{"deals", "deals open STORE | deals daily-gold-info", DealsStep};

}  // namespace

}  // namespace Kelvo
