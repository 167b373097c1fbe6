#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {
namespace HolidayArena {
class HolidayArenaManager;
}

/// The holiday arena's play button: a hint of what the next run brings above it, the free attempts left, and
/// the countdown to the next free attempt below it while they are not full. It plays only while an attempt is
/// left; the screen that holds it decides when a run is under way.
class HolidayArenaPlayButtonGui : public Engine::Component {
public:
    static void Describe(Engine::Type<HolidayArenaPlayButtonGui>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    const Engine::Ref<Engine::Button>& button() const { return m_Button; }
    void Initialize(bool isBoss, int32_t startWave);
    /// Whether the button takes a tap, besides having an attempt left.
    void SetLaunchable(bool launchable);

private:
    void Update() override;
    void ShowFreeEntries();
    void ShowNextEntry(bool forced);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_HintIcon;
    Engine::Ref<Engine::Text> m_HintText;
    Engine::Ref<Engine::Text> m_FreeAttemptsText;
    Engine::Ref<Engine::GameObject> m_BottomPart;
    Engine::Ref<Engine::Text> m_NextFreeText;

    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_FreeTickets = -1;
    int64_t m_ShownTicketTime = -1;
    bool m_Launchable = true;
};

}  // namespace Kelvo
