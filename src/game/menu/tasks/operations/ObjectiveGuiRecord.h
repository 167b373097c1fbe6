#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/tasks/ClaimablePulse.h"
#include "game/menu/tasks/RewardStrip.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Objective;

/// One objective of an operation in the pack dialog: its wording over its progress and its star, its rewards, and
/// the gold claim button once reached or the azure one that leads to where it is played. Claimed ones are dimmed;
/// an expired pack takes every button.
class ObjectiveGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectiveGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool);

    /// Shows the objective; `tap` runs when its button is tapped.
    void Initialize(Engine::Ref<Objective> objective, bool hasOperationPackExpired,
                    std::function<void(Engine::Ref<Objective>)> tap);
    const Engine::Ref<Objective>& objective() const { return m_Objective; }
    void OnButtonClicked();
    /// Before the record is hidden: its reward cards back to the pool, its pulse stopped.
    void BeforeHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowState();
    void DrawPulse(bool claimable);
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_Star;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressImage;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_CompletedPart;
    Engine::Ref<Engine::Text> m_CompletedText;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    /// The reward cards' scale on the record's low strip.
    float m_CardScale = 1;
    Engine::Ref<Engine::Image> m_RightButtonBackground;
    Engine::Ref<Engine::Image> m_RightButtonIcon;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    RewardStrip m_Rewards;
    Engine::Ref<Objective> m_Objective;
    std::function<void(Engine::Ref<Objective>)> m_Tap;
    bool m_HasOperationPackExpired = false;
    ClaimablePulse m_Pulse;
};

}  // namespace Kelvo
