#pragma once
#include <vector>

#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
class ServerError;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
class AlliancePlayersCache;
class IAlliancePlayer;
enum class AllianceRank;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class AllianceInsufficientRightsDialog;
class AllianceOKConfirmDialog;
class AllianceTooManyDeputiesDialog;
class AllianceTooManyOfficersDialog;
class DialogCache;
class HeroSelectRecord;

/// The card of one member of the player's alliance: VIP level, portrait, level, name, strongest heroes and power,
/// and what the player's rank allows on the member's: promote, demote and kick. Promoting a deputy hands over the
/// lead, after the typed confirmation. The member is the one left in the dialog cache.
class AllianceMemberManageDialog : public Tarnwick::Core::GUIDialog {
public:
    static constexpr const char* kHandOverIcon = "kelvo-menu-alliance-passing-leadership-big-icon";
    static constexpr size_t kHeroCards = 3;

    static void Describe(Engine::Type<AllianceMemberManageDialog>& type);
    void Construct(Engine::Ref<DialogCache> dialogCache, Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// What a viewer of rank `own` is offered on a member of rank `target`.
    struct Actions {
        bool promote = false;
        bool demote = false;
        bool kick = false;
    };
    static Actions ActionsFor(Alliances::AllianceRank own, Alliances::AllianceRank target, bool isSelf);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void OnBack() override { OnClose(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetHeroCards(size_t count);
    void ShowHeroes();
    void ShowButtons();
    void OnPromote();
    void OnDemote();
    void OnKick();
    void OnClose();
    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void ShowRankLabel(Engine::Text& label, int rank) const;
    template <class T>
    void ShowOther(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference);

    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_PlayerAvatar;
    Engine::Ref<Engine::Text> m_PlayerLevel;
    Engine::Ref<Engine::Text> m_PlayerName;
    Engine::Ref<Engine::RectTransform> m_HeroesParent;
    Engine::Ref<Engine::Text> m_TotalPower;
    Engine::Ref<Engine::GameObject> m_ButtonsPart;
    Engine::Ref<Engine::GameObject> m_PromotePart;
    Engine::Ref<Engine::Button> m_PromoteButton;
    Engine::Ref<Engine::Text> m_PromoteToText;
    Engine::Ref<Engine::GameObject> m_DemotePart;
    Engine::Ref<Engine::Button> m_DemoteButton;
    Engine::Ref<Engine::Text> m_DemoteToText;
    Engine::Ref<Engine::GameObject> m_KickPart;
    Engine::Ref<Engine::Button> m_KickButton;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Alliances::AlliancePlayersCache> m_Members;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceOKConfirmDialog>> m_ConfirmDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceInsufficientRightsDialog>> m_RightsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTooManyOfficersDialog>> m_OfficersDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceTooManyDeputiesDialog>> m_DeputiesDialog;
    Engine::Ref<Alliances::IAlliancePlayer> m_Member;
    std::vector<Engine::Ref<HeroSelectRecord>> m_HeroRecords;
};

}  // namespace Kelvo
