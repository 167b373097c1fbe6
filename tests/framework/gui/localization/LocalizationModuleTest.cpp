/*
 * Runs the LocalizationModule through its start, language changes, failures and downloads, over
 * the project's real content. Nearly every check follows one pattern: choose a locale or stored
 * record, start the module, run frames until a task is done, then compare the current language, a
 * translated text, the announced changes and the stored choice. Comparing all of these shows that
 * a failed change leaves nothing half done. RemoteLanguageTest adds the size question before a
 * download, and the last test the phone's own fonts.
 */
#include <fstream>

#include "LocalizationFixture.h"
#include "engine/assets/AddressVariables.h"
#include "engine/tasks/Wait.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

TEST_F(LocalizationTest, StartsInTheDeviceLanguageAndAnswersBothTables) {
    // Capitals and a country other than Germany: the start must still arrive at "de".
    SetLocale("DE", "AT");
    AssetTesting::DownloadProjectRemoteContent(
        ProjectContent());  // as an earlier run left it, so that the start needs no frames for the download
    auto module = MakeModule();
    // A lookup before the start is allowed: it returns the id and logs one line instead of
    // failing.
    EXPECT_EQ(module->Localize("ID_Ok"), "ID_Ok");  // nothing loaded yet
    EXPECT_EQ(CountLines("Critical Localizations are not loaded yet!"), 1u);
    // Both values start out wrong on purpose, so the checks below fail if the event is never
    // raised.
    bool initDoneAtEvent = true;
    int frameOfEvent = -1;
    const int startFrame = Engine::Time::frameCount();
    module->LanguageChanged.Add(module.get(), [&] {
        initDoneAtEvent = module->waitForInit.IsDone();
        frameOfEvent = Engine::Time::frameCount() - startFrame;
    });
    module->Init(*manager);
    // The system font is ready as soon as Init returns, before any frame has run, so early windows
    // can already show text.
    ASSERT_TRUE(module->waitForSystemFont.IsDone());
    EXPECT_TRUE(changes.empty());  // the translations are parsed now, the event follows a frame later
    EXPECT_EQ(module->currentLanguage->name, "de");
    EXPECT_EQ(module->Localize("ID_Retry"), "Wiederholen");  // critical texts answer before the file is read
    RunUntil([&] { return module->waitForInit.IsDone(); });
    ASSERT_TRUE(module->waitForInit.task().Result());
    EXPECT_TRUE(module->WasInitialized());
    EXPECT_EQ(changes, std::vector<std::string>{"de"});
    // Listeners are told before waitForInit completes, so code waiting for it finds them already
    // informed.
    EXPECT_FALSE(initDoneAtEvent);
    EXPECT_EQ(frameOfEvent, 1);

    EXPECT_EQ(module->Localize("ID_Hello"), "Hallo");
    EXPECT_EQ(module->Localize("ID_DownloadRequiredToEnterMission"),
              "Für diese Mission muss {0} heruntergeladen werden.\nJetzt herunterladen?");
    // An unknown id comes back as itself, and an empty id as an empty string.
    EXPECT_EQ(module->Localize("ID_Nothing"), "ID_Nothing");
    EXPECT_EQ(module->Localize(""), "");
    EXPECT_EQ(CountLines("Please wait"), 0u);
    EXPECT_EQ(module->LocalizeFormat("ID_XHoursYMinutesShort", {3, 5}), "3 Std. 5 Min.");
    // 90 seconds is one full minute; the remaining 30 seconds are dropped, not rounded up.
    EXPECT_EQ(NumberFormatting::FormatTimeShort(90, *module), "1 Min.");

    // The default font serves the shared fall-backs, then the language's own font.
    ASSERT_TRUE(module->defaultFont());
    ASSERT_EQ(module->defaultFont()->fallbacks().size(), 2u);
    // The shared fall-back comes first and the language's own font second, so the shared one is
    // preferred for characters that both have.
    EXPECT_EQ(module->defaultFont()->fallbacks()[1]->name(), module->currentLanguage->LoadFont()->name());
    module->currentLanguage->UnloadFonts();
}

