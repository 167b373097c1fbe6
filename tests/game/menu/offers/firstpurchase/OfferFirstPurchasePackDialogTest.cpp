/*
 * Checks what the back key does in the first purchase dialog. With the claim look, it claims only
 * while the offer is active and no claim has failed, and closes otherwise. Without that look it
 * closes once shown, whatever the other two flags say.
 */
#include <gtest/gtest.h>

#include "game/menu/offers/firstpurchase/OfferFirstPurchasePackDialog.h"

namespace MenuTests {

using Kelvo::OfferFirstPurchasePackDialog;
using Reaction = OfferFirstPurchasePackDialog::BackReaction;

TEST(OfferFirstPurchasePackDialogTest, TheBackKeyClaimsOnlyABonusThatCanStillBeClaimedAndClosesOtherwise) {
    struct Case {
        bool claimLook, active, claimFailed;
        Reaction reaction;
    };
    for (const Case& c : {Case{true, true, false, Reaction::Claim}, Case{true, false, false, Reaction::Close},
                          Case{true, true, true, Reaction::Close}, Case{false, true, false, Reaction::CloseOnceShown},
                          Case{false, false, true, Reaction::CloseOnceShown}})
        EXPECT_EQ(OfferFirstPurchasePackDialog::BackReactionOf(c.claimLook, c.active, c.claimFailed), c.reaction)
            << c.claimLook << c.active << c.claimFailed;
}

}  // namespace MenuTests
