#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Image;
class RawImage;
}  // namespace Engine
namespace Tarnwick::Core {
class MenuTexturesLoader;
}
namespace Kelvo::HelpShift {
class HelpShiftManager;
}

namespace Kelvo {

class RateUsThankYouDialog;
class StoreRatingManager;

/// Asks the player to rate the game: a big star over a row of stars that pulse one after another, the button that
/// opens the store's rating page, the one that asks the support team instead, and close. A visit to the store
/// that the player comes back from gives way to the thank-you.
class RateUsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RateUsDialog>& type);
    void Construct(Engine::Ref<StoreRatingManager> storeRatingManager,
                   Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                   Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                   Engine::Ref<RateUsThankYouDialog> rateUsThankYouDialog);

    /// Seconds between two star pulses, and how far and long one grows.
    static constexpr float m_Delay = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1.f;

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PulseOneStar();
    void KeepTween(Engine::Tween tween);
    void OnLeaveFeedback();
    void OnClose();
    void OnRate();
    Engine::Task<> Rate();
    void Report(bool converted);

    Engine::Ref<Engine::RawImage> m_Icon;
    std::vector<Engine::Ref<Engine::Image>> m_Stars;
    Engine::Ref<Engine::Button> m_LeaveFeedbackButton;
    Engine::Ref<Engine::Button> m_RateUsButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<StoreRatingManager> m_StoreRatingManager;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_MenuTexturesLoader;
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    Engine::Ref<RateUsThankYouDialog> m_RateUsThankYouDialog;
    std::string m_LoadedTexture;
    double m_Time = -1e9;
    std::vector<Engine::Tween> m_TweenList;
    std::vector<size_t> m_IndexList;
};

}  // namespace Kelvo
