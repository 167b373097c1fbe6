#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class AlliancePlayersCache;
class IAlliancePlayer;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceLeaveConfirmDialog;
class AllianceMemberManageDialog;
class AllianceScreen;
class AllianceSearchScreen;
class AllianceSettingsGuiRecord;
class DialogCache;
class GameModesScreen;

/// The player's own alliance in full: its head (emblem, flag, name, level, members), its power, and every member,
/// the strongest first, each opening the member's card, followed by a free place for every room still open. The
/// leave button leaves it once confirmed. It is opened from the alliance screen and returns there.
class AllianceDetailScreen : public Tarnwick::Core::GUIScreen {
public:
    using Members = std::vector<Engine::Ref<Alliances::IAlliancePlayer>>;

    static void Describe(Engine::Type<AllianceDetailScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// The members in the cache's order, then a free place (none) for each room left up to the limit.
    static Members WithFreePlaces(Members members, int32_t maxMembers);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadMembers();
    void UpdateShownRecords();
    void ShowAlliance();
    void OnInviteClicked() {}
    void OnLeaveClicked();
    void OnConfirmLeaveClicked(bool confirmed);
    void OnCloseClicked();
    void CheckPlayer(Engine::Ref<Alliances::IAlliancePlayer> player);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    std::string ownAllianceId() const;

    Engine::Ref<AllianceSettingsGuiRecord> m_AllianceRecord;
    Engine::Ref<Engine::Text> m_AllianceHeroPower;
    Engine::Ref<Engine::Button> m_InviteButton;
    Engine::Ref<Engine::Button> m_LeaveButton;
    Engine::Ref<Engine::GameObject> m_Loading;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_MenuNotification;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AlliancePlayersCache> m_PlayersCache;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_SearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceMemberManageDialog>> m_MemberDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceLeaveConfirmDialog>> m_LeaveDialog;
    std::optional<Members> m_Members;
    bool m_Connected = false;
};

}  // namespace Kelvo
