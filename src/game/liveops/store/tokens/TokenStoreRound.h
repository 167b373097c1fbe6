#pragma once
#include <string>

namespace Kelvo {

/// What a kill run and a monkey play of a token store. Each round brings the tokens of a slot, opens the store
/// from its mode's screen and buys the day's slot of that price. The purchase goes out with the game's next
/// request; a kill before it leaves it buffered, and the server spends the tokens and grants the goods once
/// however often it is sent. The monkey's account starts its taps in the store.
struct TokenStoreRound {
    /// The round's name, and the monkey's account.
    std::string name;
    std::string account;
    /// The operator's lines that open the store's mode.
    std::string openMode;
    /// The wallet's key of the store's tokens, and the price of the slot a round buys.
    std::string token;
    std::string price;
    /// The steps from the hub to the mode's screen, and that screen, whose `m_StoreButton` opens the store.
    std::string toScreen;
    std::string screen;
    /// The purchase's command, which the server grants once.
    std::string command;

    /// Adds the round to the kill run and the account to the monkey; true.
    bool Register() const;
};

}  // namespace Kelvo
