#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/commentaries/StoryComment.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BattleStoryOverlay;
class CommentariesConfig;
class CommentaryStory;
class Hero;
class HeroManager;
class KelvoGameManager;
class Map;
class StoryData;

/// The heroes' remarks during a mission: one story per row of the commentaries table, armed when the mission
/// starts and shown by the battle story overlay when its trigger fires. A generic remark gives way to a specific
/// one shown less than 3 s before, and to another generic one shown less than 5 s before.
class CommentariesGameManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CommentariesGameManager>& type);
    static constexpr float kGenericAfterSpecificSeconds = 3;
    static constexpr float kGenericAfterGenericSeconds = 5;

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configs, Engine::Ref<KelvoGameManager> gameManager,
                   Engine::Ref<HeroManager> heroManager, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Optional<Engine::Ref<BattleStoryOverlay>> battleStoryOverlay);
    Engine::Task<> InitAsync() override;

    /// Arms a story for each row, before the mission's start is published.
    void LoadCommentaries(const Engine::Ref<Map>& map);
    /// Disarms every story.
    void UnloadCommentaries();
    const std::vector<Engine::Ref<CommentaryStory>>& commentaries() const { return m_Commentaries; }
    /// The lines of a story as the overlay shows them, their delays summed from the story's start.
    std::vector<Engine::Ref<StoryData>> BuildLines(const CommentaryStory& story) const;

private:
    // The stories of a mission left unfinished wait on its route: they end with the manager.
    void OnDestroy() override { UnloadCommentaries(); }
    void ReadConfig();
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& loaded);
    Engine::Task<> ShowStory(Engine::Ref<CommentaryStory> story);
    bool MayShow(const CommentaryStory& story) const;
    Engine::Ref<Hero> Speaker(StoryComment::Commenter commenter) const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configs;
    Engine::Ref<CommentariesConfig> m_CommentaryConfigs;
    Engine::Weak<KelvoGameManager> m_GameManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<BattleStoryOverlay> m_BattleStoryOverlay;
    std::vector<Engine::Ref<CommentaryStory>> m_Commentaries;
    float m_LastNonGenericShowTime = 0;
    float m_LastGenericShowTime = 0;
};

}  // namespace Kelvo
