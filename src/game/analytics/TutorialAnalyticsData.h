/*
 * Carries a tutorial's name and status as plain text, checking neither; a default-constructed one
 * has both empty.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo::MenuTutorialAnalytics {

/// A menu tutorial's start ("start") or end ("end"), reported as "tutorial_step".
class TutorialAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<TutorialAnalyticsData>& type) {
        type.Name("Kelvo::MenuTutorialAnalytics::TutorialAnalyticsData");
    }
    TutorialAnalyticsData() = default;
    // Both arguments are strings, so swapping them still compiles: the name comes first, then the
    // status.
    TutorialAnalyticsData(std::string tutorialName, std::string tutorialStatus)
        : name(std::move(tutorialName)), status(std::move(tutorialStatus)) {}

    std::string name;
    std::string status;
};

}  // namespace Kelvo::MenuTutorialAnalytics
