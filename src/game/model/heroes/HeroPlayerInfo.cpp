#include "game/model/heroes/HeroPlayerInfo.h"

#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

void HeroPlayerInfo::Construct(Engine::Ref<PlayerDetailManager> profile, Engine::Ref<PlayerManager> playerManager) {
    m_Profile = std::move(profile);
    m_PlayerManager = std::move(playerManager);
}

int32_t HeroPlayerInfo::playerMaxLevel() const { return m_Profile->data()->maxLevel(); }
int32_t HeroPlayerInfo::playerLevel() const { return m_Profile->data()->levelNumber(); }
int64_t HeroPlayerInfo::installTimeStamp() const { return m_PlayerManager->serverTime()->installTimeStamp(); }

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::HeroPlayerInfo);
