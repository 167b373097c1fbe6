#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/VirtualClock.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

// The steps a player's hands and eyes can take; features of the outside world register theirs elsewhere.
namespace Engine {

namespace {

std::string Quote(const ScenarioWord& word) { return word.quoted ? "\"" + word.text + "\"" : word.text; }

const ScenarioWord& Target(const ScenarioStep& step, size_t index = 0) {
    const ScenarioWord& word = step.Word(index);
    if (word.text.empty()) throw DriveFailure("name what to look for: a \"text\", a window class or Window.field");
    return word;
}

double Duration(const ScenarioStep& step, size_t index, double fallback) {
    const ScenarioWord& word = step.Word(index);
    if (word.text.empty()) return fallback;
    auto seconds = ParseDuration(word.text);
    if (!seconds || word.quoted) throw DriveFailure("not a duration: " + word.text + " (30s, 0.2s, 500ms, 2m, 1d)");
    return *seconds;
}

Vector2 Point(const ScenarioStep& step, size_t index) {
    auto point = ParsePoint(step.Word(index).text);
    if (!point) throw DriveFailure("not a point in canvas units: " + step.Word(index).text + " (800,900)");
    return *point;
}

DriveInput& Input() {
    Ref<DriveInput> input = DriveScreen::input();
    if (!input) throw DriveFailure("no input feeds the game's touches and keys yet");
    return *input;
}

void NoMoreWords(const ScenarioStep& step, size_t count) {
    if (step.words.size() > count) throw DriveFailure("too many words after \"" + step.verb + "\"");
}

/// Where a touch on a target lands, or why it would not: the target hidden, covered, disabled or held back.
struct Reach {
    Vector2 pixel{0};
    std::string why;
};

Reach ReachOf(const ScenarioWord& target) {
    auto match = DriveScreen::Find(target);
    if (!match) return {Vector2(0), "nothing on screen shows " + Quote(target)};
    if (!DriveScreen::hasHitTest()) return {Vector2(0), "no hit test is wired to the driver yet"};
    auto hit = DriveScreen::HitAt(match->pixel);
    const std::string where = fmt::format("{:.0f},{:.0f} px", match->pixel.x, match->pixel.y);
    if (!hit) return {match->pixel, Quote(target) + " takes no touch at " + where};
    const std::string named = Quote(target) + " (" + match->path + ")";
    if (!DriveScreen::Reaches(*hit, *match))
        return {match->pixel, named + " is covered by " + hit->path + " at " + where};
    if (!hit->interactable) return {match->pixel, named + " is disabled"};
    if (!hit->heldBack.empty()) return {match->pixel, named + " takes no touch now: " + hit->heldBack + " at " + where};
    return {match->pixel, {}};
}

/// Where a touch on a target lands; fails when it would not.
Vector2 Reachable(const ScenarioWord& target) {
    Reach reach = ReachOf(target);
    if (!reach.why.empty()) throw DriveFailure(reach.why);
    return reach.pixel;
}

/// On the real clock a screen comes to rest at the machine's pace, not the scenario's: as a player would, the touch
/// waits for its target to take it, a few seconds at most. The driver's clock keeps every run's timing the same.
Vector2 ReachableSoon(DriveSession& session, const ScenarioWord& target) {
    constexpr double kRealClockPatience = 5;
    if (!session.app().virtualClock())
        session.WaitUntil([&] { return ReachOf(target).why.empty(); }, kRealClockPatience);
    return Reachable(target);
}

void Press(DriveSession& session, Vector2 pixel, double seconds) {
    DriveInput& input = Input();
    input.Press(pixel);
    session.Frame();
    session.Pass(seconds);
    input.Release(pixel);
    session.Frame();
}

// "see no X", "wait no X": the step is about the target's absence; "wait ready X": about a tap on it landing.
bool Says(const ScenarioStep& step, const char* word) { return !step.Word(0).quoted && step.Word(0).text == word; }
bool SaysNo(const ScenarioStep& step) { return Says(step, "no"); }

/// "wait ready X": runs frames until a tap on X would land, as a player waits for a screen to come to rest.
void WaitReady(DriveSession& session, const ScenarioStep& step) {
    const ScenarioWord& target = Target(step, 1);
    NoMoreWords(step, 3);
    const double timeout = Duration(step, 2, DriveSession::kDefaultTimeout);
    std::string why;
    if (session.WaitUntil([&] { return (why = ReachOf(target).why).empty(); }, timeout)) return;
    throw DriveFailure(fmt::format("waited {:g} s for a tap on {} to land: {}", timeout, Quote(target), why));
}

void WaitStep(DriveSession& session, const ScenarioStep& step) {
    if (Says(step, "ready")) return WaitReady(session, step);
    const bool absent = SaysNo(step);
    const size_t at = absent ? 1 : 0;
    const ScenarioWord& target = Target(step, at);
    NoMoreWords(step, at + 2);
    const double timeout = Duration(step, at + 1, DriveSession::kDefaultTimeout);
    if (session.WaitUntil([&] { return DriveScreen::Find(target).has_value() != absent; }, timeout)) return;
    if (absent) throw DriveFailure(fmt::format("waited {:g} s for {} to go; it still shows", timeout, Quote(target)));
    throw DriveFailure(fmt::format("waited {:g} s for {}; nothing shows it", timeout, Quote(target)));
}

/// "tap TARGET if shown" is for a script that runs on a game whose state it does not choose (a kill run's round):
/// a window that only some accounts meet is answered when it comes, and left alone otherwise.
void TapStep(DriveSession& session, const ScenarioStep& step) {
    const bool ifShown = step.words.size() == 3 && step.Word(1).text == "if" && step.Word(2).text == "shown";
    if (!ifShown) NoMoreWords(step, 1);
    if (ifShown && !DriveScreen::Find(Target(step))) return;
    Press(session, ReachableSoon(session, Target(step)), 0);
}

void HoldStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 2);
    const double seconds = Duration(step, 1, 1);
    const ScenarioWord& target = Target(step);
    if (!target.quoted && ParsePoint(target.text)) {
        Press(session, session.CanvasToPixels(Point(step, 0)), seconds);
    } else {
        Press(session, ReachableSoon(session, target), seconds);
    }
}

