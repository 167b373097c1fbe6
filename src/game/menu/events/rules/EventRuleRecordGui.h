#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace RegularEvents {
class EventRule;
}

/// One rule in the rules list: the deed, the points it gives, and while the event runs a shortcut to where the
/// deed is done (with a lock when that place is still locked).
class EventRuleRecordGui : public Engine::Component {
public:
    using ShortcutEventRuleClick = std::function<void(const Engine::Ref<RegularEvents::EventRule>&)>;

    static void Describe(Engine::Type<EventRuleRecordGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

    void Initialize(Engine::Ref<RegularEvents::EventRule> rule, bool shownShortcut, ShortcutEventRuleClick onShortcut);
    void SetPoints(const RegularEvents::EventRule& rule);
    void BeforeHide();

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Text> m_TitleText;
    Engine::Ref<Engine::Text> m_PointsText;
    /// The points' height in the row: raised over a text under them, else centred.
    float m_PointsYAboveUnderText = 0;
    float m_PointsYAlone = 0;
    Engine::Ref<Engine::Text> m_UnderPointsText;
    Engine::Ref<Engine::GameObject> m_LockMark;
    Engine::Ref<Engine::GameObject> m_ShortcutImage;
    Engine::Ref<Engine::Button> m_ShortcutButton;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RegularEvents::EventRule> m_EventRule;
    ShortcutEventRuleClick m_ShortcutEventRuleClick;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
