/*
 * Turns the rows of the commentaries table into armed stories and puts a story on the battle
 * overlay when its trigger fires. ReadConfig must have found the table before LoadCommentaries can
 * arm anything. From there a trigger's event leads to ShowStory, which asks MayShow, has
 * BuildLines prepare the lines and their speakers, and waits for the overlay to close. The two
 * last-shown times are written after that wait, and MayShow reads them to hold back later generic
 * stories.
 */
#include "game/mission/commentaries/CommentariesGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/mission/commentaries/CommentaryStory.h"
#include "game/mission/commentaries/StoryTrigger.h"
#include "game/mission/hud/stories/BattleStoryOverlay.h"
#include "game/mission/hud/stories/StoryData.h"
#include "game/mission/runtime/Map.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/tables/enemies/CommentariesConfig.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(CommentariesGameManager);

namespace {

/// The heroes who speak a wingman's line when the mission has no such wingman.
constexpr const char* kFallbackSpeakers[] = {"Nolan", "Feng", "Gray"};

}  // namespace

void CommentariesGameManager::Describe(Engine::Type<CommentariesGameManager>& type) {
    type.Name("Kelvo::CommentariesGameManager").Base<Tarnwick::Core::GameManager>();
}

void CommentariesGameManager::Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configs,
                                        Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<HeroManager> heroManager,
                                        Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                        Engine::Optional<Engine::Ref<BattleStoryOverlay>> battleStoryOverlay) {
    m_Configs = std::move(configs);
    // Held weakly, so Speaker has to lock it each time and treats a manager that is gone as having
    // no mission.
    m_GameManager = gameManager;
    m_HeroManager = std::move(heroManager);
    m_Localization = std::move(localization);
    // The overlay is optional: without one MayShow refuses every story, while the triggers are
    // still armed.
    m_BattleStoryOverlay = std::move(battleStoryOverlay.value);
}

// Reads the table at once and again after each data load the server reports. A reload only
// replaces the table: stories already armed keep what they read from their rows until the next
// LoadCommentaries.
Engine::Task<> CommentariesGameManager::InitAsync() {
    ReadConfig();
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, &CommentariesGameManager::OnDataLoaded));
    return GameManager::InitAsync();
}

void CommentariesGameManager::ReadConfig() {
    if (m_Configs) m_CommentaryConfigs = m_Configs->GetConfig<CommentariesConfig>("CommentariesConfig");
}

void CommentariesGameManager::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { ReadConfig(); }

void CommentariesGameManager::LoadCommentaries(const Engine::Ref<Map>& map) {
    // Disarming first keeps a second call from arming each row twice. It also means that a call
    // with no table or no map leaves nothing armed.
    UnloadCommentaries();
    if (!m_CommentaryConfigs || !map || !map->diContainer()) return;
    for (const auto& row : m_CommentaryConfigs->rows) {
        if (!row) continue;
        auto story = Engine::New<CommentaryStory>(*map->diContainer(), *row);
        // Create gives no trigger both for an unknown id and for parameters it can't read. Only
        // this row is dropped, the rest still load.
        if (!story->trigger()) {
            Engine::Log::Error("Invalid trigger \"{}\" for {}", row->triggerId(), row->id());
            continue;
        }
        story->trigger()->Initialize();
        // The story owns its trigger and the trigger owns this handler, so a strong reference here
        // would form a cycle that keeps all three alive.
        Engine::Weak<CommentaryStory> shown = story;
        story->trigger()->Triggered.Add(this, [this, shown] {
            if (auto fired = shown.Lock()) ShowStory(fired).Forget();
        });
        m_Commentaries.push_back(story);
    }
}

// Disposes each trigger before dropping the list, because a ShowStory still waiting holds its own
// reference to a story, and clearing the list alone would leave that story's trigger listening.
void CommentariesGameManager::UnloadCommentaries() {
    for (const auto& story : m_Commentaries)
        if (story->trigger()) story->trigger()->Dispose();
    m_Commentaries.clear();
}

