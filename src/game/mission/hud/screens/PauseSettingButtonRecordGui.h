#pragma once
#include "game/menu/settings/SettingButtonView.h"

namespace Kelvo {

class ButtonInGame;

/// A value button of the pause screen's settings rows, heard through the mission's touch controls.
class PauseSettingButtonRecordGui : public SettingButtonView {
public:
    static void Describe(Engine::Type<PauseSettingButtonRecordGui>& type);

protected:
    void ConnectButton() override;
    void DisconnectButton() override;
    void SetInteractable(bool interactable) override;

private:
    Engine::Ref<ButtonInGame> m_Button;
};

}  // namespace Kelvo
