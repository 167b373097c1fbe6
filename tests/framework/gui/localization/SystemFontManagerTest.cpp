#include <filesystem>

#include <unistd.h>

#include "engine/text/Font.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/gui/localization/SystemFontManager.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::Ref;

/// A system font without Armenian, Hebrew or Latin Extended-B, and two device fonts under names of the
/// preference list: "Roboto-Regular.ttf" with Latin Extended-B, "DroidSans.ttf" with Armenian and Hebrew.
/// No font has Han characters.
class SystemFontManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        const auto content = FixtureRoot().parent_path().parent_path() / "content";
        const auto fonts = content / "fonts";
        m_Folder = std::filesystem::temp_directory_path() / ("kelvo-device-fonts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        std::filesystem::copy_file(fonts / "NotoSans-Regular.ttf", m_Folder / "Roboto-Regular.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(content / "remote" / "fonts" / "DejaVuSans.ttf", m_Folder / "DroidSans.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        deviceFonts = {(m_Folder / "DroidSans.ttf").string(), (m_Folder / "Roboto-Regular.ttf").string()};
        systemFont = Engine::Font::Load((fonts / "Play-Regular.ttf").string());
        ASSERT_TRUE(systemFont);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_Folder);
        FrameworkTest::TearDown();
    }
    std::string FallbackName(size_t index) const {
        return std::filesystem::path(systemFont->fallbacks().at(index)->path()).filename().string();
    }

    Ref<Engine::Font> systemFont;
    std::vector<std::string> deviceFonts;

private:
    std::filesystem::path m_Folder;
};

TEST_F(SystemFontManagerTest, HangsDeviceFontsBehindTheSystemFontInOrderOfUse) {
    systemFont->fallbacks().push_back(systemFont);  // dropped by the manager
    SystemFontManager manager(systemFont, 25, 3, TextureSize::pixels256, deviceFonts);
    EXPECT_TRUE(systemFont->fallbacks().empty());

    manager.PreloadText("Plain text");
    EXPECT_EQ(CountLines("Preloading"), 0u);
    EXPECT_TRUE(systemFont->fallbacks().empty());

    manager.PreloadText("\xD5\xA1");  // Armenian: past the first preferred font, to the last
    ASSERT_EQ(systemFont->fallbacks().size(), 1u);
    EXPECT_EQ(FallbackName(0), "DroidSans.ttf");
    EXPECT_EQ(CountLines("Font NotoSansCJK-Regular.ttc not found in system fonts."), 1u);

    manager.PreloadText("\xC6\x80");  // Latin Extended-B: the preferred font comes second in the list
    ASSERT_EQ(systemFont->fallbacks().size(), 2u);
    EXPECT_EQ(FallbackName(1), "Roboto-Regular.ttf");

    manager.PreloadText("\xD7\x90\xD5\xA2");  // Hebrew and Armenian: the same device font again
    EXPECT_EQ(systemFont->fallbacks().size(), 2u);
    EXPECT_TRUE(systemFont->fallbacks()[0]->HasCharacter(U'\u05D0'));
}

TEST_F(SystemFontManagerTest, CharactersNoFontHasAreReportedOnceAndSkippedAfter) {
    SystemFontManager manager(systemFont, 25, 3, TextureSize::pixels256, deviceFonts);
    manager.PreloadText("\x01\xE4\xB8\x80");  // a control character and a Han character
    EXPECT_EQ(CountLines("Characters: \nU+4E00  \nwere not found in any system fonts"), 1u);
    lines.clear();
    manager.PreloadText("\xE4\xB8\x80");
    EXPECT_TRUE(lines.empty());

    // A text cut inside a character, or holding half of a pair, asks no font for anything.
    for (const char* broken : {"\xF0\x9F\x98", "\xED\xA0\x80", "\x80\xBF"}) manager.PreloadText(broken);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SystemFontManagerTest, WithoutDeviceFontsNothingIsRemembered) {
    SystemFontManager manager(systemFont, 25, 3, TextureSize::pixels256, {});
    manager.PreloadText("\xE4\xB8\x80");
    manager.PreloadText("\xE4\xB8\x80");
    EXPECT_EQ(CountLines("Preloading"), 2u);
    EXPECT_EQ(CountLines("were not found"), 0u);
    EXPECT_EQ(CountLines("Font Roboto-Regular.ttf not found in system fonts."), 2u);
}

TEST_F(SystemFontManagerTest, UnloadDropsTheFallbacksAndLaterRequestsBuildThemAgain) {
    SystemFontManager manager(systemFont, 25, 3, TextureSize::pixels256, deviceFonts);
    manager.PreloadText("\xC6\x80");
    ASSERT_EQ(systemFont->fallbacks().size(), 1u);
    const Ref<Engine::Font> first = systemFont->fallbacks()[0];
    manager.UnloadFonts();
    EXPECT_TRUE(systemFont->fallbacks().empty());
    manager.PreloadText("\xC6\x80");
    ASSERT_EQ(systemFont->fallbacks().size(), 1u);
    EXPECT_NE(systemFont->fallbacks()[0], first);
}

}  // namespace FrameworkTests
