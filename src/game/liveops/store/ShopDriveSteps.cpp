#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/liveops/sales/SalesManager.h"
#include "game/liveops/store/GoldStore.h"
#include "game/liveops/store/KelvoIAPManager.h"

// The scenario steps that buy as the shop's tabs will, through the game's own managers:
//   shop buy gold PACK     buys a gold pack in the store, with the running gold-store bonus sale
//   shop prices ready|none  the store's prices are known, or not
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void BuyGold(const std::string& packId) {
    const auto store = Engine::DriveSteps::FromLoadedScenes<GoldStore>();
    if (!store) throw DriveFailure("shop: the game has no gold store");
    for (const auto& pack : store->storeItems()) {
        if (pack->id() != packId) continue;
        if (!pack->isProductInfoLoaded()) throw DriveFailure("shop buy gold: the store has no price of " + packId);
        const auto sales = Engine::DriveSteps::FromLoadedScenes<Sales::SalesManager>();
        return store->Purchase(pack, sales ? sales->GetSale(Sales::SaleBonusType::GoldStoreBonus) : nullptr);
    }
    throw DriveFailure("shop buy gold: no pack " + packId);
}

void ShopStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "buy" && step.Word(1).text == "gold") return BuyGold(step.Word(2).text);
    if (what == "prices") {
        const auto hub = Engine::DriveSteps::FromLoadedScenes<KelvoIAPManager>();
        const bool ready = hub && hub->isInitialized();
        if (ready != (step.Word(1).text == "ready"))
            throw DriveFailure(std::string("shop prices: the store is ") + (ready ? "ready" : "not ready"));
        return;
    }
    throw DriveFailure("shop takes buy gold PACK or prices ready|none");
}

const Engine::DriveStepRegistration g_Step{"shop", "shop buy gold PACK | shop prices ready|none", ShopStep};

}  // namespace

}  // namespace Kelvo
