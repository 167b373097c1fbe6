#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/crates/CratesManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/crates/CrateOpenDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

// The scenario steps of the crates, as the shop's crate records open them and as a player reads them:
//   crates info TYPE             the info dialog of the crate type opens, as its record in the shop does
//   crates opened                the crate open dialog has revealed its rewards
//   crates wallet CURRENCY N     the wallet holds N of a currency (Soft, Hard, ...)
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

void ShowInfo(Engine::DriveSession& session, const std::string& type) {
    auto crates = DriveSteps::FromLoadedScenes<CratesManager>();
    auto cache = DriveSteps::FromLoadedScenes<DialogCache>();
    auto dialog = DriveSteps::FromLoadedScenes<CrateInfoDialog>();
    auto gui = DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!crates || !cache || !gui) throw DriveFailure("crates: the core scene is not loaded");
    if (!dialog) throw DriveFailure("crates: the menu has no crate info dialog");
    auto crate = crates->data()->GetCrate(type);
    if (!crate) throw DriveFailure("crates: there is no crate " + type);
    cache->SetCrate(crate);
    gui->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
    session.Frame();
}

void CheckOpened() {
    auto dialog = DriveSteps::FromLoadedScenes<CrateOpenDialog>();
    if (!dialog || !dialog->gameObject().activeInHierarchy()) throw DriveFailure("crates opened: no crate is open");
    if (dialog->isAnimating()) throw DriveFailure("crates opened: the crate is still opening");
}

void CheckWallet(const std::string& currency, const std::string& amount) {
    auto wallet = DriveSteps::FromLoadedScenes<Wallet>();
    if (!wallet) throw DriveFailure("crates: the core scene is not loaded");
    CurrencyType type = CurrencyType::Soft;
    for (const Engine::EnumValue& value : Engine::TypeOf<CurrencyType>().enumValues)
        if (value.name == currency) type = static_cast<CurrencyType>(value.value);
    const int32_t now = wallet->data()->GetCurrency(type);
    if (std::to_string(now) != amount) throw DriveFailure("crates wallet: it holds " + std::to_string(now));
}

void CratesStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "info") return ShowInfo(session, step.Word(1).text);
    if (what == "opened") return CheckOpened();
    if (what == "wallet") return CheckWallet(step.Word(1).text, step.Word(2).text);
    throw DriveFailure("crates takes info TYPE, opened or wallet CURRENCY N");
}

const Engine::DriveStepRegistration g_Step{"crates", "crates info TYPE | crates opened | crates wallet CURRENCY N",
                                           CratesStep};

}  // namespace

}  // namespace Kelvo
