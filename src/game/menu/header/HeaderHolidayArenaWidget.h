#pragma once
#include "framework/gui/windows/GUIWidget.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class EventCycleManager;

/// The holiday arena's header: the tokens of the live-event cycle its boss pays, primary or secondary, beside the
/// gold; neither token while the arena leads to no cycle.
class HeaderHolidayArenaWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<HeaderHolidayArenaWidget>& type) {
        type.Name("Kelvo::HeaderHolidayArenaWidget")
            .Base<Tarnwick::Core::GUIWidget>()
            .Field("m_PrimaryEventTokens", &HeaderHolidayArenaWidget::m_PrimaryEventTokens)
            .Field("m_SecondaryEventTokens", &HeaderHolidayArenaWidget::m_SecondaryEventTokens);
    }
    void Construct(Engine::Optional<Engine::Ref<EventCycleManager>> cycles) { m_Cycles = std::move(cycles.value); }
    void Initialize() override;

private:
    Engine::Ref<EventCycleManager> m_Cycles;
    Engine::Ref<Engine::GameObject> m_PrimaryEventTokens;
    Engine::Ref<Engine::GameObject> m_SecondaryEventTokens;
};

/// The holiday arena screen's own header, so that its look can name it.
class HeaderHolidayArenaScreenWidget : public HeaderHolidayArenaWidget {
public:
    static void Describe(Engine::Type<HeaderHolidayArenaScreenWidget>& type) {
        type.Name("Kelvo::HeaderHolidayArenaScreenWidget").Base<HeaderHolidayArenaWidget>();
    }
};

/// The holiday arena end screen's own header.
class HeaderHolidayArenaEndScreenWidget : public HeaderHolidayArenaWidget {
public:
    static void Describe(Engine::Type<HeaderHolidayArenaEndScreenWidget>& type) {
        type.Name("Kelvo::HeaderHolidayArenaEndScreenWidget").Base<HeaderHolidayArenaWidget>();
    }
};

}  // namespace Kelvo
