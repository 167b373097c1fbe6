/*
 * Loads a catalogue and its picture from the game server's content route and checks what reaches
 * the asset system when the server is up, down, faulty or slow. The fixture writes the remote
 * folder first, then starts the server on it and points the asset system at an empty cache beside
 * it. Loads go forward by calling Update between short sleeps, and the tests inspect the finished
 * load. Faults are set through the server's control object and cleared again before recovery is
 * checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../LocalServerFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/HttpDownloader.h"
#include "engine/platform/WholeFile.h"

namespace ServedContentTest {
using namespace Kelvo::Local;

/// The game server with a remote content folder of one picture and its catalogue, and the asset system
/// downloading from it over HTTP into a cache.
class ServedContentTest : public LocalServerFixture {
protected:
    // The folder path and its files come before the base set-up, because Configure passes that
    // path to the server's settings.
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders.
        root = std::filesystem::temp_directory_path() / ("kelvo-served-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "remote" / "Textures");
        std::ofstream(root / "remote" / "Textures" / "sale.png", std::ios::binary) << kPicture;
        // The declared size of 12 is the length of "picture data" (7 + 1 + 4). The two must change
        // together, since a test expects 12 as the download size.
        std::ofstream(root / "remote" / "catalog_RemoteTextures.json")
            << R"({"name": "RemoteTextures", "bundles": [{"name": "sale", "url": "Textures/sale.png", "size": 12,)"
               R"( "hash": "h1"}], "entries": [{"key": "Textures/sale.png", "type": "texture", "bundle": "sale"}]})";
        LocalServerFixture::SetUp();
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{}, root / "cache", Engine::New<Engine::HttpDownloader>(2)});
    }
    void TearDown() override {
        // The asset system is reset and the server torn down before the folder goes, since both
        // the cache and the served files lie in it. The error code overload keeps a failed removal
        // from throwing.
        Engine::Assets::ResetForTests();
        LocalServerFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    void Configure(GameServerSettings& settings) override { settings.remoteContent = root / "remote"; }

    /// Real time has to pass for a transfer; the asset system only looks at it once a frame.
    template <class Load>
    void Await(const Load& load) {
        // Waits at least 4 s in 2000 steps and then returns without a failure, so a test has to
        // check isDone or succeeded itself.
        for (int frame = 0; frame < 2000 && !load->isDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Engine::Assets::Update();
        }
    }
    Engine::Ref<Engine::CatalogLoad> LoadCatalogue() {
        auto load = Engine::Assets::LoadCatalog(server->address() + "/content/catalog_RemoteTextures.json");
        Await(load);
        return load;
    }

    static constexpr const char* kPicture = "picture data";
    std::filesystem::path root;
};

TEST_F(ServedContentTest, TheCatalogueAndItsPictureArriveFromTheServerOnceEachAndNotWhileItIsDown) {
    server->Down();
    auto failed = LoadCatalogue();
    // Tells a load that ended in failure from one that merely outlasted the wait.
    ASSERT_TRUE(failed->isDone());
    EXPECT_FALSE(failed->succeeded());
    EXPECT_FALSE(Engine::Assets::AddressExists("Textures/sale.png"));

    server->Up();
    auto loaded = LoadCatalogue();
    ASSERT_TRUE(loaded->succeeded()) << loaded->error();
    ASSERT_TRUE(Engine::Assets::AddressExists("Textures/sale.png"));
    // Fetched again, as on a later return to the game: the new copy replaces the old, so the picture counts once.
    ASSERT_TRUE(LoadCatalogue()->succeeded());
    EXPECT_EQ(Engine::Assets::Locate("Textures/sale.png").size(), 1u);
    // Nothing is in the cache yet, so the full declared size is still to come. A picture counted
    // twice would give 24.
    EXPECT_EQ(Engine::Assets::GetDownloadSize(Engine::Assets::Locate("Textures/sale.png")), 12);
    auto download = Engine::Assets::DownloadDependencies(Engine::Assets::Locate("Textures/sale.png"));
    Await(download);
    ASSERT_TRUE(download->succeeded()) << download->error();
    // The cache file is found by bundle name and hash, the "sale" and "h1" of the catalogue, and
    // must hold the served bytes unchanged.
    EXPECT_EQ(Engine::WholeFile::Read(Engine::Assets::cache().PathOf("sale", "h1")), kPicture);
}

// The server is up and the route answers, but no such catalogue was written, so the load has to
// finish with the HTTP status in its error text.
TEST_F(ServedContentTest, AMissingFileIsNotFound) {
    auto load = Engine::Assets::LoadCatalog(server->address() + "/content/catalog_Nothing.json");
    Await(load);
    ASSERT_TRUE(load->isDone());
    EXPECT_NE(load->error().find("404"), std::string::npos) << load->error();
}

TEST_F(ServedContentTest, TheContentRouteFailsByItsOwnSwitchesAndRecovers) {
    ServerControl& control = server->control();
    // The game API's faults for every endpoint leave the content alone.
    control.ForceStatus("*", 500);
    control.ForceCode("*", 3001);
    // Succeeds with both wildcard faults still set: "*" does not reach the content route, which
    // has to be named as "content".
    EXPECT_TRUE(LoadCatalogue()->succeeded());
    control.Clear();

    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*set)(ServerControl&);
        const char* error;
    };
    const Case cases[] = {
        {"failing", [](ServerControl& c) { c.ForceStatus("content", 503); }, "503"},
        {"reply lost", [](ServerControl& c) { c.LoseReply("content"); }, ""},
        {"half a file", [](ServerControl& c) { c.BreakBody("content", true); }, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.set(control);
        auto failed = LoadCatalogue();
        ASSERT_TRUE(failed->isDone());
        EXPECT_FALSE(failed->succeeded());
        EXPECT_NE(failed->error().find(test.error), std::string::npos) << failed->error();
        // Clearing comes before the recovery load, and it also means that the next case starts
        // with no fault set.
        control.Clear();
        EXPECT_TRUE(LoadCatalogue()->succeeded()) << "the host recovers once mended";
    }

    // A slow host still delivers.
    control.Delay("content", 300);
    // The clock is read before the load starts, so the measured time includes the full 300 ms
    // delay. There is just a lower bound, as a busy machine may take longer; the 4 s wait in Await
    // leaves room for that.
    const auto start = std::chrono::steady_clock::now();
    auto slow = LoadCatalogue();
    EXPECT_TRUE(slow->succeeded()) << slow->error();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

}  // namespace ServedContentTest
