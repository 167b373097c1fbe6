#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/model/records/core/Enums.h"
#include "game/social/alliances/gui/activities/AllianceActivityWindows.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Engine

namespace Kelvo {

class AlliancePowerFightInfoDialog;
class AlliancePowerFightLeaderBoardsDialog;
class AlliancePowerFightMissedSubmissionsDialog;
class AlliancePowerFightRelevantHeroesDialog;
class AlliancePowerFightResultDialog;
class AlliancePowerFightRewardsDialog;
class AlliancePowerFightSubmissionRecord;
class GameRewardParsing;
class GuiNotificationManager;
class Hero;
class HeroSmallCardSimplified;
class AlliancePowerFightTopPositionRecord;
class WaitingGui;

namespace Alliances {
class AlliancePowerFightCache;
class AlliancePowerFightManager;
}  // namespace Alliances

/// The running power fight: its theme and the heroes that count for it, the time left, the top alliances of the
/// player's group, one record per day, and the submission of the points gathered today. Arriving, it shows the
/// last fight's result, the rules at the first visit or the days missed, whichever comes first.
class AlliancePowerFightScreen : public AllianceActivityScreen {
public:
    static void Describe(Engine::Type<AlliancePowerFightScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
                   Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader = {});

    /// How the week's theme dresses the screen: an element, else a faction, else nothing but white.
    struct ThemeLook {
        std::string name;
        Engine::Color color{1, 1, 1, 1};
        std::optional<Engine::AssetReference> texture;
        Engine::AssetReference particleMaterial;
        /// The faction's card background; none for an element's theme.
        std::string factionSprite;
    };
    static ThemeLook ThemeOf(ElementType element, Faction faction);

    /// The key of the day-reset line: what the member can do before the day ends.
    static const char* DayResetKey(bool submittedToday, bool lastDay, int32_t pool);
    /// The days' content position that brings `day` (from 1) to the middle of a view `viewWidth` wide, clamped to
    /// the ends; none when all `count` days fit in the view.
    static std::optional<float> DaysScrollX(int32_t day, int32_t count, float itemWidth, float viewWidth);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void DrawTopTimer(bool forced);
    void DrawBottomTimer(bool forced);
    void SetTheme();
    void ShowFactionPicture(const std::string& sprite);
    /// Both emitters share one copy of the theme's material; without one they are hidden.
    void ShowParticles(const Engine::AssetReference& material);
    void StartCarousel();
    void StepCarousel();
    void DrawTopAlliances(const std::string& id);
    void DrawDays();
    void ClearDays();
    void ScrollToToday();
    void OpenArrivalDialog();
    void Submit();
    void OnLoadingChanged(bool loading);
    /// The close button's dot: a badge of anything but the power fight is on.
    void ShowOtherBadges();

    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_PowerFightPart;
    Engine::Ref<WaitingGui> m_Waiting;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_RewardsButton;
    Engine::Ref<Engine::Button> m_LeaderboardButton;
    Engine::Ref<Engine::Button> m_HeroesButton;
    Engine::Ref<Engine::Button> m_SubmitButton;
    Engine::Ref<Engine::Text> m_EndsInText;
    Engine::Ref<Engine::Image> m_MiddleBackground;
    std::vector<Engine::Ref<Engine::Image>> m_Glows;
    Engine::Ref<Engine::Text> m_ThemeText;
    Engine::Ref<Engine::RawImage> m_ThemeTexture;
    Engine::Ref<Engine::Image> m_FactionPicture;
    Engine::Ref<Engine::UiParticles> m_LeftParticles;
    Engine::Ref<Engine::UiParticles> m_RightParticles;
    Engine::Ref<Engine::CanvasGroup> m_CarouselGroup;
    Engine::Ref<HeroSmallCardSimplified> m_HeroCard;
    Engine::Ref<Engine::Text> m_HeroName;
    Engine::Ref<Engine::GameObject> m_TopWaiting;
    Engine::Ref<Engine::GameObject> m_TopLeaderboards;
    std::vector<Engine::Ref<AlliancePowerFightTopPositionRecord>> m_TopRecords;
    Engine::Ref<Engine::RectTransform> m_DaysView;
    Engine::Ref<Engine::RectTransform> m_DayGrid;
    /// The width a day takes in the row, its gap included.
    float m_DayWidth = 136;
    Engine::Ref<Engine::GameObject> m_SubmitBadge;
    Engine::Ref<Engine::Image> m_SubmitIcon;
    Engine::Ref<Engine::Text> m_SubmitValue;
    Engine::Ref<Engine::Text> m_DayResetText;
    Engine::Ref<Engine::GameObject> m_OtherBadges;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_Manager;
    Engine::Ref<Alliances::AlliancePowerFightCache> m_Cache;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader::LoadedTexture> m_LoadedTheme =
        Engine::New<Tarnwick::Core::MenuTexturesLoader::LoadedTexture>();
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightRewardsDialog>> m_RewardsDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightLeaderBoardsDialog>> m_LeaderboardDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightResultDialog>> m_ResultDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightMissedSubmissionsDialog>> m_MissedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<AlliancePowerFightRelevantHeroesDialog>> m_HeroesDialog;
    std::vector<Engine::Ref<AlliancePowerFightSubmissionRecord>> m_Days;
    std::vector<Engine::Ref<Hero>> m_Heroes;
    Engine::Disposable m_LoadingSubscription;
    int32_t m_TopTime = -1;
    int32_t m_BottomTime = -1;
    int32_t m_CarouselIndex = -1;
    double m_NextCarouselChange = 0;
    bool m_WasLoading = false;
    /// The days are scrolled to today a frame after they were drawn, once the row has its size.
    bool m_ScrollPending = false;
};

}  // namespace Kelvo
