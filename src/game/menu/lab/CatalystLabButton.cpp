/*
 * Shows the lab button's look only while the tutorial value for the catalyst lab is set, and opens
 * the lab dialog on a click. OnEnable reads that value to set the look, so a change made while the
 * component stays enabled shows at the next enable, while OnClicked reads it afresh. ShowLab then
 * waits for the dialog reference to resolve and hands the result to the GUI module. Without a
 * tutorial manager or its data the lab counts as closed, and without a menu a click shows nothing.
 */
#include "game/menu/lab/CatalystLabButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/lab/CatalystLabDialog.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(CatalystLabButton);

void CatalystLabButton::Describe(Engine::Type<CatalystLabButton>& type) {
    type.Name("Kelvo::CatalystLabButton")
        .Base<Engine::Component>()
        .Field("m_Button", &CatalystLabButton::m_Button)
        .Field("m_Look", &CatalystLabButton::m_Look);
}

void CatalystLabButton::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_GuiModule = std::move(guiModule);
    m_TutorialManager = std::move(tutorialManager.value);
    if (menu.value) m_CatalystLabDialog = menu.value->Reference<CatalystLabDialog>();
}

bool CatalystLabButton::isOpen() const {
    return m_TutorialManager && m_TutorialManager->data() &&
           m_TutorialManager->data()->GetTutorialValue(TutorialData::TUTORIAL_MENU_CATALYST_LAB_ID);
}

void CatalystLabButton::OnEnable() {
    if (m_Look) m_Look->SetActive(isOpen());
    // OnEnable can run many times on one component; the flag keeps a later enable from adding the
    // handler again.
    if (!m_Hooked && m_Button) m_Button->onClick.Add(this, &CatalystLabButton::OnClicked);
    m_Hooked = true;
}

void CatalystLabButton::OnClicked() {
    if (isOpen()) ShowLab().Forget();
}

Engine::Task<> CatalystLabButton::ShowLab() {
    const auto dialog =
        m_CatalystLabDialog ? co_await m_CatalystLabDialog->GetValueAsync() : Engine::Ref<CatalystLabDialog>();
    if (dialog) m_GuiModule->ShowDialog(dialog);
}

void CatalystLabButton::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    Engine::Component::OnDestroy();
}

}  // namespace Kelvo
