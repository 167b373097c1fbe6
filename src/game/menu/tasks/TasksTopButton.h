#pragma once
#include "game/menu/events/EventsScreenTopButton.h"

namespace Kelvo {

/// A tab button of the tasks screen: it looks and moves as the events screen's do, and the open tab's button
/// rises once more when the screen has come in.
class TasksTopButton : public EventsScreenTopButton {
public:
    static void Describe(Engine::Type<TasksTopButton>& type) {
        type.Name("Kelvo::TasksTopButton").Base<EventsScreenTopButton>();
    }
};

}  // namespace Kelvo
