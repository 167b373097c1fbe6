#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/profile/name/NameVerdict.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
class ServerError;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ConfirmDialog;
class DialogCache;
class FindCurrencyDialog;
class PlayerDetailManager;
class Wallet;

/// Where the player changes the name other players see: judged while typed, free the first time and paid in
/// premium currency after; the server decides, and a name another player holds reads so.
class ChangeNameDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ChangeNameDialog>& type);
    /// Asks a player who never chose a name for one, with the hint why, where a screen shows players by name.
    static void AskForFirstName(const Engine::Ref<Tarnwick::Core::GUIReference<ChangeNameDialog>>& reference);
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;

private:
    void ShowPrice();
    void ShowCounter();
    void ShowPlaceholder();
    std::string VerdictText() const;
    void Judge();
    void RefreshLook();
    void OnValueChanged(const std::string& text);
    void OnSelect();
    void OnDeselect();
    void OnChangeClicked();
    void OnClose();
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    Engine::Task<> Send(std::string name);

    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Engine::GameObject> m_HintText;
    Engine::Ref<Engine::InputField> m_InputField;
    Engine::Ref<Engine::Text> m_PlaceholderText;
    Engine::Ref<Engine::Text> m_NewNameInfoText;
    Engine::Ref<Engine::Text> m_CharCountInfoText;
    Engine::Ref<Engine::Button> m_ChangeButton;
    Engine::Ref<Engine::GameObject> m_PriceSection;
    Engine::Ref<Engine::Text> m_HardCurrencyValue;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;

    NameVerdict m_Verdict;
    std::string m_RequestedNickname;
    bool m_NameTaken = false;
    bool m_Success = false;
    bool m_Waiting = false;
    bool m_Focused = false;
};

}  // namespace Kelvo
