#include "engine/drive/KillRun.h"

// What a kill run plays of the energy dialog: a pack of energy bought for gold from the header's energy. A kill
// before the server's reply leaves the gold and the energy as the server had them; the next start reads them back,
// and the server sells the pack once. The account buys only so many packs a day, so a run plays the round once.
namespace Kelvo {

namespace {

constexpr const char* kEnergyRound = R"(restart
hub
pass 2s
server give wallet hard 100
tap HeaderEnergyGui.m_EnergyButton
wait EnergyDialog
pass 1s
tap EnergyDialog.m_BuyButton
pass 3s
)";

const Engine::KillRoundRegistration g_Energy{{"energy", kEnergyRound, {"buyenergy"}, {}, false}};

}  // namespace

}  // namespace Kelvo
