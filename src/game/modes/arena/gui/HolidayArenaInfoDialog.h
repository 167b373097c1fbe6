#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {
class EventCycleManager;
namespace HolidayArena {
class HolidayArenaManager;
}

/// The rules of the running holiday arena season: its waves, then its boss, by the season's own names, and the
/// tokens of the event cycle it pays with the store they are spent in.
class HolidayArenaInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HolidayArenaInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnCloseClicked();
    void ShowTokenHint();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_WavesHintText;
    Engine::Ref<Engine::Text> m_BossHintText;
    Engine::Ref<Engine::GameObject> m_TokenHintPart;
    Engine::Ref<Engine::Image> m_TokenIcon;
    Engine::Ref<Engine::Text> m_TokenHintText;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    bool m_Connected = false;
};

}  // namespace Kelvo
