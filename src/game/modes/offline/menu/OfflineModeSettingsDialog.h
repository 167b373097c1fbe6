/*
 * Declares the offline settings dialog, which keeps the lasting row data apart from the pooled
 * records that display it. The data is filled once, while the records are borrowed for a single
 * show.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/start/settings/SettingsManager.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class ConfirmDialog;
class SettingRecordGui;
class SettingValueData;
class SettingsManager;

/// The settings that matter while offline: sound, music, the left-handed layout, the bullet camera and low gore,
/// with a reset to the defaults and the game's version.
class OfflineModeSettingsDialog : public Tarnwick::Core::GUIDialog {
public:
    // Registers the widgets alone: the services come in through Construct, and the lists and the
    // flag are runtime state.
    static void Describe(Engine::Type<OfflineModeSettingsDialog>& type) {
        type.Name("Kelvo::OfflineModeSettingsDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("m_Rows", &OfflineModeSettingsDialog::m_Rows)
            .Field("m_ResetButton", &OfflineModeSettingsDialog::m_ResetButton)
            .Field("m_CloseButton", &OfflineModeSettingsDialog::m_CloseButton)
            .Field("m_AppVersion", &OfflineModeSettingsDialog::m_AppVersion);
    }
    // Without a pool no rows appear, although rowData() is still filled. Without a confirm dialog
    // the reset button does nothing.
    void Construct(Engine::Ref<SettingsManager> settingsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {});

    /// The rows, in their order.
    const std::vector<Engine::Ref<SettingValueData>>& rowData() const { return m_Data; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BuildRows();
    void EmptyRows();
    void OnResetClicked();
    void OnCloseClicked();

    // Parent of the rented row records; when it is null, none are rented.
    Engine::Ref<Engine::RectTransform> m_Rows;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_AppVersion;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    std::vector<Engine::Ref<SettingValueData>> m_Data;
    // Records on loan from m_GuiPool, handed back on hide and before each refill.
    std::vector<Engine::Ref<SettingRecordGui>> m_Shown;
    // Set once the button handlers are added.
    bool m_Connected = false;
};

}  // namespace Kelvo
