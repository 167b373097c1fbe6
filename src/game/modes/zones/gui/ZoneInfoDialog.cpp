/*
 * Runs the zone modes' explanation pages: the base dialog hooks its close button and hides itself
 * through the GUI module on a tap, and the derived dialogs add only their registered type and
 * inherit that behaviour.
 */
#include "game/modes/zones/gui/ZoneInfoDialog.h"

#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"

namespace Kelvo {

KELVO_REGISTER(ZoneInfoDialog);
KELVO_REGISTER(DailyOpInfoDialog);
KELVO_REGISTER(DarkZoneInfoDialog);
KELVO_REGISTER(AbyssalZoneInfoDialog);

void ZoneInfoDialog::Describe(Engine::Type<ZoneInfoDialog>& type) {
    type.Name("Kelvo::ZoneInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_CloseButton", &ZoneInfoDialog::m_CloseButton);
}

void DailyOpInfoDialog::Describe(Engine::Type<DailyOpInfoDialog>& type) {
    type.Name("Kelvo::DailyOpInfoDialog").Base<ZoneInfoDialog>();
}

void DarkZoneInfoDialog::Describe(Engine::Type<DarkZoneInfoDialog>& type) {
    type.Name("Kelvo::DarkZoneInfoDialog").Base<ZoneInfoDialog>();
}

void AbyssalZoneInfoDialog::Describe(Engine::Type<AbyssalZoneInfoDialog>& type) {
    type.Name("Kelvo::AbyssalZoneInfoDialog").Base<ZoneInfoDialog>();
}

void ZoneInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // The flag keeps a repeated first initialisation from adding the handler twice; without a
    // button it stays false, so destruction has nothing to take back.
    if (m_Connected || !m_CloseButton) return;
    m_CloseButton->onClick.Add(this, &ZoneInfoDialog::OnCloseClicked);
    m_Connected = true;
}

void ZoneInfoDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void ZoneInfoDialog::OnDestroy() {
    // The handler is bound to this object, so it goes before the dialog does.
    if (m_Connected && m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
