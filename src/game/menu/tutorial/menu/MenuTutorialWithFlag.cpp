/*
 * Ties a menu tutorial to one flag in the tutorial data: completion is read back from that data,
 * and ending the tutorial passes the flag to the manager unless it is already set.
 */
#include "game/menu/tutorial/menu/MenuTutorialWithFlag.h"

#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialWithFlag);

void MenuTutorialWithFlag::Construct(Engine::Ref<TutorialManager> tutorialManager) {
    m_TutorialManager = std::move(tutorialManager);
}

bool MenuTutorialWithFlag::isCompleted() const {
    // Until the manager has data, the tutorial counts as not completed.
    return m_TutorialManager->data() && m_TutorialManager->data()->GetTutorialValue(flagId());
}

void MenuTutorialWithFlag::isCompleted(bool value) {
    if (value && !isCompleted()) m_TutorialManager->EndMenuTutorial(flagId());
}

void MenuTutorialWithFlag::EndTutorial() {
    MenuTutorial::EndTutorial();
    isCompleted(true);
}

}  // namespace Kelvo
