#pragma once
#include "game/menu/events/EventsScreenTopButton.h"

namespace Kelvo {

/// One of the manage screen's three tab buttons: the open tab's plate rises and glows, as the events screen's do.
class AllianceManageTopButton : public EventsScreenTopButton {
public:
    static void Describe(Engine::Type<AllianceManageTopButton>& type) {
        type.Name("Kelvo::AllianceManageTopButton").Base<EventsScreenTopButton>();
    }
};

}  // namespace Kelvo
