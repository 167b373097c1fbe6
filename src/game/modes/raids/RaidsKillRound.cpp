#include "engine/drive/KillRun.h"

// A kill run's round of the raids: the player buys a new set of raids for gold. The operators open raids, raise the
// VIP level so that a refresh is allowed and give the gold for it; a kill at any moment must leave the refresh paid
// at most once.
namespace Kelvo {

namespace {

constexpr const char* kRaidRefreshRound = R"(server win 1 12
server give vipData points 17000
server give wallet hard 100
restart
wait GameModesScreen 30s
pass 2s
tap "RAIDS"
wait RaidScreen
pass 1s
tap RaidScreen.m_RefreshButton
wait RaidRefreshDialog
pass 1s
tap RaidRefreshDialog.m_ResetButton
pass 3s
)";

const Engine::KillRoundRegistration g_RaidRefresh{{"raid refresh", kRaidRefreshRound, {"refreshraids"}}};

}  // namespace

}  // namespace Kelvo
