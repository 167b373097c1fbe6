#pragma once
#include <functional>
#include <string>

#include "game/social/alliances/dialogs/AllianceIconDialog.h"

namespace Engine {
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class AlliancePlayersCache;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class DialogCache;
class GameModesScreen;

/// An alliance notice whose text is worded at every show: the family of the joined, application-sent and error
/// notices.
class AllianceNoticeDialog : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceNoticeDialog>& type);

protected:
    void Initialize() override;
    /// The text shown; empty keeps the layout's.
    virtual std::string Description() const { return {}; }

    Engine::Ref<Engine::Text> m_Description;
};

/// The player is in the alliance just joined.
class AllianceJoinedDialog final : public AllianceNoticeDialog {
public:
    static void Describe(Engine::Type<AllianceJoinedDialog>& type);
    void Construct(Engine::Ref<Alliances::AllianceManager> alliances) { m_Alliances = std::move(alliances); }

private:
    std::string Description() const override;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
};

/// The application to the alliance named in the dialog cache is on its way, and how long it stands.
class AllianceRequestSendDialog final : public AllianceNoticeDialog {
public:
    static void Describe(Engine::Type<AllianceRequestSendDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Alliances::AllianceManager> alliances) {
        m_DialogCache = std::move(dialogCache);
        m_Alliances = std::move(alliances);
    }

private:
    std::string Description() const override;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
};

/// What went wrong, in texts the caller translated.
class AllianceErrorDialog final : public AllianceNoticeDialog {
public:
    static void Describe(Engine::Type<AllianceErrorDialog>& type);
    void ShowDialog(std::string title, std::string text);

private:
    void Initialize() override;
    std::string Description() const override { return m_Text; }

    Engine::Ref<Engine::Text> m_Title;
    std::string m_TitleText;
    std::string m_Text;
};

/// The player was removed from the alliance; closing it returns to the game modes.
class KickedOutOfAllianceDialog final : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<KickedOutOfAllianceDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void OnBack() override { OnClose(); }

private:
    void OnClose();
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
};

/// Whether the player wants to leave: a leader alone is told that the alliance ends with the leave, a leader with
/// members that the lead passes on; the answer goes to the caller.
class AllianceLeaveConfirmDialog final : public AllianceIconDialog {
public:
    static void Describe(Engine::Type<AllianceLeaveConfirmDialog>& type);
    void Construct(Engine::Ref<Alliances::AllianceManager> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members);

    void ShowDialog(std::function<void(bool)> confirmAction);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { Answer(false); }
    void OnDestroy() override;

private:
    void Answer(bool leave);

    Engine::Ref<Engine::GameObject> m_MemberPart;
    Engine::Ref<Engine::Text> m_MemberText;
    Engine::Ref<Engine::GameObject> m_LeaderPart;
    Engine::Ref<Engine::Button> m_LeaveButton;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    std::function<void(bool)> m_ConfirmAction;
};

}  // namespace Kelvo
