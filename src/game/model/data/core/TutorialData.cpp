/*
 * Stores completion flags by tutorial id and uses the fixed order of tutorials to decide which may
 * run next.
 */
#include "game/model/data/core/TutorialData.h"

#include <algorithm>

namespace Kelvo {

// Looks up with find, so an unknown id reads as not done and adds no entry.
bool TutorialData::GetTutorialValue(std::string_view tutorialId) const {
    const auto& flags = raw().completedTutorials;
    const auto found = flags.find(std::string(tutorialId));
    return found != flags.end() && found->second;
}

void TutorialData::SetTutorialValue(const std::string& tutorialId, bool value) {
    auto& flags = rawData().completedTutorials;
    const auto found = flags.find(tutorialId);
    // Compared before the write, so repeating a value does not request an update. A first entry
    // counts as a change, even when it is false.
    if (found == flags.end() || found->second != value) m_ForceUpdateTutorialCompletion = true;
    flags[tutorialId] = value;
}

bool TutorialData::completedAllTutorials() const {
    return completedTutorialMission() && completedSniperTutorial() && completedReloadTutorialMission() &&
           completedGuiTutorials();
}

int TutorialData::PositionInOrder(std::string_view tutorialId) {
    const auto found = std::find(m_TutorialOrder.begin(), m_TutorialOrder.end(), tutorialId);
    return found == m_TutorialOrder.end() ? -1 : static_cast<int>(found - m_TutorialOrder.begin());
}

// The first tutorial and ids outside the order, at 0 and -1, need no predecessor. One at position
// 2 waits for the one at position 1.
bool TutorialData::CanRunTutorial(std::string_view tutorialId) const {
    if (GetTutorialValue(tutorialId)) return false;
    const int position = PositionInOrder(tutorialId);
    if (position <= 0) return true;
    return GetTutorialValue(m_TutorialOrder[static_cast<size_t>(position - 1)]);
}

bool TutorialData::IsThisTutorialTheOneOrBeforeTheOne(std::string_view tutorialId, std::string_view endedTutorialId) {
    // An unlisted ended id is -1 and so comes before every listed tutorial.
    return PositionInOrder(endedTutorialId) >= PositionInOrder(tutorialId);
}

std::vector<std::string> TutorialData::listOfFinishedTutorialsForGameEnd() const {
    std::vector<std::string> ids;
    for (const auto& [id, done] : raw().completedTutorials)
        if (done) ids.push_back(id);
    return ids;
}

}  // namespace Kelvo
