#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Kelvo {

// The headers of the mode and shop screens. Each is a class of its own so that a screen's widget look can name
// it; its layout carries the counters of the currencies its name lists.
#define KELVO_PLAIN_HEADER(Class)                                          \
    class Class : public Tarnwick::Core::GUIWidget {                       \
    public:                                                                \
        static void Describe(Engine::Type<Class>& type) {                  \
            type.Name("Kelvo::" #Class).Base<Tarnwick::Core::GUIWidget>(); \
        }                                                                  \
    }

KELVO_PLAIN_HEADER(HeaderArenaTicketArenaTokenHardWidget);
KELVO_PLAIN_HEADER(HeaderArenaTicketSoftHardWidget);
KELVO_PLAIN_HEADER(HeaderEnergyHardWidget);
KELVO_PLAIN_HEADER(HeaderEnergyTicketHardWidget);
KELVO_PLAIN_HEADER(HeaderIntelHardWidget);
KELVO_PLAIN_HEADER(HeaderMultiplayerWidget);
KELVO_PLAIN_HEADER(HeaderRaidWidget);
KELVO_PLAIN_HEADER(HeaderSkillSoftHardWidget);
KELVO_PLAIN_HEADER(HeaderSoftHardWidget);
KELVO_PLAIN_HEADER(HeaderTicketSoftHardWidget);
KELVO_PLAIN_HEADER(HeaderTitanWidget);
KELVO_PLAIN_HEADER(HeaderTokenSoftHardWidget);

#undef KELVO_PLAIN_HEADER

}  // namespace Kelvo
