/*
 * Builds two scripts from the round's strings, one for the kill run and one for the monkey, which
 * share the steps into the store.
 */
#include "game/liveops/store/tokens/TokenStoreRound.h"

#include "engine/drive/KillRun.h"
#include "engine/drive/Monkey.h"
#include "game/start/login/ReturningPlayerScript.h"

namespace Kelvo {

bool TokenStoreRound::Register() const {
    const std::string toStore = "restart\nhub\n" + toScreen + "wait " + screen + "\npass 2s\ntap " + screen +
                                ".m_StoreButton\nwait StoreDialog\n";
    // The slot is tapped by its price text, so `price` must read as the slot shows it.
    const std::string buy = "pass 1s\ntap \"" + price +
                            "\"\nwait ConfirmStorePurchaseDialog\npass 1s\ntap ConfirmStorePurchaseDialog.m_BuyButton\n"
                            "pass 3s\nrestart\nhub\npass 2s\n";
    // Gives exactly one slot's price; the monkey gets 300 whatever the price.
    Engine::KillRun::AddRound(
        {name, openMode + "server give wallet " + token + " " + price + "\n" + toStore + buy, {command}});
    Engine::Monkey::AddAccount(account, VeteranScript(openMode) + "server give wallet " + token + " 300\n" + toStore);
    return true;
}

}  // namespace Kelvo
