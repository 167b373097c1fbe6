#include "game/start/gallery/WindowPage.h"

#include <algorithm>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/BootScene.h"
#include "engine/core/Log.h"
#include "engine/drive/DriveRunner.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/Scenario.h"

namespace Kelvo {

namespace {

// The first minutes of a new player, and what a returning one has gathered since: the heroes button open, cards,
// nanobots and catalysts, so that the hero windows have something to show (and a hero whose unlock tells a story),
// and the tutorial mission that lets the offline mode open. The offers that levels and spending fire wait beyond
// its reach, or each page's spending would bring their dialogs over the pages after it.
constexpr const char* kReturningPlayer = R"(
wait "Your privacy"
tap "Consent"
wait "ACCEPT"
tap "ACCEPT"
wait "Drag and hold your thumb to aim at the walkers." 30s
player veteran
server tutorial tutMission
sheet BottomButtonsConfig heroes value 0
server give player level 8
server give cards cards.Nolan 20
server give cards cards.Frost 10
server give cards cards.Juno 10
server give cards cards.IronCapsuleKinetic 6
server give cards cards.CatalystTier1Kinetic 30
server give cards cards.CatalystTier2Kinetic 4
server give heroes heroes.Nolan.slots.4 1
server give nanoBots nanoBots.nanobot2 4
sheet OfferConfig starterPack minTeamLevel 99
sheet OfferConfig starterPack2 minTeamLevel 99
sheet OfferConfig goldBucksOffer1_Tier1 minTeamLevel 99
sheet OfferConfig bucksPack1_Tier1 minTeamLevel 99
sheet OfferConfig goldOffer1_Tier1 minTeamLevel 99
)";

constexpr const char* kAtTheMenu = "wait GameModesScreen 30s\npass 1s\n";
constexpr const char* kAfterwards = "\n---\n";

std::optional<Engine::Scenario> Parsed(const std::string& name, const std::string& script) {
    std::string error;
    auto scenario = Engine::Scenario::Parse(script, error);
    if (!scenario) Engine::Log::Error("#Gallery# {}: {}", name, error);
    return scenario;
}

/// Plays a script on the running game; false, with an error line naming the page, when a step fails. The error
/// lines the script allows are allowed for the page too.
bool Play(Engine::DriveSession& session, const std::string& name, const std::string& script) {
    auto scenario = Parsed(name, script);
    if (!scenario) return false;
    for (const Engine::ScenarioStep& step : scenario->steps)
        if (step.verb == "allow") Engine::Gallery::Allow(step.Word(0).text);
    const Engine::DriveOutcome outcome = Engine::DriveRunner::Run(session, *scenario, name);
    if (!outcome.passed) Engine::Log::Error("#Gallery# {}: {}", name, outcome.failure);
    return outcome.passed;
}

/// Makes the returning player's account the first time a page asks; later pages find it in the data folder. It is
/// tried once: without it no window page can be drawn, and each would only fail the same way again.
bool ReturningPlayer(Engine::Application& app) {
    static bool tried = false, made = false;
    if (tried) return made;
    tried = true;
    Engine::BootScene::Load(app);
    {
        Engine::DriveSession session(app);
        made = Play(session, "returning-player", kReturningPlayer);
    }
    // The account takes effect at the next start, as on a phone.
    app.Restart(false);
    return made;
}

/// A page's restarts boot the game as a phone would, on top of what the gallery's own boot does; the gallery's boot
/// comes back with the page's end.
class GameBootsOnRestart {
public:
    explicit GameBootsOnRestart(Engine::Application& app) : m_App(app) {
        auto own = app.SwapBoot({});
        m_Own = own;
        app.SwapBoot([own = std::move(own)](Engine::Application& booted) {
            if (own) own(booted);
            Engine::BootScene::Load(booted);
        });
    }
    ~GameBootsOnRestart() { m_App.SwapBoot(std::move(m_Own)); }
    GameBootsOnRestart(const GameBootsOnRestart&) = delete;
    GameBootsOnRestart& operator=(const GameBootsOnRestart&) = delete;

private:
    Engine::Application& m_App;
    Engine::Application::Boot m_Own;
};

}  // namespace

Engine::Gallery::Draw WindowPage::Of(std::string name, std::string script, From from) {
    std::string before = script, after;
    if (const size_t split = script.find(kAfterwards); split != std::string::npos) {
        before = script.substr(0, split);
        after = script.substr(split + std::string(kAfterwards).size());
    }
    // What the steps before the picture allow, the steps after it may still log.
    if (!after.empty()) {
        std::string allowed;
        for (size_t start = 0; start < before.size();) {
            const size_t end = std::min(before.find('\n', start), before.size());
            if (before.compare(start, 6, "allow ") == 0) allowed += before.substr(start, end - start) + "\n";
            start = end + 1;
        }
        after = allowed + after;
    }
    if (from == From::Menu) before = kAtTheMenu + before;
    return [name = std::move(name), before, after](Engine::Application& app) {
        if (!ReturningPlayer(app)) return Engine::WindowImage{};
        Engine::BootScene::Load(app);
        const GameBootsOnRestart boots(app);
        Engine::WindowImage picture;
        {
            Engine::DriveSession session(app);
            Play(session, name, before);
            picture = app.Picture();
        }
        // A session of its own, which answers only for the lines logged since.
        if (!after.empty()) {
            Engine::DriveSession session(app);
            Play(session, name + " (afterwards)", after);
        }
        return picture;
    };
}

WindowPageRegistration::WindowPageRegistration(std::string name, std::string sheet, std::string script,
                                               WindowPage::From from) {
    Engine::Gallery::Draw draw = WindowPage::Of(name, std::move(script), from);
    Engine::Gallery::Add(std::move(name), std::move(sheet), std::move(draw));
}

}  // namespace Kelvo
