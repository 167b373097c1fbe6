/*
 * Declares the gift-code window, whose widgets are bound by name in Describe and whose rules live
 * in GiftCodeGuiManager. The window itself remembers nothing but the focus.
 */
#pragma once
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

class GiftCodeGuiManager;

/// The window where the player types a gift code: the code, what is wrong with it, and the button that sends it.
class GiftCodeDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<GiftCodeDialog>& type);
    // Must run before FirstInitialize, which already asks the manager for the length limit.
    void Construct(Engine::Ref<GiftCodeGuiManager> guiManager) { m_GuiManager = std::move(guiManager); }

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void UpdatePlaceholder();
    void OnSelect();
    void OnDeselect();
    void OnValueChanged(const std::string& text);
    void OnSubmit();
    void OnClose();

    Engine::Ref<Engine::InputField> m_InputField;
    Engine::Ref<Engine::Text> m_PlaceholderText;
    Engine::Ref<Engine::Button> m_SubmitButton;
    Engine::Ref<Engine::Text> m_StatusText;
    // May be absent: Refresh tests it before use, as UpdatePlaceholder does with the placeholder
    // text.
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<GiftCodeGuiManager> m_GuiManager;
    // True between OnSelect and OnDeselect; keeps the placeholder hidden while the field is still
    // empty.
    bool m_IsFocused = false;
};

}  // namespace Kelvo