// A busy or visible overlay turns away specific stories too. Beyond that only generic ones are
// limited, and both gaps must have passed: if a specific story closed at 100 s and a generic one
// at 96 s, a generic story is refused at 102 s (2 < 3) and allowed at 103 s (3 and 7). Both times
// start at 0, so no generic story shows before the clock reaches 5 s.
bool CommentariesGameManager::MayShow(const CommentaryStory& story) const {
    if (!m_BattleStoryOverlay || m_BattleStoryOverlay->isBusy() || m_BattleStoryOverlay->isOverlayShown()) return false;
    if (!story.isGeneric()) return true;
    const float now = Engine::Time::floatTime();
    return now - m_LastNonGenericShowTime >= kGenericAfterSpecificSeconds &&
           now - m_LastGenericShowTime >= kGenericAfterGenericSeconds;
}

Engine::Task<> CommentariesGameManager::ShowStory(Engine::Ref<CommentaryStory> story) {
    // Reset comes before the check so that a refused story doesn't stay marked as triggered. A
    // refused story isn't queued: it shows only if its trigger fires again.
    story->trigger()->Reset();
    if (!MayShow(*story)) co_return;
    Engine::Ref<BattleStoryOverlay> overlay = m_BattleStoryOverlay;
    overlay->ShowOverlay(BuildLines(*story));
    // Both states must have ended before the time is stored, so the gaps in MayShow count from the
    // overlay's closing, not from its opening.
    co_await Engine::Wait::While([overlay] { return overlay->isBusy(); });
    co_await Engine::Wait::While([overlay] { return overlay->isOverlayShown(); });
    (story->isGeneric() ? m_LastGenericShowTime : m_LastNonGenericShowTime) = Engine::Time::floatTime();
}

std::vector<Engine::Ref<StoryData>> CommentariesGameManager::BuildLines(const CommentaryStory& story) const {
    std::vector<Engine::Ref<StoryData>> lines;
    float delay = 0;
    for (const StoryComment& comment : story.comments()) {
        // Table delays are relative to the line before, the overlay's are from the start: 1, 2 and
        // 0.5 become 1, 3 and 3.5.
        delay += comment.delay;
        lines.push_back(Engine::New<StoryData>(Speaker(comment.commenter),
                                               m_Localization ? m_Localization->Localize(comment.text) : comment.text,
                                               comment.position, delay));
    }
    return lines;
}

// Finds the hero for a line, or null for an NPC, for a leader without a mission and for a wingman
// nobody can replace.
Engine::Ref<Hero> CommentariesGameManager::Speaker(StoryComment::Commenter who) const {
    using Commenter = StoryComment::Commenter;
    if (who == Commenter::Npc) return {};
    auto gameManager = m_GameManager.Lock();
    const Engine::Ref<IMission> mission = gameManager ? gameManager->mission() : nullptr;
    const Engine::Ref<Hero> leader = mission ? mission->leader() : nullptr;
    if (who == Commenter::Leader) return leader;
    if (mission)
        if (auto wingman = who == Commenter::Wingman1 ? mission->wingMan1() : mission->wingMan2()) return wingman;
    // A missing wingman's line goes to the roster's own speakers, the leader left out; with too few of them the
    // line is shown without a speaker.
    std::vector<Engine::Ref<Hero>> fallback;
    if (m_HeroManager)
        for (const auto& hero : m_HeroManager->visibleHeroes())
            if (hero && hero != leader &&
                std::ranges::find(kFallbackSpeakers, hero->heroId()) != std::end(kFallbackSpeakers))
                fallback.push_back(hero);
    // The order is that of the visible heroes, not of kFallbackSpeakers. With Feng, Nolan and Gray
    // visible and Nolan leading, the first wingman's line goes to Feng and the second's to Gray;
    // with Feng alone, the second has no speaker.
    const size_t index = who == Commenter::Wingman1 ? 0 : 1;
    return index < fallback.size() ? fallback[index] : nullptr;
}

}  // namespace Kelvo
