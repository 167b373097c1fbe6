#include "engine/drive/KillRun.h"

// What a kill run plays of the upgraded hero pack: the pack dealt by the server, its upgraded product paid at the
// phone's store from the pack's dialog. A kill before the server's reply leaves the purchase open; the next start
// sends it again, and the server unlocks the upgraded hero once. After the kill the pack ends, so that its dialog does
// not cover the menu for the rounds after it.
namespace Kelvo {

namespace {

constexpr const char* kUpgradedHeroRound = R"(restart
hub
server offer killUpgraded upgradedHeroVex 2
restart
hub
pass 3s
shop prices ready
offers open killUpgraded
wait OfferUpgradedHeroDialog
pass 2s
tap "€9.99"
wait "Pretend store"
pass 1s
tap "Pay €9.99"
pass 3s
)";

constexpr const char* kUpgradedHeroRecovery = R"(server offer killUpgraded upgradedHeroVex 0
restart
hub
)";

const Engine::KillRoundRegistration g_UpgradedHero{
    {"upgraded-hero", kUpgradedHeroRound, {"buyoffer"}, kUpgradedHeroRecovery}};

}  // namespace

}  // namespace Kelvo
