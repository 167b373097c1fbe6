/*
 * Tells the player that a feature needs an alliance and offers the way to the search. The caller's
 * text id is stored by ShowDialog and translated when the notice base asks for the description;
 * the find button starts a task that swaps the dialog for the search screen.
 */
#include "game/social/alliances/dialogs/NotInAllianceDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"

namespace Kelvo {

KELVO_REGISTER(NotInAllianceDialog);

void NotInAllianceDialog::Describe(Engine::Type<NotInAllianceDialog>& type) {
    type.Name("Kelvo::NotInAllianceDialog")
        .Base<AllianceNoticeDialog>()
        .Field("m_FindButton", &NotInAllianceDialog::m_FindButton);
}

void NotInAllianceDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_SearchScreen = menu.value->Reference<AllianceSearchScreen>();
}

void NotInAllianceDialog::ShowDialog(std::string descriptionId) {
    m_TextId = std::move(descriptionId);
    Open();
}

// Holds an id, not a text, so the translation is made at show time. An empty id leaves the label
// as it is.
std::string NotInAllianceDialog::Description() const {
    return localization && !m_TextId.empty() ? localization->Localize(m_TextId) : std::string();
}

void NotInAllianceDialog::FirstInitialize() {
    AllianceNoticeDialog::FirstInitialize();
    Connect(m_FindButton, &NotInAllianceDialog::OnFind);
}

Engine::Task<> NotInAllianceDialog::Find() {
    const auto search = m_SearchScreen ? m_SearchScreen->Value() : nullptr;
    // The tests run left to right, so the download starts only when there is a screen and a module
    // to show it.
    if (!search || !m_GuiModule || !co_await search->PreDownloadGuiAssets()) co_return;
    m_GuiModule->ShowScreen(search);
    m_GuiModule->HideAllDialogs();
}

}  // namespace Kelvo