/// "press X,Y": a finger put down and kept there, so that the steps after it play while it is held.
void PressStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    std::optional<Vector2>& held = session.heldFinger();
    if (held) throw DriveFailure("a finger is already down: release it first");
    const Vector2 pixel = session.CanvasToPixels(Point(step, 0));
    Input().Press(pixel);
    held = pixel;
    session.Frame();
}

void ReleaseStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 0);
    std::optional<Vector2>& held = session.heldFinger();
    if (!held) throw DriveFailure("no finger is down: press X,Y first");
    Input().Release(*held);
    held.reset();
    session.Frame();
}

void Drag(DriveSession& session, const ScenarioStep& step, bool timed) {
    const Vector2 from = session.CanvasToPixels(Point(step, 0)), to = session.CanvasToPixels(Point(step, 1));
    const double seconds = timed ? Duration(step, 2, 0.2) : 0.2;
    const int frames = std::max(1, static_cast<int>(seconds / session.FrameSeconds() + 0.5));
    DriveInput& input = Input();
    input.Press(from);
    session.Frame();
    for (int i = 1; i <= frames; ++i) {
        input.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        session.Frame();
    }
    input.Release(to);
    session.Frame();
}

/// "drag A B [DURATION] until TARGET" drags a list on until TARGET shows, as a player looks for a row below the
/// fold: not at all when it shows already, and a few times at most.
void DragStep(DriveSession& session, const ScenarioStep& step) {
    const auto until =
        std::ranges::find_if(step.words, [](const ScenarioWord& word) { return !word.quoted && word.text == "until"; });
    const auto words = static_cast<size_t>(until - step.words.begin());
    if (until == step.words.end()) {
        NoMoreWords(step, 3);
        return Drag(session, step, true);
    }
    if (words > 3 || words + 2 != step.words.size()) throw DriveFailure("drag takes: drag A B [DURATION] until TARGET");
    const ScenarioWord& target = Target(step, words + 1);
    constexpr int kMostDrags = 8;
    constexpr double kSettle = 0.5;
    for (int dragged = 0; dragged < kMostDrags; ++dragged) {
        if (DriveScreen::Find(target)) return;
        Drag(session, step, words == 3);
        session.Pass(kSettle);
    }
    if (!DriveScreen::Find(target))
        throw DriveFailure(fmt::format("dragged {} times; nothing on screen shows {}", kMostDrags, Quote(target)));
}

/// "frames 12": the device draws 12 frames a second from now on, so each frame lasts longer in game and real
/// time; "frames normal" brings back 60, "frames paced" lets no more game time pass than real time does, as games
/// that play each other through the server need.
void FramesStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    VirtualClock* clock = session.app().virtualClock();
    if (!clock) throw DriveFailure("frames needs the driver's clock");
    const std::string& rate = step.Word(0).text;
    if (rate == "normal") {
        clock->SetStep(VirtualClock::kStep);
        clock->SetPaced(false);
        return;
    }
    if (rate == "paced") return clock->SetPaced(true);
    const int perSecond = std::atoi(rate.c_str());
    if (perSecond < 1 || perSecond > 60 || std::to_string(perSecond) != rate)
        throw DriveFailure("frames takes a rate from 1 to 60 a second, normal or paced: " + rate);
    clock->SetStep(1.0f / static_cast<float>(perSecond));
}

void BackStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 0);
    Input().Back();
    session.Frame();
}

void TypeStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    if (!step.Word(0).quoted) throw DriveFailure("type takes a \"text\"");
    Input().Type(step.Word(0).text);
    session.Frame();
}

void PassStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    if (step.words.empty()) throw DriveFailure("say how long: pass 30s");
    session.Pass(Duration(step, 0, 0));
}

