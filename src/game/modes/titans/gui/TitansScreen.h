/*
 * Declares the screen that lists the titans and leads on to the fight, the rewards and the
 * explanation. The overrides are private, so the GUI framework drives it through the base class,
 * and outside code needs only Describe and Construct. Services and menu references arrive in
 * Construct, while the widgets are bound by name in Describe. The records are rented from a pool
 * and call back into Submit, Fight and Claim.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/badges/BackButtonBadge.h"
#include "game/modes/titans/gui/TitanGuiNotification.h"
#include "game/modes/titans/gui/TitanGuiRecord.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AllianceScreen;
class DialogCache;
class FindCurrencyDialog;
class GameModesUnlockManager;
class GuiNotificationManager;
class RewardDialog;
class RewardManagerGui;
class ScreenCache;
class TitanRewardDialog;
class TitanScreen;
class TitansInfoDialog;
class Wallet;
namespace Alliances {
class TitanData;
class TitansManager;
}  // namespace Alliances

/// The alliance's titans, one record per rarity: the hub of the titans, where intel is handed in, a titan that is
/// out is fought and what a finished titan left is claimed. Opened from the alliance screen, and back to it.
class TitansScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<TitansScreen>& type);
    // The services are all optional, and the code copes with missing ones by skipping the matching
    // feature. The last three may be left out of the call altogether.
    void Construct(Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<Wallet>> wallet, Engine::Optional<Engine::Ref<ScreenCache>> screenCache,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<RewardManagerGui>> rewardManager = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Going back does the same as the close button, so both lead to the alliance screen.
    void OnBack() override { OnCloseClicked(); }
    void ShowRecords();
    // Needs a titans manager; it is reached through that manager's own event.
    void UpdateRecords();
    TitanGuiRecord::Actions RecordActions();
    // The index counts into m_Titans. The returned object belongs to the pool and must come back
    // through FreeItem.
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    // Empties the grid but leaves m_Titans as it is.
    void FreeRecords();
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnCloseClicked();
    void OnInfoClicked();
    void Submit(const Engine::Ref<Alliances::TitanData>& titan);
    void Fight(const Engine::Ref<Alliances::TitanData>& titan);
    void Claim(const Engine::Ref<Alliances::TitanData>& titan);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    // Holds the visible rows only through the callbacks it was given, so it must be emptied before
    // the screen goes away.
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    // Shown only when the titan list is empty.
    Engine::Ref<Engine::GameObject> m_Empty;
    Engine::Ref<Engine::GameObject> m_NewsBadge;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    // Tied to the titan notification type at construction; the badge object and manager follow in
    // ConnectEvents.
    BackButtonBadge m_BackBadge{typeid(TitanGuiNotification)};
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<RewardManagerGui> m_RewardManager;

    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    // These are references to menu entries, not the screens themselves: Value() is asked at each
    // use and may give null.
    Engine::Ref<Tarnwick::Core::GUIReference<AllianceScreen>> m_AllianceScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanScreen>> m_TitanScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TitansInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<TitanRewardDialog>> m_TitanRewardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
    /// The titans shown, one a record; the titans data owns them.
    std::vector<Engine::Ref<Alliances::TitanData>> m_Titans;
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    // True while the button handlers are attached, which prevents adding or removing them twice.
    bool m_Connected = false;
};

}  // namespace Kelvo