// Before the first window nothing could offer a retry: the game starts in the first language rather than wait.
TEST_F(LocalizationTest, AStartLanguageThatCannotBeDownloadedGivesWayToTheFirstForThisRun) {
    SetLocale("de", "DE");
    // The download address points to a folder that does not exist, so fetching the German files
    // fails.
    Engine::AddressVariables::Set("ClientVersion.addressablesRemoteUrl", [] { return std::string("file:///nowhere"); });
    auto module = StartModule();
    ASSERT_TRUE(module->waitForInit.IsDone());
    EXPECT_EQ(module->currentLanguage->name, "en");
    EXPECT_EQ(module->Localize("ID_Hello"), "Hello");
    // The substitute is not stored as a choice, so the next start can try the device's language
    // again.
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "");
}

TEST_F(LocalizationTest, UnknownLocaleFallsBackToTheFirstLanguage) {
    SetLocale("xx", "YY");
    auto module = StartModule();
    EXPECT_EQ(module->currentLanguage->name, "en");
    EXPECT_EQ(module->Localize("ID_Hello"), "Hello");
    EXPECT_EQ(module->defaultFont()->fallbacks().size(), 1u);  // the default language adds no font of its own
}

TEST_F(LocalizationTest, LanguageChangeTranslatesOneFrameLaterAndIsStored) {
    auto module = StartModule();
    ASSERT_EQ(module->currentLanguage->name, "en");
    int raised = 0;
    module->LanguageChanged.Add(module.get(), [&] { ++raised; });
    // Drops the "en" announced during the start, so that only the coming change is counted.
    changes.clear();

    // Choosing the language already in use ends at once with false, without needing a frame, even
    // when forced.
    Engine::Task<bool> same = module->ChangeLanguageAsync(module->currentLanguage, true);
    ASSERT_TRUE(same.IsDone());
    EXPECT_FALSE(same.Result());

    Engine::Task<bool> change = module->ChangeLanguageAsync(module->GetLanguageByName("de"), true);
    RunUntil([&] { return change.IsDone(); });
    ASSERT_TRUE(change.Result());
    EXPECT_EQ(changes, std::vector<std::string>{"de"});
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(module->Localize("ID_Hello"), "Hallo");
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "de");

    // The choice wins over the device's language at the next start.
    auto next = StartModule();
    EXPECT_EQ(next->currentLanguage->name, "de");
}

TEST_F(LocalizationTest, ChangeBeforeStartOnlyStoresTheName) {
    auto module = MakeModule();
    // With no definitions loaded yet there is nothing to check the name against, so any name is
    // stored, even one that no language has.
    module->ChangeLanguage("de", false);
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "de");
    module->ChangeLanguage("klingon", false);
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "klingon");
    // A stored name that is no selectable language is ignored: the device's language is used.
    auto started = StartModule();
    EXPECT_EQ(started->currentLanguage->name, "en");
}

TEST_F(LocalizationTest, QaLanguagesLeaveTheDefinitionsButTheCurrentLanguageStays) {
    auto module = MakeModule();
    LocalizationDataRaw stored;
    // The stored test language cannot be selected, so the start falls back to the en-US device
    // locale.
    stored.languageCode = "qa";  // test languages are never found by name
    persistence->Save(stored);
    module->Init(*manager);
    RunUntil([&] { return module->waitForInit.IsDone(); });
    const Ref<LanguagesDefinitions::Language> current = module->currentLanguage;
    std::vector<std::string> names;
    for (const auto& language : module->GetLanguages()) names.push_back(language->name);
    // The list holds the selectable languages only, in the order of the definitions.
    EXPECT_EQ(names, (std::vector<std::string>{"en", "de"}));
    // Compares the object itself, not just its name: asking for the list must not replace the
    // current language.
    EXPECT_EQ(module->currentLanguage, current);
    EXPECT_EQ(module->GetLanguages().size(), 2u);
}

TEST_F(LocalizationTest, MissingTranslationFileRefusesTheChange) {
    auto module = StartModule();
    auto broken = New<LanguagesDefinitions::Language>();
    broken->name = "xx";
    // The key names no existing file, so the change must fail while loading the texts, before
    // anything visible is replaced.
    broken->textFile.key = "text/none.txt";
    changes.clear();
    Engine::Task<bool> change = module->ChangeLanguageAsync(broken, true);
    RunUntil([&] { return change.IsDone(); });
    EXPECT_FALSE(change.Result());
    EXPECT_EQ(module->currentLanguage->name, "en");
    EXPECT_EQ(module->Localize("ID_Hello"), "Hello");
    EXPECT_TRUE(changes.empty());
    // A refused change leaves the stored choice empty too; otherwise the next start would look for
    // a language that failed.
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "");
}

