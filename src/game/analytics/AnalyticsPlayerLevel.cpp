/*
 * Reports the zero-based level index plus one: index 6 gives 7, and a missing manager or missing
 * data gives 1.
 */
#include "game/analytics/AnalyticsPlayerLevel.h"

#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

int32_t AnalyticsPlayerLevel(const Engine::Ref<PlayerManager>& playerManager) {
    return playerManager && playerManager->data() ? playerManager->data()->levelIndex() + 1 : 1;
}

}  // namespace Kelvo
