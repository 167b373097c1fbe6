#pragma once
#include "engine/core/Type.h"

namespace Kelvo {

/// The device's record of what the menu's start-up leaves out: a device whose player claims the login calendar on
/// the tasks screen has the start-up leave the calendar to it. The driver's returning players start so.
class StartUpDialogsSettingsRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<StartUpDialogsSettingsRaw>& type) {
        type.Name("Kelvo::StartUpDialogsSettingsRaw").Field("calendarHeld", &StartUpDialogsSettingsRaw::calendarHeld);
    }
    bool calendarHeld = false;
};

}  // namespace Kelvo
