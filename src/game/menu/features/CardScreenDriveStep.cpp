/*
 * Adds a scenario step that fills the card screen with made-up rewards and opens it. The step
 * checks its words, finds the screen, the reward parsing and the GUI module in the loaded scenes,
 * and throws DriveFailure when one is missing.
 */
#include <charconv>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/features/CardScreen.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"

// The operator's step that opens the card screen, which no window of the game opens, with a count of rewards of the
// common kinds, as big cards or small ones:
//   cards show big|small COUNT
namespace Kelvo {

namespace {

using Engine::DriveFailure;

// The whole word must be a number from 0 up: "14" gives 14, while "", "5x", "-1" and a value too
// large for int throw.
int CardCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw DriveFailure("cards show: \"" + text + "\" is no count");
    return value;
}

// Kinds repeat after five and amounts grow by 50: index 0 is Soft with 50, index 4
// PlayerExperience with 250, index 5 Soft again with 300.
Engine::Ref<GameReward> SampleReward(const GameRewardParsing& parsing, int index) {
    constexpr RewardType kinds[] = {RewardType::Soft, RewardType::Hard, RewardType::Energy, RewardType::VipPoint,
                                    RewardType::PlayerExperience};
    auto record = Engine::New<DatabaseReward>();
    record->type = kinds[static_cast<size_t>(index) % std::size(kinds)];
    record->amount = 50 * (index + 1);
    return parsing.ConvertToGameReward(record);
}

void CardsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& size = step.Word(1).text;
    if (step.Word(0).text != "show" || (size != "big" && size != "small") || step.words.size() != 3)
        throw DriveFailure("cards takes show big|small COUNT");
    const auto screen = Engine::DriveSteps::FromLoadedScenes<CardScreen>();
    const auto parsing = Engine::DriveSteps::FromLoadedScenes<GameRewardParsing>();
    const auto gui = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!screen || !parsing || !gui) throw DriveFailure("cards show: the menu has no card screen");
    // The screen keeps its list between steps, so the old rewards go first.
    screen->rewards().clear();
    for (int i = 0; i < CardCount(step.Word(2).text); ++i) screen->rewards().push_back(SampleReward(*parsing, i));
    screen->showSmallCards = size == "small";
    gui->ShowScreen(screen);
    // Comes after the list is filled, because ShowCards reads the count only once.
    screen->ShowCards(screen->showSmallCards);
}

// Constructing this object at program start registers the step.
const Engine::DriveStepRegistration g_CardsStep{"cards", "cards show big|small COUNT", CardsStep};

}  // namespace

}  // namespace Kelvo
