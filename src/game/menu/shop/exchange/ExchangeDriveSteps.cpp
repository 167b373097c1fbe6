#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/shop/ShopScreen.h"

// The scenario steps of the exchange:
//   exchange open      the shop opens on its exchange tab, as the menu's free-spin shortcut opens it, whatever the
//                      missions won
//   exchange seen      the exchange's explanation counts as read, so that no first visit opens it over the wheel
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

void MarkSeen() {
    auto unlocks = DriveSteps::FromLoadedScenes<GameModesUnlockManager>();
    if (!unlocks || !unlocks->data()) throw DriveFailure("exchange: the game has no unlock records");
    unlocks->data()->exchangeInfoShown(true);
}

void ExchangeStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "seen") return MarkSeen();
    if (step.Word(0).text != "open") throw DriveFailure("exchange takes open or seen");
    auto shop = DriveSteps::FromLoadedScenes<ShopScreen>();
    if (!shop) throw DriveFailure("exchange: the menu has no shop");
    shop->ShowExchangeShop(ShopAccessFrom::Rest);
    session.Frame();
}

const Engine::DriveStepRegistration g_Step{"exchange", "exchange open | exchange seen", ExchangeStep};

}  // namespace

}  // namespace Kelvo
