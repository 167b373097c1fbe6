#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpMission;
class DialogCache;
class NotEnoughStarsDialog;

/// The quick-play panel of the daily op dialog: closed, one button; open, the counts of wins to buy at once. It
/// opens only for an operation won with all three stars, and otherwise tells the stars it still lacks.
class DailyOpQuickPlayGui : public Engine::Component {
public:
    static constexpr float kFade = 0.25f;
    static void Describe(Engine::Type<DailyOpQuickPlayGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    void FirstInitialize();
    /// Shows the panel for an operation: its counts open at once once it was won with every challenge.
    void Initialize(Engine::Ref<DailyOpMission> dailyOp);
    void CleanOnDisable() { Show(false); }
    bool isOpen() const { return m_Open; }
    void OpenButtons();
    void CloseButtons();

private:
    void OnDestroy() override;
    void Show(bool quickPlayOpened);
    void StopTweens();
    /// Fades a part in or out; a part faded out is switched off, a part faded in takes taps at the end.
    void Fade(const Engine::Ref<Engine::CanvasGroup>& part, bool in);

    Engine::Ref<Engine::CanvasGroup> m_ClosedPart;
    Engine::Ref<Engine::CanvasGroup> m_OpenedPart;
    Engine::Ref<Engine::Button> m_OpenButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<NotEnoughStarsDialog>> m_NotEnoughStarsDialog;
    Engine::Ref<DailyOpMission> m_DailyOp;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Open = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
