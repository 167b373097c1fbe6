#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "framework/gui/windows/GUIOverlay.h"

namespace Kelvo {

class WaitingGui;

/// Says the server is closed for maintenance, with the waiting ring, a try-again button that rests for 30 s after a
/// tap, and a more-info button when the server named a web page. It stays until the player data loads again; the
/// back key cannot close it.
class MaintenanceOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static constexpr float SHOW_AFTER = 30.0f;

    static void Describe(Engine::Type<MaintenanceOverlay>& type);

    void ShowOverlay(std::function<void()> tryAgain, std::string customUrl);
    /// A later maintenance reply while the overlay is up: new callback and link, no new show.
    void UpdateData(std::function<void()> tryAgain, std::string customUrl);
    /// Only a web address is kept; anything else leaves the overlay without its more-info button.
    static std::string WebPageOrNothing(const std::string& url);
    const std::string& url() const { return m_Url; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;

private:
    void Store(std::function<void()> tryAgain, std::string customUrl);
    void TryAgain();
    void MoreInfo();

    Engine::Ref<WaitingGui> m_WaitingGui;
    Engine::Ref<Engine::Button> m_MoreInfoButton;
    Engine::Ref<Engine::Button> m_TryAgainButton;
    std::function<void()> m_TryAgainAction;
    std::string m_Url;
    double m_ShowTryAgain = -1;
};

}  // namespace Kelvo
