#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kelvo {
namespace HolidayArena {
class HolidayArenaManager;
}

/// The rules of the running holiday arena season: its waves, then its boss, by the season's own names.
// TODO(events): the hint of the event cycle's tokens and shop, once the event cycles exist.
class HolidayArenaInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HolidayArenaInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_WavesHintText;
    Engine::Ref<Engine::Text> m_BossHintText;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    bool m_Connected = false;
};

}  // namespace Kelvo
