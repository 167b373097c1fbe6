#pragma once
#include <string>

#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Kelvo {

class GameModesUnlockManager;
class ScoreManager;
class TimeScaler;
class TutorialAutoplayOverlay;

/// Teaches auto-play in the mission after the one that opens it: after five kills the game stands still until the
/// player switches auto-play on with the blinking switch, and the guide says that it can be switched off again.
class TutorialAutoplayGameManager : public TutorialGameManagerBase {
public:
    static void Describe(Engine::Type<TutorialAutoplayGameManager>& type) {
        type.Name("Kelvo::TutorialAutoplayGameManager").Base<TutorialGameManagerBase>();
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
                   Engine::Optional<Engine::Ref<ScoreManager>> scoreManager,
                   Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                   Engine::Optional<Engine::Ref<TutorialAutoplayOverlay>> tutorialAutoplayOverlay);

    std::string tutorialId() const override;

protected:
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    Engine::Task<> TutorialRoutine() override;

private:
    bool m_GotEnoughKills() const;
    bool AutoPlayActive() const;

    Engine::Ref<GameModesUnlockManager> m_UnlockManager;
    Engine::Ref<ScoreManager> m_ScoreManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<TutorialAutoplayOverlay> m_TutorialAutoplayOverlay;
};

}  // namespace Kelvo
