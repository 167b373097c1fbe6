#pragma once
#include <string>

#include "game/mission/tutorial/TutorialGameManagerBase.h"

namespace Kelvo {

class AutoPlay;
class IntroductionControllerEnemy;

/// Reminds a player who fights a later Normal mission by auto-play that it can be switched off for a moment: one
/// hint for a while, during which no enemy's introduction interrupts.
class TutorialAutoplayReminderGameManager : public TutorialGameManagerBase {
public:
    static void Describe(Engine::Type<TutorialAutoplayReminderGameManager>& type) {
        type.Name("Kelvo::TutorialAutoplayReminderGameManager").Base<TutorialGameManagerBase>();
    }
    void Construct(Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
                   Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> introductionControllerEnemy);

    std::string tutorialId() const override;

protected:
    bool CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const override;
    Engine::Task<> TutorialRoutine() override;

private:
    Engine::Ref<AutoPlay> m_AutoPlay;
    Engine::Ref<IntroductionControllerEnemy> m_IntroductionControllerEnemy;
};

}  // namespace Kelvo
