/*
 * Declares the dialog that stands between a finished calendar and the one that follows it.
 * Construct supplies the services, FirstInitialize hooks up the two buttons, Initialize fills the
 * content, and OnDestroy unhooks the buttons again. The texture loader and the menu are optional.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Tarnwick::Core {
class GUIMenu;
class MenuTexturesLoader;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Calendar;
class CalendarDialog;
class CalendarsManager;
class DialogCache;
class Sunburst;

/// Congratulates the player on a finished repeating calendar, counting how often it was finished, and leads to
/// the calendar that the server started in its place.
class CalendarTransitionDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CalendarTransitionDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> menuTexturesLoader,
                   Engine::Ref<DialogCache> dialogCache, Engine::Ref<CalendarsManager> calendarsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    static constexpr const char* kTexture = "kelvo-menu-calendar-big-calendar-icon-512";

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void OnShowMeClicked();
    void OnCloseClicked();
    // A coroutine, because the calendar dialog is loaded on demand. It closes this dialog when
    // there is nothing to lead to.
    Engine::Task<> ShowNewCalendar();

    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::RawImage> m_MiddleTexture;
    Engine::Ref<Engine::Button> m_ShowMeButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarDialog>> m_CalendarDialog;
    // Handed to the texture loader on both Initialize and OnDisable, so the two calls work on the
    // same record.
    std::string m_LoadedTexture;
    // Taken from DialogCache on each Initialize; may be null.
    Engine::Ref<Calendar> m_PreviousCalendar;
};

}  // namespace Kelvo
