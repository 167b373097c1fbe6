#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo::Alliances {
class AllianceLevel;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class EventRewardCardsGui;
class GameReward;

/// One level in the alliance's level dialog: its number, the room it gives and its rewards, with the claim button
/// while the player may claim them, a completed mark once claimed, the next level highlighted, and the levels
/// passed with nothing to claim dimmed.
class AllianceLevelGuiRecord : public Engine::Component {
public:
    using Claim = std::function<void(Engine::Ref<Alliances::AllianceLevel>)>;
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    static void Describe(Engine::Type<AllianceLevelGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// How a row looks for a level of that number, with the player's claim on it, at the alliance's level.
    struct Look {
        bool claimable = false;
        bool completed = false;
        bool dimmed = false;
        bool next = false;
    };
    static Look LookOf(int32_t number, int32_t currentLevelNumber, bool claimed, bool hasRewards);

    /// What the level gives, a line each: the room for members, the store's slots and the titans it opens, in the
    /// claim colour while the level waits to be claimed.
    static std::string PerksText(const Alliances::AllianceLevel& level, bool claimLook,
                                 const Tarnwick::Core::LocalizationModule& localization);

    void Initialize(Engine::Ref<Alliances::AllianceLevel> level, int32_t currentLevelNumber, bool claimed,
                    Rewards rewards, Claim claim);
    void BeforeHide();

private:
    void OnDestroy() override;
    void OnClaim();

    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_NextBackground;
    /// The next level's label and the glow behind rewards waiting to be claimed.
    Engine::Ref<Engine::GameObject> m_NextRewardPart;
    Engine::Ref<Engine::GameObject> m_ClaimRewardPart;
    Engine::Ref<Engine::GameObject> m_CompletedPart;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<EventRewardCardsGui> m_RewardCards;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Alliances::AllianceLevel> m_Level;
    Rewards m_Rewards;
    Claim m_Claim;
    bool m_Connected = false;
};

}  // namespace Kelvo
