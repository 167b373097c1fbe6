/*
 * Shows the finished calendar's text and lets the player move on to its successor or close.
 * Initialize takes the finished calendar from DialogCache and keeps it, and ShowNewCalendar later
 * uses its id to find the current calendar in the data. That calendar goes into the cache before
 * the calendar dialog is loaded and switched in. If the successor or the dialog reference is
 * absent, the show button acts like the close button.
 */
#include "game/menu/tasks/calendars/CalendarTransitionDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/tasks/calendars/CalendarDialog.h"
#include "game/menu/widgets/Sunburst.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"

namespace Kelvo {

KELVO_REGISTER(CalendarTransitionDialog);

void CalendarTransitionDialog::Describe(Engine::Type<CalendarTransitionDialog>& type) {
    using D = CalendarTransitionDialog;
    type.Name("Kelvo::CalendarTransitionDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Text", &D::m_Text)
        .Field("m_Sunburst", &D::m_Sunburst)
        .Field("m_MiddleTexture", &D::m_MiddleTexture)
        .Field("m_ShowMeButton", &D::m_ShowMeButton)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void CalendarTransitionDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
    Engine::Ref<DialogCache> dialogCache, Engine::Ref<CalendarsManager> calendarsManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader.value);
    m_DialogCache = std::move(dialogCache);
    m_CalendarsManager = std::move(calendarsManager);
    // Without a menu m_CalendarDialog stays null, and ShowNewCalendar then falls back to closing.
    if (menu.value) m_CalendarDialog = menu.value->Reference<CalendarDialog>();
}

void CalendarTransitionDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ShowMeButton) m_ShowMeButton->onClick.Add(this, &CalendarTransitionDialog::OnShowMeClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CalendarTransitionDialog::OnCloseClicked);
}

void CalendarTransitionDialog::Initialize() {
    GUIDialog::Initialize();
    // The cache must hold the finished calendar before this dialog is shown. It may be null, and
    // the text is then left as it was.
    m_PreviousCalendar = m_DialogCache->previousCalendar();
    if (m_Text && m_PreviousCalendar && localization) {
        // The count read here is one behind the number shown: 0 selects the text for a single
        // completion, which has no number, and 2 is shown as 3. The two texts also take different
        // names, calendarName for one and calendarsName for several.
        const int32_t finished = m_PreviousCalendar->finishedTimes();
        m_Text->SetText(finished != 0
                            ? localization->LocalizeFormat("ID_YouSuccessfullyCompletedYourXCalendar",
                                                           {m_PreviousCalendar->calendarsName(),
                                                            Tarnwick::Core::NumberFormatting::Format(finished + 1)})
                            : localization->LocalizeFormat("ID_YouSuccessfullyCompletedOneCalendar",
                                                           {m_PreviousCalendar->calendarName()}));
    }
    if (m_Sunburst) m_Sunburst->SetColor(Engine::Color{1, 1, 1, 1});
    if (m_MenuTexturesLoader && m_MiddleTexture)
        m_MenuTexturesLoader->SetTexture(kTexture, m_LoadedTexture, *m_MiddleTexture);
}

// The click handler cannot wait, so the task is started and left to finish by itself.
void CalendarTransitionDialog::OnShowMeClicked() { ShowNewCalendar().Forget(); }

Engine::Task<> CalendarTransitionDialog::ShowNewCalendar() {
    const auto& data = m_CalendarsManager->data();
    // The lookup goes by the finished calendar's id, so a successor is found only under that same
    // id.
    const auto calendar = data && m_PreviousCalendar ? data->GetCalendar(m_PreviousCalendar->id()) : nullptr;
    if (!calendar || !m_CalendarDialog) co_return OnCloseClicked();
    m_DialogCache->SetCalendar(calendar);
    const auto dialog = co_await m_CalendarDialog->GetValueAsync();
    // The dialog may be destroyed while the load is suspended, so this is checked before
    // m_GuiModule is used again.
    if (destroyed() || !dialog) co_return;
    m_GuiModule->SwitchDialog(dialog.As<Tarnwick::Core::GUIDialog>(), Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void CalendarTransitionDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void CalendarTransitionDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_MenuTexturesLoader && m_MiddleTexture)
        m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_MiddleTexture);
}

void CalendarTransitionDialog::OnDestroy() {
    // The handlers were added with `this` as their owner, so they are removed by the same key
    // before the base class tears down.
    if (m_ShowMeButton) m_ShowMeButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