TEST_F(LocalizationTest, AChangeThatThrowsKeepsThePreviousLanguageAndItsTexts) {
    auto module = StartModule();
    // Listeners run as part of the change, so an exception from one makes the whole change fail:
    // the result is false, and language, texts and stored choice are as before.
    module->LanguageChanged.Add(module.get(), [] { throw std::runtime_error("a listener broke"); });
    Engine::Task<bool> change = module->ChangeLanguageAsync(module->GetLanguageByName("de"), true);
    RunUntil([&] { return change.IsDone(); });
    EXPECT_FALSE(change.Result());
    EXPECT_EQ(module->currentLanguage->name, "en");
    EXPECT_EQ(module->Localize("ID_Hello"), "Hello");
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "");
}

TEST_F(LocalizationTest, FormatThatDoesNotFitIsReturnedUnformatted) {
    auto module = StartModule();
    // The text needs two values and gets one. The caller receives the translation with its
    // placeholders still in it, and one line is logged, rather than an exception.
    EXPECT_EQ(module->LocalizeFormat("ID_XDaysYHoursShort", {2}), "{0}d {1}h");
    EXPECT_EQ(CountLines("does not fit"), 1u);
    // An id without a translation is itself used as the format: the doubled braces become plain
    // ones, and the single {0} takes the 7.
    EXPECT_EQ(module->LocalizeFormat("Plain {{0}} {0}", {7}), "Plain {0} 7");
}

TEST_F(LocalizationTest, MissingDefinitionsFailTheWaits) {
    // Only the fixture's folder is left as a root, so the language definitions cannot be found.
    Engine::ResourceIndex::SetRoots({FixtureRoot()});
    auto module = MakeModule();
    module->Init(*manager);
    // Both waits end in a fault instead of staying open, so code that waits for them is released.
    // This happens inside Init, without a frame.
    EXPECT_TRUE(module->waitForSystemFont.task().IsFaulted());
    EXPECT_TRUE(module->waitForInit.task().IsFaulted());
    EXPECT_FALSE(module->WasInitialized());
    EXPECT_EQ(CountLines("Missing \"definitions/Language/Languages\" file inside project!"), 1u);
}

TEST_F(LocalizationTest, UnreadableStoredChoiceCountsAsNone) {
    {
        std::ofstream(scratch / "records.json") << "not json";
    }
    auto module = StartModule();
    // The start still ends in a language, here the one for the en-US locale that SetUp chose.
    ASSERT_TRUE(module->currentLanguage);
    EXPECT_EQ(module->currentLanguage->name, "en");
}

}  // namespace FrameworkTests

namespace FrameworkTests {

/// The German language, whose translation file and font are remote bundles, not yet on the device.
class RemoteLanguageTest : public LocalizationTest {
protected:
    Engine::Task<bool> Change(const Ref<LocalizationModule>& module, const std::string& name, bool forced) {
        Engine::Task<bool> change = module->ChangeLanguageAsync(module->GetLanguageByName(name), forced);
        // A download takes more frames than a local load, hence the higher limit. The task may
        // still be unfinished when it is returned, so callers check IsDone before Result.
        RunUntil([&] { return change.IsDone(); }, 400);
        return change;
    }
    static int64_t SizeOf(const std::vector<std::string>& keys) {
        // Counts only the bytes still to be fetched, so the result falls to 0 once the files are
        // on the device.
        return Engine::Assets::GetDownloadSize(Engine::Assets::Locate(keys));
    }
};

TEST_F(RemoteLanguageTest, AskedWithItsSizeARefusalChangesNothingAndAYesDownloads) {
    auto module = StartModule();
    const std::vector<std::string> german = module->GetLanguageByName("de")->assets();
    const int64_t size = SizeOf(german);
    // If the files were already there, no question would be asked and the limit below would become
    // -1.
    ASSERT_GT(size, 0);
    // Above the loader's limit the player is asked, with the download's size.
    loader->limitWifi = loader->limitCellular = static_cast<int32_t>(size - 1);
    std::vector<int64_t> sizes;
    bool answer = false;
    // The subscription has to stay in a named variable for the whole test; otherwise nobody would
    // answer the question.
    Engine::Disposable answers = core->eventAggregator()->Subscribe<AssetsLoader::AssetDownloadEvent>(
        [&](const Ref<AssetsLoader::AssetDownloadEvent>& question) {
            EXPECT_EQ(question->dialogTextId(), "ID_DownloadRequiredToChangeLanguage");
            // Noted before the askUser test, so the single size expected below also proves that
            // only one event was sent.
            sizes.push_back(question->size());
            // An event that does not ask the user needs no answer, and giving one is left out
            // here.
            if (!question->askUser()) return;
            if (answer)
                question->Ok();
            else
                question->Cancel();
        });
    changes.clear();
    Engine::Task<bool> refused = Change(module, "de", false);
    ASSERT_TRUE(refused.IsDone());
    EXPECT_FALSE(refused.Result());
    EXPECT_EQ(sizes, std::vector<int64_t>{size});
    EXPECT_EQ(module->currentLanguage->name, "en");
    EXPECT_EQ(module->Localize("ID_Hello"), "Hello");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "");
    // The full size is still to be fetched, so the refusal came before any German file was
    // downloaded.
    EXPECT_EQ(SizeOf(german), size);

