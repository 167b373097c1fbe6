#pragma once
#include <functional>

#include "engine/ui/Image.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "game/mission/player/input/ButtonInGame.h"

namespace Kelvo {

class AdvertisementManager;

/// The in-mission revive offer: a watch-ad button, shown while a rewarded ad is ready, and a continue button.
/// Either answer, or the back key as continue, hides it and then calls the action once: true for watch.
class ReviveAdOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<ReviveAdOverlay>& type) {
        type.Name("Kelvo::ReviveAdOverlay")
            .Base<Tarnwick::Core::GUIOverlay>()
            .Field("m_WatchAdButton", &ReviveAdOverlay::m_WatchAdButton)
            .Field("m_WatchAdIcon", &ReviveAdOverlay::m_WatchAdIcon)
            .Field("m_ContinueButton", &ReviveAdOverlay::m_ContinueButton);
    }
    void Construct(Engine::Ref<AdvertisementManager> advertisementManager);

    void ShowOverlay(std::function<void(bool)> clickedAction);
    /// Whether a question waits for its answer.
    bool isShown() const { return static_cast<bool>(m_ClickedAction); }
    /// The player's answer: true to watch the ad.
    void Answer(bool watch);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { Answer(false); }
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void OnWatchAd() { Answer(true); }
    void OnContinue() { Answer(false); }
    void ShowAdState();

    Engine::Ref<ButtonInGame> m_WatchAdButton;
    Engine::Ref<Engine::Image> m_WatchAdIcon;
    Engine::Ref<ButtonInGame> m_ContinueButton;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    std::function<void(bool)> m_ClickedAction;
};

}  // namespace Kelvo
