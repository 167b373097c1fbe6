#include "engine/drive/KillRun.h"

// What a kill run plays of the starter pack: its two offers dealt by the server, the basic one paid at the phone's
// store from the pack's dialog. A kill before the server's reply leaves the purchase open; the next start sends it
// again, and the server sells the pack once. After the kill both offers end, so that the dialog they put up at each
// start does not cover the menu for the rounds after it.
namespace Kelvo {

namespace {

constexpr const char* kStarterPackRound = R"(restart
hub
server offer killStarterA starterPack2 2
server offer killStarterB starterPack 2
restart
hub
pass 3s
shop prices ready
offers open killStarterB
wait OfferStarterPackDialog
pass 2s
tap "€2.99"
wait "Pretend store"
pass 1s
tap "Pay €2.99"
pass 3s
)";

constexpr const char* kStarterPackRecovery = R"(server offer killStarterA starterPack2 0
server offer killStarterB starterPack 0
restart
hub
)";

const Engine::KillRoundRegistration g_StarterPack{
    {"starter-pack", kStarterPackRound, {"buyoffer"}, kStarterPackRecovery}};

}  // namespace

}  // namespace Kelvo
