#pragma once
#include "game/menu/settings/SettingButtonView.h"

namespace Engine {
class Button;
}

namespace Kelvo {

/// A value button of a menu's settings rows.
class SettingButtonRecordGui : public SettingButtonView {
public:
    static void Describe(Engine::Type<SettingButtonRecordGui>& type);

protected:
    void ConnectButton() override;
    void DisconnectButton() override;
    void SetInteractable(bool interactable) override;

private:
    Engine::Ref<Engine::Button> m_Button;
};

}  // namespace Kelvo
