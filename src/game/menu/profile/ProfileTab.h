#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
template <class T>
class GUIReference;
class GUIMenu;
class IGDPRModule;
}  // namespace Tarnwick::Core

namespace Kelvo::HelpShift {
class HelpShiftManager;
}
namespace Kelvo::Alliances {
class AllianceManager;
}
namespace Kelvo::Achievements {
class AchievementsManager;
}

namespace Kelvo {

class AccountsDialog;
class AllianceInProfileRecord;
class AllianceSearchScreen;
class ChangeNameDialog;
class ChangePortraitDialog;
class DialogCache;
class GameModeLockedDialog;
class GameModesUnlockManager;
class LockedGuiManager;
class PlayerDetailManager;
class PlayerManager;
class PlayerXpDialog;
class ServiceConnectGuiManager;
class SocialLinksGui;
class VipInfoDialog;
class VipManager;

/// The profile page of the player's own profile: the portrait and the name, each with the dialog that changes it,
/// the player level with its experience (which opens what the level is), the VIP level with its points (which opens
/// what each level gives), the platform achievements with how many are completed, the accounts and the support desk
/// (whose button opens it by itself) with the count of its unread answers. Below them the player's alliance, which
/// opens its screen, or the way to find one, and the row of the game's pages on the social networks.
class ProfileTab : public Tarnwick::Core::GUIDialogTab {
public:
    static void Describe(Engine::Type<ProfileTab>& type);
    void Construct(Engine::Ref<PlayerDetailManager> playerDetailManager, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager, Engine::Ref<DialogCache> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog = {},
                   Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager = {},
                   Engine::Optional<Engine::Ref<Achievements::AchievementsManager>> achievementsManager = {},
                   Engine::Optional<Engine::Ref<ServiceConnectGuiManager>> serviceConnectGuiManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager = {},
                   Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager = {});

    /// The width of one stripe over a full bar, and what the bar's ends keep free.
    static constexpr float kStripeWidth = 41.f;
    static constexpr float kBarEnds = 16.f;
    /// The space between the VIP points' icon and their text.
    static constexpr float kVipIconGap = 15.f;
    /// Where stripe `index` stands on a bar of `width`, or none when the bar holds fewer stripes.
    static std::vector<float> StripePositions(float width);
    /// The achievements entry's text: with the completed and total counts once the platform's progress is
    /// loaded, plain while signed in, greyed otherwise.
    static std::string AchievementsText(const std::string& title, bool loaded, bool signedIn, int32_t completed,
                                        int32_t total);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPortrait();
    void ShowName();
    void ShowPlayerLevel();
    void ShowStripes(bool shown);
    Engine::Task<> ShowStripesWhenLaidOut();
    void ShowVip();
    void CentreVipPoints();
    void OnVipLevelChanged(int, int) { ShowVip(); }
    /// Shows the dialog a reference names, once it is there.
    template <class Dialog>
    void Show(const Engine::Ref<Tarnwick::Core::GUIReference<Dialog>>& reference);
    void OnChangeAvatar();
    void OnChangeName();
    void OnVip();
    void OnPlayerLevel();
    void OnAccounts();
    void ShowSupportBadge();
    void ShowAchievements();
    void OnAchievements();
    Engine::Task<> ConnectGamesService(std::string providerId);
    void ShowAlliance();
    void ShowSocialLinks();
    void OnSearchAlliances();
    Engine::Task<> ShowAllianceSearch();

    Engine::Ref<Engine::Button> m_ChangeAvatarButton;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<Engine::Text> m_PlayerNameText;
    Engine::Ref<Engine::Button> m_ChangeNameButton;
    Engine::Ref<Engine::Text> m_PlayerLevelHeader;
    Engine::Ref<Engine::Text> m_PlayerLevelNumberText;
    Engine::Ref<Engine::RectTransform> m_PlayerLevelProgressRectTransform;
    Engine::Ref<Engine::Slider> m_PlayerLevelProgress;
    std::vector<Engine::Ref<Engine::RectTransform>> m_PlayerLevelMaxStripes;
    Engine::Ref<Engine::Text> m_PlayerLevelProgressText;
    Engine::Ref<Engine::Button> m_PlayerLevelButton;
    Engine::Ref<Engine::Button> m_VipButton;
    Engine::Ref<Engine::Text> m_VipLevelHeader;
    Engine::Ref<Engine::Text> m_VipLevelText;
    Engine::Ref<Engine::Slider> m_VipBar;
    Engine::Ref<Engine::GameObject> m_VipIcon;
    Engine::Ref<Engine::Text> m_VipProgressText;
    Engine::Ref<Engine::Button> m_AchievementsButton;
    Engine::Ref<Engine::GameObject> m_AchievementsPart;
    Engine::Ref<Engine::Text> m_AchievementsText;
    Engine::Ref<Engine::GameObject> m_GooglePlayIcon;
    Engine::Ref<Engine::GameObject> m_GameCenterIcon;
    Engine::Ref<Engine::GameObject> m_NotInAlliance;
    Engine::Ref<Engine::Button> m_SearchAlliancesButton;
    Engine::Ref<AllianceInProfileRecord> m_InAlliance;
    Engine::Ref<SocialLinksGui> m_SocialLinksGui;
    Engine::Ref<Engine::Button> m_AccountsButton;
    Engine::Ref<Engine::GameObject> m_SupportNotification;

    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<AccountsDialog> m_AccountsDialog;
    Engine::Ref<HelpShift::HelpShiftManager> m_HelpShiftManager;
    Engine::Ref<Achievements::AchievementsManager> m_AchievementsManager;
    Engine::Ref<ServiceConnectGuiManager> m_ServiceConnectGuiManager;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<LockedGuiManager> m_LockedGuiManager;
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceSearchScreen>> m_AllianceSearchScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeLockedDialog>> m_GameModeLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ChangePortraitDialog>> m_ChangePortraitDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ChangeNameDialog>> m_ChangeNameDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<VipInfoDialog>> m_VipInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerXpDialog>> m_PlayerXpDialog;
};

}  // namespace Kelvo