    // The handler holds this variable by reference, so the same subscription now agrees to the
    // download.
    answer = true;
    Engine::Task<bool> accepted = Change(module, "de", false);
    ASSERT_TRUE(accepted.IsDone());
    EXPECT_TRUE(accepted.Result());
    EXPECT_EQ(module->Localize("ID_Hello"), "Hallo");
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "de");
    EXPECT_EQ(SizeOf(german), 0);
}

TEST_F(RemoteLanguageTest, AForcedChangeDownloadsWithoutAsking) {
    auto module = StartModule();
    // With limits of 0, a download of any size would lead to a question if the change were not
    // forced.
    loader->limitWifi = loader->limitCellular = 0;
    int asked = 0;
    Engine::Disposable answers = core->eventAggregator()->Subscribe<AssetsLoader::AssetDownloadEvent>(
        [&](const Ref<AssetsLoader::AssetDownloadEvent>& question) {
            if (question->askUser()) {
                ++asked;
                // Refusing makes a wrongly asked question show twice: in the count and in a change
                // that fails.
                question->Cancel();
            }
        });
    Engine::Task<bool> change = Change(module, "de", true);
    ASSERT_TRUE(change.IsDone());
    EXPECT_TRUE(change.Result());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(module->Localize("ID_Hello"), "Hallo");
    EXPECT_EQ(persistence->Load<LocalizationDataRaw>()->languageCode, "de");
}

namespace {

/// A phone that carries the given font files.
class ListedFonts : public Engine::Object, public IDeviceFonts {
public:
    explicit ListedFonts(std::vector<std::string> files) : m_Files(std::move(files)) {}
    std::vector<std::string> FontFiles() const override { return m_Files; }

private:
    std::vector<std::string> m_Files;
};

}  // namespace

// Characters no game font has come from the phone's own fonts, whatever fonts the machine holds.
TEST_F(LocalizationTest, TheSystemFontDrawsOnThePhonesFonts) {
    const std::string han = Engine::FontLibrary::FindSystemFont("NotoSansCJK-Regular.ttc");
    // The font must really exist on the test machine, because the first case loads it as a
    // fall-back; without it the test is skipped.
    if (han.empty()) GTEST_SKIP() << "no font with Han characters is installed";
    struct Case {
        std::vector<std::string> phoneFonts;
        size_t fallbacks;
        size_t notOnThePhone;
    };
    // The first phone lists the font, so it becomes the only fall-back and nothing is logged. The
    // second lists none, so there is no fall-back and one message, although the machine itself has
    // the font.
    for (const Case& phone : {Case{{han}, 1, 0}, Case{{}, 0, 1}}) {
        // The log is counted anew for each phone; lines from the first round would spoil the
        // second count.
        lines.clear();
        auto module = MakeModule(New<ListedFonts>(phone.phoneFonts));
        auto systemFont = Engine::Font::Load((ProjectContent() / "fonts" / "Play-Regular.ttf").string());
        module->SetSystemFont(systemFont);
        module->Init(*manager);
        ASSERT_TRUE(module->waitForSystemFont.IsDone());
        // The request takes effect inside this call, as the fall-backs are compared without
        // running a frame.
        module->RequestSystemText("\xE4\xB8\xAD");  // a Han character
        ASSERT_EQ(systemFont->fallbacks().size(), phone.fallbacks);
        if (phone.fallbacks) EXPECT_EQ(systemFont->fallbacks()[0]->path(), han);
        EXPECT_EQ(CountLines("Font NotoSansCJK-Regular.ttc not found in system fonts."), phone.notOnThePhone);
        // Lets this module finish its start before the next round creates another one.
        RunUntil([&] { return module->waitForInit.IsDone(); });
    }
}

}  // namespace FrameworkTests
