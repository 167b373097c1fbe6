#pragma once
#include <vector>
#include "engine/inject/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include "engine/tasks/Task.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIMenu;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace RegularEvents {
class EventsData;
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

class DialogCache;
class EventDialog;
class GuiNotification;
class GuiNotificationManager;
class RegularEventGuiRecord;
class TutorialManager;

class CampaignGameModeButton;
class ConfirmDialog;
class GameModeButton;
class HolidayArenaGameModeButton;
class LockAbleGameModeButton;
class LockedGuiManager;
class SocialLinksGui;

/// The menu's hub: a scrolling list of rows with one button per game mode, up to three featured live events and the
/// social links. Closing a mode's screen comes back here scrolled to that mode's row; the back key asks whether to
/// quit.
class GameModesScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<GameModesScreen>& type) {
        type.Name("Kelvo::GameModesScreen")
            .Base<Tarnwick::Core::GUIScreen>()
            .Field("m_ScrollRect", &GameModesScreen::m_ScrollRect)
            .Field("m_ViewContent", &GameModesScreen::m_ViewContent)
            .Field("m_ScrollContent", &GameModesScreen::m_ScrollContent)
            .Field("m_OptionalRow0A", &GameModesScreen::m_OptionalRow0A)
            .Field("m_OptionalRow0B", &GameModesScreen::m_OptionalRow0B)
            .Field("m_PermanentRow1", &GameModesScreen::m_PermanentRow1)
            .Field("m_CampaignGameModeButton", &GameModesScreen::m_CampaignGameModeButton)
            .Field("campaignButtonRectTransform", &GameModesScreen::campaignButtonRectTransform)
            .Field("m_RaidsGameModeButton", &GameModesScreen::m_RaidsGameModeButton)
            .Field("m_OptionalRow1", &GameModesScreen::m_OptionalRow1)
            .Field("m_PermanentRow2", &GameModesScreen::m_PermanentRow2)
            .Field("m_DarkZoneGameModeButton", &GameModesScreen::m_DarkZoneGameModeButton)
            .Field("m_ArenaGameModeButton", &GameModesScreen::m_ArenaGameModeButton)
            .Field("m_OptionalRow2", &GameModesScreen::m_OptionalRow2)
            .Field("m_PermanentRow3", &GameModesScreen::m_PermanentRow3)
            .Field("m_DailyOpsGameModeButton", &GameModesScreen::m_DailyOpsGameModeButton)
            .Field("m_EventsGameModeButton", &GameModesScreen::m_EventsGameModeButton)
            .Field("m_PermanentRow4", &GameModesScreen::m_PermanentRow4)
            .Field("m_MultiplayerGameModeButton", &GameModesScreen::m_MultiplayerGameModeButton)
            .Field("m_PermanentRow5", &GameModesScreen::m_PermanentRow5)
            .Field("m_FeatureRow", &GameModesScreen::m_FeatureRow)
            .Field("m_SocialLinksGui", &GameModesScreen::m_SocialLinksGui);
    }
    /// The space above the list.
    static constexpr float kTopSpace = 122;
    static constexpr float kBottomSpace = 26;

    /// At most this many featured events, besides the secondary one.
    static constexpr size_t kFeaturedEventCount = 2;

    void Construct(Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<RegularEvents::EventsManager>> eventsManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager = {},
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// Shows the hub scrolled so that the row of a mode is centred as far as the list allows.
    void ShowScreenScrolledTo(GameModesGui::GameMode gameMode);
    /// The row's offset from the top of the list, to its middle; 0 for modes without a row.
    float OffsetOf(GameModesGui::GameMode gameMode) const;
    /// Where the list's content goes for an offset: the offset centred in the view, kept inside the content.
    static float ScrollPosition(float offset, float contentHeight, float viewportHeight);

    Engine::Ref<Engine::RectTransform> campaignButtonRectTransform;

    const Engine::Ref<RegularEvents::RegularEvent>& featuredSecondaryEvent() const { return m_FeaturedSecondaryEvent; }
    const std::vector<Engine::Ref<RegularEvents::RegularEvent>>& featuredEvents() const { return m_FeaturedEvents; }

protected:
    void Show() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void Update() override;
    /// The holiday arena's banner in its row; none in a layout without it.
    Engine::Ref<HolidayArenaGameModeButton> holidayArenaButton() const;

private:
    std::vector<GameModeButton*> buttons() const;
    void LayOutRows();
    void ChooseFeaturedEvents();
    void LayOutFeaturedRecords();
    Engine::Ref<RegularEventGuiRecord> RentRecord(const Engine::Ref<Engine::RectTransform>& row);
    void ReturnRecord(Engine::Ref<RegularEventGuiRecord>& record);
    void ReturnAllRecords();
    void OnFeaturedEventClicked(const Engine::Ref<RegularEvents::RegularEvent>& event);
    void OnEventsCreated();
    void OnNotificationUpdated(Engine::Ref<GuiNotification> notification);
    bool anyFeaturedEventEnded() const;
    Engine::Task<> LayOutRecordsWhenDialogsIdle();
    bool featureRowShown() const;
    Engine::Task<> ScrollAfterAFrame(GameModesGui::GameMode gameMode);

    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Engine::RectTransform> m_ViewContent;
    Engine::Ref<Engine::RectTransform> m_ScrollContent;
    Engine::Ref<Engine::RectTransform> m_OptionalRow0A;
    Engine::Ref<Engine::RectTransform> m_OptionalRow0B;
    Engine::Ref<Engine::RectTransform> m_PermanentRow1;
    Engine::Ref<CampaignGameModeButton> m_CampaignGameModeButton;
    Engine::Ref<LockAbleGameModeButton> m_RaidsGameModeButton;
    Engine::Ref<Engine::RectTransform> m_OptionalRow1;
    Engine::Ref<Engine::RectTransform> m_PermanentRow2;
    Engine::Ref<LockAbleGameModeButton> m_DarkZoneGameModeButton;
    Engine::Ref<LockAbleGameModeButton> m_ArenaGameModeButton;
    Engine::Ref<Engine::RectTransform> m_OptionalRow2;
    Engine::Ref<Engine::RectTransform> m_PermanentRow3;
    Engine::Ref<LockAbleGameModeButton> m_DailyOpsGameModeButton;
    Engine::Ref<LockAbleGameModeButton> m_EventsGameModeButton;
    Engine::Ref<Engine::RectTransform> m_PermanentRow4;
    Engine::Ref<LockAbleGameModeButton> m_MultiplayerGameModeButton;
    Engine::Ref<Engine::RectTransform> m_PermanentRow5;
    /// The feature carousel's row, at the head of the list; placed while the carousel has cards.
    Engine::Ref<Engine::RectTransform> m_FeatureRow;
    Engine::Ref<SocialLinksGui> m_SocialLinksGui;

    Engine::Ref<LockedGuiManager> m_LockedGuiManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<ConfirmDialog> m_ConfirmDialog;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<EventDialog>> m_EventDialog;

    Engine::Ref<RegularEvents::RegularEvent> m_FeaturedSecondaryEvent;
    std::vector<Engine::Ref<RegularEvents::RegularEvent>> m_FeaturedEvents;
    Engine::Ref<RegularEventGuiRecord> m_SecondaryEventGuiRecords;
    std::vector<Engine::Ref<RegularEventGuiRecord>> m_EventGuiRecords;
    /// The events data whose builds re-initialise the screen while it shows.
    Engine::Ref<RegularEvents::EventsData> m_ConnectedEventsData;
    bool m_HolidayArenaShown = false;
    bool m_FeatureRowShown = false;
};

}  // namespace Kelvo
