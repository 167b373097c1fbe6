#include "game/mission/hud/screens/IntroductionScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/enemies/introductions/IntroductionControllerNpc.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

KELVO_REGISTER(IntroductionScreen);

void IntroductionScreen::Describe(Engine::Type<IntroductionScreen>& type) {
    type.Name("Kelvo::IntroductionScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Title", &IntroductionScreen::m_Title)
        .Field("m_Name", &IntroductionScreen::m_Name)
        .Field("m_Description", &IntroductionScreen::m_Description)
        .Field("m_Frame", &IntroductionScreen::m_Frame)
        .Field("m_TapHint", &IntroductionScreen::m_TapHint)
        .Field("m_TapArea", &IntroductionScreen::m_TapArea)
        .Field("m_EnemyColour", &IntroductionScreen::m_EnemyColour)
        .Field("m_FriendColour", &IntroductionScreen::m_FriendColour);
}

void IntroductionScreen::Construct(Engine::Optional<Engine::Ref<Hud>> hud,
                                   Engine::Optional<Engine::Ref<IntroductionControllerEnemy>> enemyController,
                                   Engine::Optional<Engine::Ref<IntroductionControllerNpc>> npcController) {
    m_Hud = std::move(hud.value);
    m_EnemyController = std::move(enemyController.value);
    m_NpcController = std::move(npcController.value);
}

void IntroductionScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_TapArea) m_TapArea->Clicked.Add(this, &IntroductionScreen::OnTapped);
    if (m_EnemyController) m_EnemyController->IntroductionCompleted.Add(this, &IntroductionScreen::ShowHud);
    if (m_NpcController) m_NpcController->IntroductionCompleted.Add(this, &IntroductionScreen::ShowHud);
}

void IntroductionScreen::OnDestroy() {
    if (m_TapArea) m_TapArea->Clicked.Remove(this, &IntroductionScreen::OnTapped);
    if (m_EnemyController) m_EnemyController->IntroductionCompleted.Remove(this, &IntroductionScreen::ShowHud);
    if (m_NpcController) m_NpcController->IntroductionCompleted.Remove(this, &IntroductionScreen::ShowHud);
    GUIScreen::OnDestroy();
}

const char* IntroductionScreen::TitleId(const IntroductionSettings& group) {
    return group.type == EnemyIntroductionData::IntroductionType::Friend ? "ID_YourMission" : "ID_NewEnemy";
}

std::string IntroductionScreen::Localized(const std::string& id) const {
    return localization ? localization->Localize(id) : id;
}

void IntroductionScreen::Present(const Engine::Ref<IntroductionSettings>& group) {
    if (!group) return;
    const bool friendly = group->type == EnemyIntroductionData::IntroductionType::Friend;
    const Engine::Color& colour = friendly ? m_FriendColour : m_EnemyColour;
    if (m_Title) {
        m_Title->SetText(Localized(TitleId(*group)));
        m_Title->SetColor(colour);
    }
    if (m_Frame) m_Frame->SetColor(colour);
    if (m_Name) m_Name->SetText(Localized(group->localizedName));
    // The mission's own task stands there for an ally, and is already in the player's language.
    if (m_Description)
        m_Description->SetText(friendly ? group->localizedDescription : Localized(group->localizedDescription));
    if (m_TapHint) m_TapHint->SetActive(false);
    if (m_GuiModule) m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void IntroductionScreen::ShowTapToContinue() {
    if (m_TapHint) m_TapHint->SetActive(true);
}

void IntroductionScreen::OnTapped() {
    if (m_EnemyController && m_EnemyController->canBeFinished())
        m_EnemyController->FinishIntroduction();
    else if (m_NpcController && m_NpcController->canBeFinished())
        m_NpcController->FinishIntroduction();
}

void IntroductionScreen::ShowHud() {
    if (m_GuiModule && m_Hud) m_GuiModule->ShowScreen(m_Hud.As<Tarnwick::Core::GUIScreen>());
}

}  // namespace Kelvo
