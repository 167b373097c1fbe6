#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ShortcutLocation;

/// One row of a find-card dialog: a place's glowing icon with its number, its title, when it expires and how many
/// plays are left, and a tap mark or a lock mark. A press is handed to the dialog. Rented from the GUI pool, one
/// button shows many places over its life.
class ShortcutLocationButtonGUI : public Engine::Component {
public:
    using ShortcutLocationClick = std::function<void(const Engine::Ref<ShortcutLocation>&)>;

    static void Describe(Engine::Type<ShortcutLocationButtonGUI>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Once per renting.
    void Initialize(Engine::Ref<ShortcutLocation> location, ShortcutLocationClick click);
    const Engine::Ref<Engine::RectTransform>& buttonRectTransform() const { return m_TutorialClickTransform; }
    const Engine::Ref<ShortcutLocation>& location() const { return m_ShortcutLocation; }

    static constexpr float kTimeX = -134, kTimeXWithAmount = -238, kTimeWidth = 140, kTimeGap = 22;

private:
    void Update() override;
    void OnDisable() override;
    void LayOutTime();
    void WriteTime(int seconds, bool forced);
    void OnClicked();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_TutorialClickTransform;
    Engine::Ref<Engine::Image> m_IconGlow;
    Engine::Ref<Engine::Image> m_IconBackground;
    Engine::Ref<Engine::Image> m_FactionIcon;
    Engine::Ref<Engine::Text> m_IconText;
    Engine::Ref<Engine::Text> m_ButtonMainText;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_AmountPanel;
    Engine::Ref<Engine::Text> m_AmountText;
    Engine::Ref<Engine::GameObject> m_ClickButtonImage;
    Engine::Ref<Engine::GameObject> m_LockedButtonImage;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    ShortcutLocationClick m_ShortcutLocationClick;
    Engine::Ref<ShortcutLocation> m_ShortcutLocation;
    int m_ShownTime = -1;
};

}  // namespace Kelvo
