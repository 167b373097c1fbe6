#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/references/GUIReference.h"

namespace Engine {
class RectTransform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class HeaderWidget;
class PlayerLevelUpDialog;
class TutorialClickOverlay;
class TutorialHighlightOverlay;
class TutorialOverlay;
class TutorialPreventClickOverlay;

/// The window behind a reference, or none when the menu has none.
template <class T>
Engine::Ref<T> WindowOf(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference) {
    return reference ? reference->Value() : Engine::Ref<T>();
}

/// Whether a window is there and its object active.
template <class T>
bool IsActive(const Engine::Ref<T>& window) {
    return window && window->gameObject().activeInHierarchy();
}

/// The visible tools of the menu tutorials' scripts: the touch blocker, the pointer that frames the one control to
/// press, with the header's profile button left open, so that a returning player can sign in, and the guide's line.
/// A window that is not there makes each call do nothing.
class GuiTutorialOverlays : public Engine::Object {
public:
    GuiTutorialOverlays(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<Tarnwick::Core::GUIMenu> menu,
                        Engine::Ref<Tarnwick::Core::LocalizationModule> localization = {});

    void ShowBlocker();
    void HideBlocker();
    bool blockerShown() const;
    /// Frames the control; every touch outside it but on the profile button is taken.
    void PointAt(const Engine::Ref<Engine::RectTransform>& target, bool headerEscape = true);
    /// A hexagon whose pulse follows a map record's own.
    void PointAtRecord(const Engine::Ref<Engine::RectTransform>& record, Engine::Tween synchronizationTween);
    void HidePointer();
    void InstantHidePointer();
    /// The guide speaks a translated line from a bubble centred at a fraction of the screen.
    void Say(Engine::Vector2 position, const std::string& textId);
    /// The same with the line's one placeholder filled.
    void Say(Engine::Vector2 position, const std::string& textId, const std::string& argument);
    void HideText();
    void HideHighlight();
    /// The guide's bubble is coming in or going.
    bool textBusy() const;
    /// Lights one window and dims the rest; none when the menu has no highlight overlay.
    Engine::Ref<TutorialHighlightOverlay> Highlight(const Engine::Ref<Engine::RectTransform>& target);
    /// The player-level-up dialog stands over the screen: once it takes input, point at its continue button and
    /// wait until it has closed. Every wait also ends once `running` answers false.
    Engine::Task<> LevelUpInterludeAsync(Engine::Ref<PlayerLevelUpDialog> dialog, std::function<bool()> running);
    /// What a step that was skipped leaves: nothing of its own on the screen.
    void InstantHideAll();

private:
    Engine::Ref<TutorialClickOverlay> Pointer() const;
    Engine::Ref<TutorialPreventClickOverlay> Blocker() const;
    Engine::Ref<TutorialOverlay> Guide() const;
    Engine::Ref<TutorialHighlightOverlay> HighlightOverlay() const;
    void SetHeaderEscape(TutorialClickOverlay& pointer) const;
    void SayText(Engine::Vector2 position, const std::string& text);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialClickOverlay>> m_TutorialClickOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialPreventClickOverlay>> m_TutorialPreventClickOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<HeaderWidget>> m_HeaderWidget;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialOverlay>> m_TutorialOverlay;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialHighlightOverlay>> m_TutorialHighlightOverlay;
};

}  // namespace Kelvo
