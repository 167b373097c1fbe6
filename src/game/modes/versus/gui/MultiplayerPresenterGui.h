#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}
namespace Kelvo::PVP {
class IInGameAlert;
class PlayerVsPlayerInGameAlerts;
}  // namespace Kelvo::PVP

namespace Kelvo {

/// The banner of a versus match's alerts: each alert pops in on its own colour, stays a moment and rises away; a
/// new one always replaces the one on screen.
class MultiplayerPresenterGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerPresenterGui>& type);
    void Construct(Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerInGameAlerts>> alerts,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Seconds of real time an alert stays before it leaves.
    static constexpr float kShownSeconds = 1.5f;

private:
    void Start() override;
    void OnDestroy() override;
    void OnAlert(const Engine::Ref<PVP::IInGameAlert>& alert);
    void Hide();
    void Play(const PVP::IInGameAlert& alert);
    void StopTweens();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<PVP::PlayerVsPlayerInGameAlerts> m_Alerts;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_ShownText;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo
