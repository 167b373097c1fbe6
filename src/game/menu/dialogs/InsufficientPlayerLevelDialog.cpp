/*
 * Tells the player that the player level holds a hero back and leads to the daily tasks or, for a
 * hero at the top level, says so and offers no task button. Initialize picks between the two from
 * the hero manager's current hero, and the click handler trades the dialog for the tasks screen.
 */
#include "game/menu/dialogs/InsufficientPlayerLevelDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(InsufficientPlayerLevelDialog);

void InsufficientPlayerLevelDialog::Describe(Engine::Type<InsufficientPlayerLevelDialog>& type) {
    using D = InsufficientPlayerLevelDialog;
    type.Name("Kelvo::InsufficientPlayerLevelDialog")
        .Base<RequirementDialog>()
        .Field("m_TitleText", &D::m_TitleText)
        .Field("m_LevelText", &D::m_LevelText)
        .Field("m_DescriptionText", &D::m_DescriptionText)
        .Field("m_OpenDailyTasksButton", &D::m_OpenDailyTasksButton);
}

void InsufficientPlayerLevelDialog::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                                              Engine::Ref<HeroManager> heroManager) {
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_HeroManager = std::move(heroManager);
}

void InsufficientPlayerLevelDialog::FirstInitialize() {
    RequirementDialog::FirstInitialize();
    Connect(m_OpenDailyTasksButton, &InsufficientPlayerLevelDialog::OnOpenDailyTasksClicked);
}

void InsufficientPlayerLevelDialog::Initialize() {
    RequirementDialog::Initialize();
    ShowIcon(kTexture);
    const auto& details = m_PlayerDetailManager->data();
    // Missing player details show as level 0.
    if (m_LevelText)
        m_LevelText->SetText(Tarnwick::Core::NumberFormatting::Format(details ? details->levelNumber() : 0));
    const auto hero = m_HeroManager->heroToShow();
    // No hero to show counts as not at the top, so the dialog then points to the daily tasks.
    const bool atTop = hero && hero->isMaxLevel();
    // Set both ways, so a showing for a hero below the top brings back a button that an earlier
    // one hid.
    if (m_OpenDailyTasksButton) m_OpenDailyTasksButton->gameObject().SetActive(!atTop);
    // The level and the button need no localization and are dealt with before this return. Without
    // it the title and the description keep the text they have.
    if (!localization) return;
    if (m_TitleText)
        m_TitleText->SetText(localization->Localize(atTop ? "ID_MaxLevelReached" : "ID_IncreasePlayerLevel"));
    if (m_DescriptionText)
        m_DescriptionText->SetText(localization->Localize(atTop ? "ID_MaxLevelReachedDialogDescription"
                                                                : "ID_IncreasePlayerLevelDialogDescription"));
}

void InsufficientPlayerLevelDialog::OnOpenDailyTasksClicked() {
    // Tested first because Open takes the module by reference. The dialog is told to hide before
    // the screen is tried, so if Open fails the player gets the notice instead of a return to this
    // dialog.
    if (!m_GuiModule) return;
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    if (!TasksScreen::Open(*m_GuiModule, GetComponentInParent<Tarnwick::Core::GUIMenu>().get()))
        TellNotAvailableYet("The daily tasks screen");
}

}  // namespace Kelvo
