#pragma once
#include <functional>
#include <string>

#include "game/menu/dialogs/PictureNoticeDialog.h"

namespace Kelvo {

class CheckBoxGui;
class Menu;
class RecommendedPowerManager;
class ScreenCache;

/// Warns that the team is below the power the mission suggests: play anyway, or go and upgrade the heroes. A box
/// stops the warning from coming back. The opener hears true to play now, false for anything else.
class DangerLowPowerDialog : public PictureNoticeDialog {
public:
    using ReturnAction = std::function<void(bool)>;

    static void Describe(Engine::Type<DangerLowPowerDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPowerManager,
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache, Engine::Optional<Engine::Ref<Menu>> menu);

    void ShowDialog(ReturnAction returnAction);

    void OnPlayClicked();
    void OnUpgradeHeroesClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override { OnCloseClicked(); }
    void FirstInitialize() override;
    void Initialize() override;
    void OnCloseClicked() override;
    Engine::Ref<Engine::RawImage> picture() const override { return m_Texture; }

private:
    void OnCheckBoxClicked();
    void Answer(bool play);

    Engine::Ref<Engine::RawImage> m_Texture;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Button> m_UpgradeHeroesButton;
    Engine::Ref<CheckBoxGui> m_CheckBox;

    Engine::Ref<RecommendedPowerManager> m_RecommendedPowerManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Menu> m_Menu;
    ReturnAction m_ReturnAction;
    bool m_ButtonsConnected = false;
};

}  // namespace Kelvo
