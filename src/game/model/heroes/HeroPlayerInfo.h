#pragma once
#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/heroes/IHeroPlayerInfo.h"

namespace Kelvo {

class PlayerDetailManager;
class PlayerManager;
class TutorialManager;

/// Tells the heroes their player's level, level cap, install time and lessons, from the profile, the server's clock
/// and the tutorial flags.
class HeroPlayerInfo : public Tarnwick::Core::GameManager, public IHeroPlayerInfo {
public:
    static void Describe(Engine::Type<HeroPlayerInfo>& type) {
        type.Name("Kelvo::HeroPlayerInfo").Base<Tarnwick::Core::GameManager>().Interface<IHeroPlayerInfo>();
    }
    void Construct(Engine::Ref<PlayerDetailManager> profile, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {});

    int32_t playerMaxLevel() const override;
    int32_t playerLevel() const override;
    int64_t installTimeStamp() const override;
    bool catalystLabLearnt() const override;

private:
    Engine::Ref<PlayerDetailManager> m_Profile;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
};

}  // namespace Kelvo
