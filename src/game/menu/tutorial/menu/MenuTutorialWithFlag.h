#pragma once
#include <string>
#include "game/modes/tutorial/TutorialManager.h"

#include "game/menu/tutorial/menu/MenuTutorial.h"

namespace Kelvo {

class TutorialManager;

/// A menu tutorial that is done for good once its own tutorial flag is set: its end sets the flag, which tells the
/// server once.
class MenuTutorialWithFlag : public MenuTutorial {
public:
    static void Describe(Engine::Type<MenuTutorialWithFlag>& type) {
        type.Name("Kelvo::MenuTutorialWithFlag").Base<MenuTutorial>();
    }
    void Construct(Engine::Ref<TutorialManager> tutorialManager);

    bool isCompleted() const override;

protected:
    virtual std::string flagId() const { return {}; }
    void isCompleted(bool value) override;
    void EndTutorial() override;
    const Engine::Ref<TutorialManager>& tutorialManager() const { return m_TutorialManager; }

private:
    Engine::Ref<TutorialManager> m_TutorialManager;
};

}  // namespace Kelvo
