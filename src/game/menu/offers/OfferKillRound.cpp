#include "engine/drive/KillRun.h"

// What a kill run plays of the offers: an offer the server dealt, bought for gold from its dialog. A kill before the
// server's reply leaves the gold spent on the device only; the next start reads the server's wallet back, and the
// server has sold the offer once at most. After the kill the offer ends, so that the dialog it puts up at each start
// does not cover the menu for the rounds after it.
namespace Kelvo {

namespace {

constexpr const char* kOfferRound = R"(restart
hub
server give wallet hard 200
server offer killDeal bucksPack1_Tier1 2
restart
hub
pass 3s
offers open killDeal
wait OfferPackDialog
pass 1s
tap OfferPackDialog.m_BuyButton
pass 3s
)";

constexpr const char* kOfferRecovery = R"(server offer killDeal bucksPack1_Tier1 0
restart
hub
)";

const Engine::KillRoundRegistration g_Offer{{"offer", kOfferRound, {"buyoffer"}, kOfferRecovery}};

}  // namespace

}  // namespace Kelvo