/// "see whole X": X shows, and every character of the texts that show it is drawn, none left as a gap.
void SeeWhole(DriveSession& session, const ScenarioStep& step) {
    const ScenarioWord& target = Target(step, 1);
    NoMoreWords(step, 2);
    session.Frame();
    const auto match = DriveScreen::Find(target);
    if (!match || !match->object) throw DriveFailure("nothing on screen shows " + Quote(target));
    for (Ref<Text>& text : match->object->GetComponentsInChildren<Text>())
        if (const std::u32string& missing = text->geometry().missing; !missing.empty())
            throw DriveFailure(
                fmt::format("{} leaves gaps for \"{}\": no font has them", Quote(target), Unicode::Encode(missing)));
}

void SeeStep(DriveSession& session, const ScenarioStep& step) {
    if (Says(step, "whole")) return SeeWhole(session, step);
    const bool absent = SaysNo(step);
    const ScenarioWord& target = Target(step, absent ? 1 : 0);
    NoMoreWords(step, absent ? 2 : 1);
    session.Frame();
    const bool shown = DriveScreen::Find(target).has_value();
    if (absent && shown) throw DriveFailure(Quote(target) + " is on screen");
    if (!absent && !shown) throw DriveFailure("nothing on screen shows " + Quote(target));
}

/// "remember NAME TARGET" keeps the text that the target shows, so that a later step can look for `{NAME}`: a
/// name the game draws at random is then checked where it shows again, whatever the draw.
void RememberStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 2);
    const std::string& name = step.Word(0).text;
    if (name.empty() || step.Word(0).quoted) throw DriveFailure("remember takes a bare NAME, then what shows the text");
    const ScenarioWord& target = Target(step, 1);
    session.Frame();
    const auto match = DriveScreen::Find(target);
    if (!match || !match->object) throw DriveFailure("nothing on screen shows " + Quote(target));
    const auto text = match->object->GetComponentInChildren<Text>();
    if (!text || text->text().empty()) throw DriveFailure(Quote(target) + " shows no text");
    DriveSteps::Remember(name, text->text());
}

/// A pulse is seen as a change of the alpha or scale of what shows the target, or of a picture inside it; one
/// beat of the slowest pulse in the menus fits in the time watched.
void PulsesStep(DriveSession& session, const ScenarioStep& step) {
    constexpr double kWatchedSeconds = 2;
    constexpr float kAlphaChange = 0.1f;
    constexpr float kScaleChange = 0.03f;
    const ScenarioWord& target = Target(step);
    NoMoreWords(step, 1);
    session.Frame();
    const auto match = DriveScreen::Find(target);
    if (!match || !match->object) throw DriveFailure("nothing on screen shows " + Quote(target));
    struct Look {
        Ref<Graphic> graphic;
        float alpha;
        float scale;
    };
    std::vector<Look> first;
    for (Ref<Graphic>& graphic : match->object->GetComponentsInChildren<Graphic>())
        first.push_back({graphic, graphic->alpha(), graphic->transform().localScale().x});
    if (first.empty()) throw DriveFailure(Quote(target) + " shows no picture that could pulse");
    const bool pulsed = session.WaitUntil(
        [&] {
            for (const Look& look : first)
                if (look.graphic && (std::abs(look.graphic->alpha() - look.alpha) > kAlphaChange ||
                                     std::abs(look.graphic->transform().localScale().x - look.scale) > kScaleChange))
                    return true;
            return false;
        },
        kWatchedSeconds);
    if (!pulsed) throw DriveFailure(Quote(target) + " does not pulse: its alpha and scale hold still");
}

void ShotStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    session.Shot(Target(step).text);
}

void AllowStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    if (!step.Word(0).quoted || step.Word(0).text.empty()) throw DriveFailure("allow takes a \"pattern\"");
    session.errors().Allow(step.Word(0).text);
}

void RestartStep(DriveSession& session, const ScenarioStep& step) {
    NoMoreWords(step, 1);
    const std::string& how = step.Word(0).text;
    if (!how.empty() && how != "kill") throw DriveFailure("restart takes nothing or \"kill\"");
    // The game that boots holds no finger of the one before it.
    session.heldFinger().reset();
    session.app().Restart(how == "kill");
    session.Frame();
}

const DriveStepRegistration g_Steps[] = {
    {"wait", "wait [no|ready] WindowClass|\"text\"|Window.field [TIMEOUT]", WaitStep},
    {"tap", "tap \"text\"|Window.field [if shown]", TapStep},
    {"hold", "hold \"text\"|Window.field|X,Y [DURATION]", HoldStep},
    {"press", "press X,Y", PressStep},
    {"release", "release", ReleaseStep},
    {"drag", "drag X,Y X,Y [DURATION] [until TARGET]", DragStep},
    {"back", "back", BackStep},
    {"frames", "frames RATE|normal", FramesStep},
    {"type", "type \"text\"", TypeStep},
    {"pass", "pass DURATION", PassStep},
    {"see", "see [no|whole] \"text\"|WindowClass", SeeStep},
    {"pulses", "pulses \"text\"|Window.field", PulsesStep},
    {"remember", "remember NAME \"text\"|Window.field[.field]", RememberStep},
    {"shot", "shot NAME", ShotStep},
    {"allow", "allow \"pattern\"", AllowStep},
    {"restart", "restart [kill]", RestartStep},
};

}  // namespace

}  // namespace Engine
