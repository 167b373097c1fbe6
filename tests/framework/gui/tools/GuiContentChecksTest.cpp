/*
 * Runs the window check over a scene made of faulty windows and over the shipped ease dialog.
 * CheckWindows appends one message per problem to the list it is given, so an empty list means the
 * content passed.
 */
#include "framework/core/FrameworkFixture.h"

#include "engine/scene/ResourceIndex.h"
#include "engine/scene/SceneFile.h"
#include "framework/gui/tools/GuiContentChecks.h"

namespace FrameworkTests {
using Tarnwick::Core::GuiContentChecks;

TEST_F(FrameworkTest, TheWindowCheckNamesEachFaultyWindowOnce) {
    std::vector<Engine::Ref<Engine::GameObject>> roots = Engine::SceneFile::Read("gui/Faulty Windows");
    std::vector<std::string> problems;
    GuiContentChecks::CheckWindows("gui/Faulty Windows", roots, true, problems);
    const std::string at = "gui/Faulty Windows: window ";
    // Compares the whole list, so a missing, repeated or extra message fails, and so does another
    // order.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            at + "'No Look' is a dialog without an animator of its look",
                            at + "'No Widgets' is a screen without a widget look",
                            at + "'Shown' starts active; windows start hidden",
                            at + "'Still' has no show and hide animator on its object",
                            at + "'Stray' is not a direct child of a menu",
                        }));
    // The test holds the roots it read and destroys them itself, at once.
    for (const Engine::Ref<Engine::GameObject>& root : roots) Engine::DestroyImmediate(*root);
}

TEST_F(FrameworkTest, TheShippedEaseDialogPassesTheWindowCheck) {
    // The roots have to point at the shipped content, two folders above the fixtures, before the
    // prefab is loaded below.
    Engine::ResourceIndex::SetRoots({FixtureRoot().parent_path().parent_path() / "content"});
    std::vector<std::string> problems;
    GuiContentChecks::CheckWindows("ease_curves", {Engine::SceneFile::Prefab("prefabs/gui/widgets/ease_curves")}, false,
                                   problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace FrameworkTests
