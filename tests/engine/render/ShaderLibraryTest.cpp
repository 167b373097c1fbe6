/*
 * Checks that the text a shader library remembers after a draw is enough for a fresh library to
 * build the same programs, and that unusable lines build nothing. The first test draws two
 * materials, takes the renderer's text and feeds it to a new library. The second feeds hand-made
 * lines straight to Build, whose return value counts the programs newly built.
 */
#include "RenderFixture.h"

#include "engine/render/ShaderLibrary.h"

#include <algorithm>
#include <sstream>

namespace Engine::Testing {
namespace {

class ShaderLibraryTest : public RenderTest {};

// Sorting lets two texts be compared whatever order their lines come in; repeated lines are kept,
// so a duplicate still shows as a difference.
std::vector<std::string> SortedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(ShaderLibraryTest, ALaterStartBuildsWhatARunDrewWith) {
    Ref<Material> dissolving = Flat("Lit", {1, 0, 0, 1});
    dissolving->EnableKeyword("ENABLE_DISSOLVE");
    world->Add(MeshBuilder().Box({0, 0, 0}, {2, 2, 2}, {}).Build("box"), {dissolving}, Matrix4(1));
    world->Add(MeshBuilder().Box({0, 0, 3}, {1, 1, 1}, {}).Build("glass"), {Flat("Transparent", {0, 1, 0, 0.5f})},
               Matrix4(1));
    camera->position = {0, 1, -8};
    camera->LookAt({0, 0, 0});
    Draw();
    const std::string drawn = renderer->shaders().Remembered();
    ASSERT_FALSE(drawn.empty());
    EXPECT_NE(drawn.find("surface Lit "), std::string::npos) << drawn;
    // The newline in the pattern pins the 1 to the end of a line, so a 1 elsewhere cannot match.
    EXPECT_NE(drawn.find(" 1\n"), std::string::npos) << "the dissolve keyword is kept: " << drawn;

    Ref<ShaderLibrary> next = New<ShaderLibrary>();
    EXPECT_EQ(next->Build(drawn), static_cast<int>(SortedLines(drawn).size()));
    EXPECT_EQ(SortedLines(next->Remembered()), SortedLines(drawn));
    EXPECT_EQ(next->Build(drawn), 0) << "what is built already is not built again";
}

TEST_F(ShaderLibraryTest, LinesOfNoProgramOfThisBuildAreSkipped) {
    const char* const lines[] = {
        "surface Bogus 4 0", "surface Lit 99999 0",
        "surface Lit 4 2",   "surface Lit four 0",
        "surface Lit 4",     "surface Lit 4 0 0",
        "post SHADOW",       "post GLOW GLOW",
        "sky now",           "rm -rf",
        "surface Lit -4 0",
    };
    Ref<ShaderLibrary> shaders = New<ShaderLibrary>();
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(shaders->Build(line), 0);
    }
    // This is the library that refused the lines above, so a count of 2 also shows that "sky now"
    // and "post GLOW GLOW" left nothing built. Blank lines add nothing.
    EXPECT_EQ(shaders->Build("\n  \npost GLOW\nsky\n"), 2);
    const std::string many = [] {
        std::string text;
        for (int i = 0; i < 300; ++i) text += "surface Lit 4 0\n";
        return text + "sky\n";
    }();
    // The 300 equal lines count once, and the sky line in place 301 lies past the limit, so the
    // sum is 1 and not 2.
    EXPECT_EQ(New<ShaderLibrary>()->Build(many), 1) << "at most kMostRemembered lines are read";
}

}  // namespace
}  // namespace Engine::Testing
