#include "game/liveops/store/tokens/TokenStoreRound.h"

// The versus store's kill round and monkey account: the operators open versus with the first mission, and the
// round buys the day's coins from the store of the versus lobby.
namespace Kelvo {

namespace {

const bool g_VersusStoreRound =
    TokenStoreRound{"versus store purchase",
                    "versusstore",
                    "sheet GameModesUnlockConfig VersusUnlockCampaignMission Value 1\n",
                    "versusTokens",
                    "45",
                    "pass 1s\ndrag 540,900 540,1500 1s\npass 1s\ntap GameModesScreen.m_MultiplayerGameModeButton\n",
                    "MultiplayerScreen",
                    "buyversusstoreitem"}
        .Register();

}  // namespace

}  // namespace Kelvo
