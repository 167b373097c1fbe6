/*
 * Plays a scenario's steps in order on a session and stops at the first failure. One frame runs
 * before the steps, and after each step the session is asked for error lines, so an error is
 * pinned to the step that caused it. Failures arrive as exceptions, which Run turns into the
 * outcome's text; those from the steps onwards also get the screen report.
 */
#include "engine/drive/DriveRunner.h"

#include "engine/core/Log.h"
#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"

namespace Engine {

namespace {

std::string Listed(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + ("\"" + item + "\"");
    return text;
}

std::string Where(const ScenarioStep& step) { return "line " + std::to_string(step.line) + ": " + step.source; }

}  // namespace

DriveOutcome DriveRunner::Run(DriveSession& session, const Scenario& scenario, const std::string& name) {
    DriveOutcome outcome;
    // Has to come before any step: DriveSteps::Play uses the entry it finds without testing for
    // null.
    if (std::string unknown = DriveSteps::CheckVerbs(scenario); !unknown.empty()) {
        outcome.failure = outcome.report = unknown;
        return outcome;
    }
    // One frame first, so that what the boot loaded has woken and been laid out before the first look.
    try {
        session.Frame();
    } catch (const DriveFailure& error) {
        outcome.failure = outcome.report = std::string("starting: ") + error.what();
        return outcome;
    }
    for (const ScenarioStep& step : scenario.steps) {
        // The DriveFailure handler stands first because that type also derives from
        // std::exception, whose handler would word it as a throw.
        try {
            DriveSteps::Play(session, step);
            session.CheckErrors();
        } catch (const DriveFailure& error) {
            outcome.failure = Where(step) + "\n  " + error.what();
        } catch (const std::exception& error) {
            outcome.failure = Where(step) + "\n  the step threw: " + error.what();
        }
        if (!outcome.failure.empty()) {
            outcome.report = outcome.failure + ScreenReport(session, name);
            return outcome;
        }
    }
    // A run of no steps still fails on what went wrong while the game started.
    try {
        session.CheckErrors();
    } catch (const DriveFailure& error) {
        outcome.failure = std::string("after the last step\n  ") + error.what();
        outcome.report = outcome.failure + ScreenReport(session, name);
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

std::string DriveRunner::ScreenReport(DriveSession& session, const std::string& name) {
    // Read before the picture is taken, since Shot draws a frame and the screen may change with
    // it.
    const DriveScreenSummary summary = DriveScreen::Summary();
    std::string report = "\n  windows: " + Listed(summary.windows) + "\n  texts: " + Listed(summary.texts);
    try {
        // "-failure" adds 8 characters and Shot accepts 100, so `name` may have 92. If the picture
        // fails, its error takes the path's place and the step's own failure is kept.
        report += "\n  picture: " + session.Shot(name + "-failure");
    } catch (const DriveFailure& error) {
        report += std::string("\n  picture: ") + error.what();
    }
    return report;
}

}  // namespace Engine
