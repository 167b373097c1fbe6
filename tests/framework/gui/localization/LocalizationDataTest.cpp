/*
 * Checks the data classes under the localization module without starting it: the parser for
 * translation files, the choice of a language by locale or name, and the small table of critical
 * texts. The tests pass text and objects made in memory, so they need no content files, engine
 * frames or fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/gui/localization/CriticalLocalizations.h"
#include "framework/gui/localization/LanguagesDefinitions.h"
#include "framework/gui/localization/TranslationFile.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

TEST(TranslationFileTest, ReadsEntriesAsWritten) {
    // A line is split at the first " = ", blanks included, and nothing is trimmed: "ID_Sum = 1 =
    // one" gives "1 = one", and the extra blanks around ID_Padded stay in its key and value.
    // Windows, old Mac and Unix line ends all separate entries, and the last of two equal keys
    // wins.
    const auto entries = TranslationFile::Parse(
        "# a heading\r\nID_A = Alpha\rID_Empty = \n\nID_Eq=NoBlanks\nID_Sum = 1 = one\nID_A = Again\n"
        " ID_Padded  =  both \nid_a = lower\nID_Braces = {0} of {1}\nID_Break = one\\ntwo");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ID_A", "Again"},         {"ID_Empty", ""},  {"ID_Sum", "1 = one"},
        {" ID_Padded ", " both "}, {"id_a", "lower"}, {"ID_Braces", "{0} of {1}"},
        {"ID_Break", "one\\ntwo"}};
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(entries.contains(key)) << key;
        EXPECT_EQ(entries.at(key), value) << key;
    }
    EXPECT_EQ(entries.size(), expected.size());  // the heading and "ID_Eq=NoBlanks" are no entries
    // Parse leaves a backslash followed by n as two characters; this separate step makes the line
    // break. A lone backslash at the end stays as it is.
    EXPECT_EQ(TranslationFile::WithLineBreaks("one\\ntwo\\"), "one\ntwo\\");
}

TEST(TranslationFileTest, NamesEachKeyWrittenTwiceOnce) {
    // ID_A stands three times but is listed once, and the heading that mentions it does not count.
    // Keys that differ only in case are different keys.
    EXPECT_EQ(
        TranslationFile::RepeatedKeys("# ID_A = heading\nID_A = one\nID_B = b\nID_A = two\nID_B = again\nID_A = three"),
        (std::vector<std::string>{"ID_A", "ID_B"}));
    EXPECT_TRUE(TranslationFile::RepeatedKeys("ID_A = one\nid_a = other case").empty());
}

Ref<LanguagesDefinitions::Language> MakeLanguage(std::string name, std::vector<std::string> regions, bool qa = false) {
    auto language = New<LanguagesDefinitions::Language>();
    language->name = std::move(name);
    language->regions = std::move(regions);
    language->isQaLanguage = qa;
    return language;
}

TEST(LanguagesDefinitionsTest, FindsLanguagesByLocaleAndName) {
    LanguagesDefinitions definitions;
    // The order matters here: the QA entry comes first and shares "en-us" with "en", so it would
    // win if it were not skipped, and "en" comes before "enau" for locales that match by language
    // alone.
    definitions.languages = {MakeLanguage("qa", {"en-us"}, true), MakeLanguage("en", {"en-us", "en-gb"}),
                             MakeLanguage("enau", {"en-au"}), MakeLanguage("caps", {"fr-FR", "Es-es"}),
                             MakeLanguage("bare", {"pt"})};
    struct Case {
        const char* language;
        const char* country;
        const char* expected;  // empty: none
    };
    const Case cases[] = {
        {"EN", "AU", "enau"},  // device codes in capitals match lower-case regions
        {"en", "us", "en"},    // the QA language is skipped even where it is listed first
        {"en", "nz", "en"},    // no region for the country: the first language with that language part
        {"fr", "fr", "caps"},  // a capital country part matches only in the second pass
        {"es", "es", ""},      // a capital language part never matches
        {"pt", "br", "bare"},  // an entry without a country serves its language only
        {"de", "de", ""},
    };
    for (const Case& c : cases) {
        Ref<LanguagesDefinitions::Language> found = definitions.GetLanguage(c.language, c.country);
        EXPECT_EQ(found ? found->name : "", c.expected) << c.language << "-" << c.country;
    }
    // Search by name also skips QA languages, and it is case-sensitive, unlike the device codes
    // above.
    EXPECT_FALSE(definitions.GetLanguageByName("qa"));
    EXPECT_FALSE(definitions.GetLanguageByName("EN"));
    EXPECT_EQ(definitions.GetLanguageByName("en")->name, "en");
    EXPECT_EQ(definitions.GetDefaultLanguage()->name, "qa");  // the first entry, QA or not
    // Without any languages the default is null, so callers have to check it.
    EXPECT_FALSE(LanguagesDefinitions().GetDefaultLanguage());
}

TEST(LanguagesDefinitionsTest, AssetsListOnlyValidKeys) {
    auto language = MakeLanguage("en", {"en-us"});
    language->textFile.key = "text/en.txt";
    EXPECT_EQ(language->assets(), std::vector<std::string>{"text/en.txt"});
    language->secondaryFontFile.key = "fonts/Bold.ttf";
    language->fontFile.key = "fonts/Regular.ttf";
    // The order is text, main font, second font, whatever order the keys were set in; a file
    // without a key is left out.
    EXPECT_EQ(language->assets(), (std::vector<std::string>{"text/en.txt", "fonts/Regular.ttf", "fonts/Bold.ttf"}));
}

TEST(CriticalLocalizationsTest, OnlyTheFirstEntryOfAnIdCounts) {
    CriticalLocalizations critical;
    critical.localizations = {{"ID_Ok", {{"en", "OK"}}}, {"ID_Ok", {{"de", "Gut"}}}, {"ID_Line", {{"en", "a\\nb"}}}};
    EXPECT_TRUE(critical.Contains("ID_Ok", "en"));
    // The German text exists, but in a second entry for the same id, which is never reached.
    // GetTranslation then hands back the id itself.
    EXPECT_FALSE(critical.Contains("ID_Ok", "de"));
    EXPECT_EQ(critical.GetTranslation("ID_Ok", "de"), "ID_Ok");
    // The backslash and n come back as two characters, so turning them into a line break is left
    // to the caller.
    EXPECT_EQ(critical.GetTranslation("ID_Line", "en"), "a\\nb");
    EXPECT_FALSE(critical.Contains("ID_None", "en"));
}

}  // namespace FrameworkTests
