#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/chrome/CountdownText.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class EventCycleManager;
class GameModesUnlockManager;
class HolidayArenaLookGui;
class HolidayArenaScreen;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The hub's banner of the running holiday arena: the season's pictures and name, the waves left before its boss,
/// the time left of the season, and which live-event token its boss pays; a tap opens its screen. Once the season is
/// over it tells the manager, which takes the banner off the hub.
class HolidayArenaGameModeButton : public Engine::Component {
public:
    static void Describe(Engine::Type<HolidayArenaGameModeButton>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<EventCycleManager>> cycles);

    /// Whether the hub shows the banner: a season runs and the events are open.
    bool isShown() const;
    /// Past the season's end, has the manager ask for its closing message.
    void CheckSeason();

private:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnClicked();
    void ShowCountdown(bool forced);
    /// The token of the live-event cycle the boss pays, and the line that tells it; empty without a cycle.
    void ShowToken();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<HolidayArenaLookGui> m_Look;
    Engine::Ref<Engine::Text> m_NameText;
    Engine::Ref<Engine::Text> m_BossInWavesText;
    Engine::Ref<Engine::Text> m_EndTimeText;
    Engine::Ref<Engine::Image> m_BottomTokenIcon;
    Engine::Ref<Engine::Text> m_BottomText;

    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<HolidayArenaScreen>> m_Screen;
    Engine::Ref<EventCycleManager> m_Cycles;
    CountdownText m_EndTime;
    bool m_Connected = false;
};

}  // namespace Kelvo
