/*
 * Declares a dialog that follows one raid by polling. Its fields fall into three groups: widgets
 * and a sound named in Describe, services and dialog references set in Construct, and the raid
 * with the values last drawn for it. The update methods compare the raid with those values and
 * skip the drawing when nothing changed. Raid.h is included in full because a field has the nested
 * type Raid::State, which a forward declaration cannot provide.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/raids/Raid.h"

namespace Tarnwick::Core {
class GUIMenu;
class SoundEntryBase;
class SoundsManager;
class GUIPooledGrid;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DialogCache;
class FindCurrencyDialog;
class GameReward;
class NotificationManager;
class NotificationsEnableDialog;
class RaidHeroSlotGui;
class RaidManager;
class RaidResultDialog;
class Wallet;

/// One raid up close, where it is sent, rushed for hard currency, shortened by an ad, or completed: its heroes,
/// its time, its chance and its rewards. It shows the raid the raid manager names.
class RaidInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<RaidInfoDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<RaidManager>> raidManager, Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads);

    // Null until Initialize has found a raid, and null again if a later run finds none.
    const Engine::Ref<Raid>& raid() const { return m_Raid; }

private:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDestroy() override;
    void Update() override;

    // With `force` it draws even if the state equals the one drawn last.
    void UpdateState(bool force);
    void RedrawState();
    /// The time title and the time as the state shows it.
    void InitializeTime();
    void UpdateTime(bool forced);
    // Does nothing unless m_State is Running, even when forced.
    void UpdateRushPrice(bool forced);
    void OnStartClicked();
    void OnRushClicked();
    void OnRushWithAdClicked();
    void OnCompleteClicked();
    void OnCloseClicked();
    void ShowResult();
    // Takes the seconds by value, so after its wait it no longer needs the raid.
    Engine::Task<> DisplayNotificationReminder(int64_t remainingSeconds);

    Engine::Ref<Engine::GameObject> m_HardHeaderPart;
    Engine::Ref<Engine::Text> m_DialogTitle;
    Engine::Ref<Engine::Text> m_RaidTitle;
    std::vector<Engine::Ref<RaidHeroSlotGui>> m_Slots;
    Engine::Ref<Engine::GameObject> m_HeroesHint;
    Engine::Ref<Engine::Text> m_TimeTitle;
    Engine::Ref<Engine::Image> m_TimeIcon;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_RewardGrid;
    Engine::Ref<Engine::Text> m_ChanceText;
    Engine::Ref<Engine::Button> m_StartButton;
    Engine::Ref<Engine::Button> m_CompleteButton;
    Engine::Ref<Engine::Button> m_RushButton;
    Engine::Ref<Engine::Text> m_RushPriceText;
    Engine::Ref<Engine::Button> m_RushWithAdButton;
    Engine::Ref<Engine::Text> m_RushWithAdText;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_RushSound;

    Engine::Ref<RaidManager> m_RaidManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<NotificationManager> m_Notifications;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<AdvertisementManager> m_Ads;
    // These three are resolved with Value() at the moment of use. Test both the reference and what
    // it gives for null.
    Engine::Ref<Tarnwick::Core::GUIReference<FindCurrencyDialog>> m_FindCurrencyDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<RaidResultDialog>> m_ResultDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotificationsEnableDialog>> m_NotificationsDialog;

    Engine::Ref<Raid> m_Raid;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    // The state last drawn, which can lag behind the raid's own until the next update.
    Raid::State m_State = Raid::State::NotStarted;
    // The price last drawn, -1 before the first one.
    int32_t m_RushPrice = -1;
    // The last ShownUnits number drawn, kept so that the time text is rebuilt only when it
    // changes.
    int32_t m_ShownUnits = -1;
    // True while the button handlers are attached.
    bool m_Connected = false;
};

}  // namespace Kelvo
