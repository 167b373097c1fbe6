#pragma once
#include "game/menu/settings/SettingRowsTab.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class AssetsPreDownloadManager;
class ConfirmDialog;
class GiftCodeGuiManager;
class SettingsManager;
class VipManager;

/// The settings page of the game: sound and music, the clock, handedness, the bullet camera, gore, vibrations and
/// the auto-play options a VIP level opens, with buttons to reset them, to redeem a gift code and to download the
/// whole game ahead. Every row reads the device's settings when shown and writes each change at once.
class SettingsGameTab : public SettingRowsTab {
public:
    static void Describe(Engine::Type<SettingsGameTab>& type);
    void Construct(Engine::Ref<SettingsManager> settings, Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<AssetsPreDownloadManager>> assetsPreDownloadManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<GiftCodeGuiManager>> giftCodes);

    void OnResetClicked();

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void BuildRows();
    void OnRedeemClicked();
    void OnDownloadClicked();

    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_RedeemCodeButton;
    Engine::Ref<Engine::RectTransform> m_DownloadRectTransform;
    Engine::Ref<Engine::Button> m_DownloadButton;

    Engine::Ref<SettingsManager> m_Settings;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<AssetsPreDownloadManager> m_AssetsPreDownloadManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<GiftCodeGuiManager> m_GiftCodes;
};

}  // namespace Kelvo
