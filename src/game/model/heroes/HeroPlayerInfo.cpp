/*
 * Answers a hero's questions about its player by asking the profile, the server clock or the
 * tutorial flags anew on every call, so nothing here can go stale. The level and time getters
 * dereference what those managers return without a check, so Construct must have run and their
 * data must exist first.
 */
#include "game/model/heroes/HeroPlayerInfo.h"

#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

void HeroPlayerInfo::Construct(Engine::Ref<PlayerDetailManager> profile, Engine::Ref<PlayerManager> playerManager,
                               Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_Profile = std::move(profile);
    m_PlayerManager = std::move(playerManager);
    m_TutorialManager = std::move(tutorialManager.value);
}

int32_t HeroPlayerInfo::playerMaxLevel() const { return m_Profile->data()->maxLevel(); }
int32_t HeroPlayerInfo::playerLevel() const { return m_Profile->data()->levelNumber(); }
int64_t HeroPlayerInfo::installTimeStamp() const { return m_PlayerManager->serverTime()->installTimeStamp(); }

bool HeroPlayerInfo::catalystLabLearnt() const {
    // Without a tutorial manager the reference stays empty, which the next line reads as learnt.
    const auto tutorials = m_TutorialManager ? m_TutorialManager->data() : Engine::Ref<TutorialData>();
    return !tutorials || tutorials->GetTutorialValue(TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID);
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::HeroPlayerInfo);
