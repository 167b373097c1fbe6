#pragma once
#include <string>

#include "engine/drive/Scenario.h"

namespace Engine {

class DriveSession;

/// How a scenario went: passed, or the report of where and why it stopped.
struct DriveOutcome {
    bool passed = false;
    /// The failing step's line and source, and the reason.
    std::string failure;
    /// The failure, the windows and texts on screen, and the picture saved of it.
    std::string report;
};

/// Plays a scenario on a started game, step by step. An error line that no `allow` covers fails the run at
/// the step it came in, or at the first step for one logged while the game started. A failure saves a
/// picture named after the scenario.
class DriveRunner {
public:
    static DriveOutcome Run(DriveSession& session, const Scenario& scenario, const std::string& name);
    /// What a failure report adds to its reason: the windows and texts on screen, and the path of a picture of it
    /// saved as `NAME-failure.png`.
    static std::string ScreenReport(DriveSession& session, const std::string& name);
};

}  // namespace Engine
