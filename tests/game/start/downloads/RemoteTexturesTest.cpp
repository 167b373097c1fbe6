/*
 * Takes a remote texture catalogue through waiting for consent, a failed fetch, a successful retry
 * and a return that fetches nothing. The remote side is a folder in the temporary directory
 * reached by a file URL, so publishing or removing the catalogue is a plain file operation. The
 * test moves the component on by completing the consent, by calling its focus callback as a return
 * to the game would, and by running frames in between. Each expectation builds on the state left
 * by the one before, so the steps can't be reordered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "../../../engine/world/WorldFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Downloader.h"
#include "engine/tasks/Completion.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "game/start/downloads/RemoteTextures.h"

namespace RemoteTexturesTests {
using Engine::Ref;

/// A consent holder whose decision the test gives.
class HeldConsent : public Engine::Object, public Tarnwick::Core::IGDPRModule {
public:
    static void Describe(Engine::Type<HeldConsent>& type) { type.Name("RemoteTexturesTests::HeldConsent"); }
    // The poll and WaitForConsent read the same completion, so they can't disagree about the
    // decision.
    bool hasConsent() const override { return decision.IsDone(); }
    Ref<Tarnwick::Core::GdprConsent> consent() const override { return {}; }
    Engine::Task<Ref<Tarnwick::Core::GdprConsent>> WaitForConsent() override {
        co_await decision.task();
        co_return Ref<Tarnwick::Core::GdprConsent>();
    }
    // The argument is ignored: a call with any value counts as consent.
    void GiveConsent(int32_t) override { decision.TryComplete(true); }
    Engine::Completion<bool> decision;
};

class RemoteTexturesTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("kelvo-remote-textures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "remote");
        // The asset system is reached through static calls and outlives a test, so it is reset
        // before it is pointed at this test's cache, and again in TearDown before the folder goes.
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{}, root / "cache", Engine::New<Engine::FileDownloader>()});
        textures = Make("Textures")->AddComponent<Kelvo::RemoteTextures>();
        textures->Construct({}, consent);
        textures->clientVersion()->addressablesRemoteUrl = "file://" + (root / "remote").string();
    }
    void TearDown() override {
        Engine::Assets::ResetForTests();
        std::error_code ignored;
        // The overload with an error code doesn't throw when the folder can't be removed, so the
        // base TearDown still runs.
        std::filesystem::remove_all(root, ignored);
        WorldTest::TearDown();
    }
    std::filesystem::path Publish() {
        const std::filesystem::path file = root / "remote" / Kelvo::RemoteTextures::address;
        // The stream is a temporary that closes at the end of this statement, so the catalogue is
        // complete on disk before the path is returned.
        std::ofstream(file) << R"({"name": "textures", "entries": [{"key": "offers/sale.png", "type": "texture"}]})";
        return file;
    }
    void ReturnToTheGame() { static_cast<Engine::Component&>(*textures).OnApplicationFocus(true); }

    std::filesystem::path root;
    Ref<HeldConsent> consent = Engine::New<HeldConsent>();
    Ref<Kelvo::RemoteTextures> textures;
};

TEST_F(RemoteTexturesTest, TheCatalogueWaitsForConsentAndAFailedFetchIsTriedAgainOnReturn) {
    const std::filesystem::path catalogue = Publish();
    textures->InitAsync().Forget();
    Frames(5);
    ReturnToTheGame();
    Frames(5);
    // The lowest float is the value before any successful load. It is the most negative one,
    // unlike min(), which is the smallest positive normal value.
    const float never = std::numeric_limits<float>::lowest();
    EXPECT_FALSE(Engine::Assets::AddressExists("offers/sale.png")) << "nothing is fetched before consent";

    // Consent comes while the catalogue is away: the fetch fails and leaves no time.
    std::filesystem::remove(catalogue);
    consent->GiveConsent(1);
    textures->AcceptConsent({});
    Frames(5);
    EXPECT_EQ(textures->lastDownloadedTime(), never);
    EXPECT_FALSE(Engine::Assets::AddressExists("offers/sale.png"));

    Publish();
    Frames(30);
    ReturnToTheGame();
    Frames(5);
    EXPECT_TRUE(Engine::Assets::AddressExists("offers/sale.png"));
    const float loadedAt = textures->lastDownloadedTime();
    EXPECT_GT(loadedAt, never);

    // Within the hour a return fetches nothing new.
    Frames(30);
    ReturnToTheGame();
    Frames(5);
    // An unchanged time stands for no second download.
    EXPECT_EQ(textures->lastDownloadedTime(), loadedAt);
}

}  // namespace RemoteTexturesTests
