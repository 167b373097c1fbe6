/*
 * Follows bundles from a catalogue through size counting and download into the cache, including
 * failures and refused catalogues. Two downloaders drive this: FileDownloader copies from file
 * addresses a limited number of bytes per step, and ScriptedDownloader leaves every outcome to the
 * test. LoadCatalog returns an unfinished load that Assets::Update completes, and a running
 * download likewise needs Update to notice what its operations did. A bundle counts as present by
 * name and hash, so the cache outlives a reset of Assets.
 */
#include <gtest/gtest.h>

#include "engine/assets/AddressVariables.h"
#include "engine/assets/AssetsFixture.h"
#include "engine/assets/BundleCache.h"

namespace DownloadsTest {
using namespace Engine;
using AssetTesting::AssetsTest;

/// A downloader whose operations the test finishes by hand.
struct ScriptedDownloader : Downloader {
    // Transfers nothing and only records the request. The returned operation is the same object
    // the list keeps, so what the test does to it is seen by whoever asked for the download. The
    // index in the list is the order of starting.
    Ref<DownloadOperation> Start(const std::string& url, const std::filesystem::path& destination) override {
        auto operation = New<DownloadOperation>();
        started.push_back({url, destination, operation});
        return operation;
    }
    // Does nothing, so an operation moves only through Finish, AbortAll or a direct call on it.
    void Pump() override {}
    // Finished operations are skipped, so an abort does not turn an earlier success into a
    // failure.
    void AbortAll() override {
        for (auto& download : started)
            if (!download.operation->isDone()) download.operation->Fail("aborted");
    }
    // The file is written and closed before success is reported, because whoever sees the success
    // may use the file straight away. The destination's folder must already exist, as the stream
    // does not create it.
    void Finish(size_t index, const std::string& content) {
        std::ofstream(started[index].destination, std::ios::binary) << content;
        started[index].operation->Succeed();
    }
    struct Started {
        std::string url;
        std::filesystem::path destination;
        Ref<DownloadOperation> operation;
    };
    std::vector<Started> started;
};

/// Size data of bundles that share one pack: the first bundle of a pack counts the pack, the others 1.
struct PackSize : SizeData {
    PackSize(std::string pack, int64_t bytes) : pack(std::move(pack)), bytes(bytes) {}
    // A reset clears the packs of every PackSize, not just this one's. After it, the first bundle
    // of a pack returns its full bytes, and the others return 1 because the insert finds the name
    // already there.
    int64_t ComputeSize(const ResourceLocation&, bool resetSizes) override {
        if (resetSizes) counted().clear();
        return counted().insert(pack).second ? bytes : 1;
    }
    // Shared by all instances, since each bundle has its own PackSize and they must still see that
    // their pack was counted.
    static std::set<std::string>& counted() {
        static std::set<std::string> packs;
        return packs;
    }
    std::string pack;
    int64_t bytes;
};

// Makes an asset location that depends on the given bundles, which are what gets sized and
// downloaded.
Ref<ResourceLocation> Needing(const std::string& key, std::vector<Ref<ResourceLocation>> bundles) {
    return New<ResourceLocation>(key, key, "texture", std::move(bundles));
}

TEST_F(AssetsTest, SizePassResetsEachKindOnce) {
    auto bundle = [](const std::string& name, Ref<LocationData> data) {
        return New<ResourceLocation>(name, name, "bundle", std::vector<Ref<ResourceLocation>>{}, data);
    };
    auto a = bundle("a", New<PackSize>("pack", 3000));
    auto b = bundle("b", New<PackSize>("pack", 3000));
    auto c = bundle("c", New<PackSize>("pack", 3000));
    auto plain = bundle("plain", New<BundleData>("plain", "file:///nowhere", 500, "h1"));
    const std::vector<Ref<ResourceLocation>> locations{Needing("x", {a, b}), Needing("y", {c, plain})};
    // In x, a counts the pack with 3000 and b adds 1; in y, c adds 1 and plain 500, which makes
    // 3502. A reset for each location would count the pack again for c.
    EXPECT_EQ(3000 + 1 + 1 + 500, Assets::GetDownloadSize(locations));
    // A second pass resets the pack count, so the pack is counted in full again.
    EXPECT_EQ(3002 + 500, Assets::GetDownloadSize(locations));
    // The pack's name is still in the shared set from the call before, so getting 3000 for a shows
    // that a new pass resets on its first use of a kind.
    SizePass pass;
    EXPECT_EQ(3000, pass.Compute(*a));
    EXPECT_EQ(1, pass.Compute(*b));
    // A location without bundles has nothing to download.
    EXPECT_EQ(0, pass.Compute(*Needing("z", {})));
}

TEST_F(AssetsTest, BundlesDownloadIntoTheCacheAndLoad) {
    Write("remote/bundles/hero.bundle", std::string(10000, 'h'));
    Write("remote/catalog.json", R"({"bundles": [{"name": "hero", "url": "bundles/hero.bundle", "size": 10000,
        "hash": "v1"}], "entries": [{"key": "heroes/ares.png", "type": "texture", "bundle": "hero",
        "labels": ["heroes"]}]})");
    // With 4000 bytes a step, the 10000-byte bundle needs three updates, which gives the fractions
    // 0.4, 0.8 and 1.0 expected below.
    Assets::Initialize({{}, root / "cache", New<FileDownloader>(4000)});
    Ref<CatalogLoad> catalog = Assets::LoadCatalog(Url("remote/catalog.json"));
    // The catalogue's keys must not be visible before the Update that finishes loading it.
    EXPECT_FALSE(Assets::AddressExists("heroes"));
    Assets::Update();
    ASSERT_TRUE(catalog->succeeded()) << catalog->error();
    // Found through the label here, and through the asset's own key after the restart.
    const auto locations = Assets::Locate("heroes");
    ASSERT_EQ(1u, locations.size());
    EXPECT_EQ(10000, Assets::GetDownloadSize(locations));
    // Until the bundle is in the cache there is no file to name, and the path is empty.
    EXPECT_TRUE(Assets::ResolveFile(*locations.front()).empty());

    Ref<BundleDownload> download = Assets::DownloadDependencies(locations);
    std::vector<float> fractions;
    while (!download->isDone()) {
        Assets::Update();
        fractions.push_back(download->fraction());
    }
    ASSERT_TRUE(download->succeeded()) << download->error();
    EXPECT_EQ((std::vector<float>{0.4f, 0.8f, 1.0f}), fractions);
    EXPECT_EQ(0, Assets::GetDownloadSize(locations));
    EXPECT_EQ(std::string(10000, 'h'), Read(Assets::ResolveFile(*locations.front())));
    EXPECT_TRUE(Assets::DownloadDependencies(locations)->isDone());  // nothing left to fetch

    // The cache lasts: a fresh start finds the bundle without downloading.
    Assets::ResetForTests();
    // No downloader is given this time, so the size of 0 below can only come from what the cache
    // folder holds.
    Assets::Initialize({{}, root / "cache", {}});
    Assets::LoadCatalog(Url("remote/catalog.json"));
    Assets::Update();
    EXPECT_EQ(0, Assets::GetDownloadSize(Assets::Locate("heroes/ares.png")));
}

// Content that the game downloads instead of shipping: its source folder is left out of the content tree, and the
// catalogue that ships names it at an address the running game fills in, read when the download starts.
TEST_F(AssetsTest, ShippedCatalogueFetchesFromTheAddressKnownAtRunTime) {
    // The content tree's remote folder must stay out of the index even when a file is there.
    Write("content/remote/text/de.txt", "shipped by mistake");
    Write("content/catalogs/remote.json", R"({"bundles": [{"name": "text_de.txt",
        "url": "{Host.url}/text/de.txt", "size": 5, "hash": "d1"}],
        "entries": [{"key": "text/de.txt", "bundle": "text_de.txt"}]})");
    Write("host/text/de.txt", "Hallo");
    auto downloader = New<ScriptedDownloader>();
    // The catalogue inside the content tree is read during Initialize, so its keys can be located
    // without LoadCatalog or Update.
    Assets::Initialize({{root / "content"}, root / "cache", downloader});
    EXPECT_FALSE(Assets::content().Contains("remote/text/de.txt"));
    const auto locations = Assets::Locate("text/de.txt");
    ASSERT_EQ(1u, locations.size());
    EXPECT_EQ(5, Assets::GetDownloadSize(locations));

    // Without the variable's value the download fails and says why, rather than fetching from nowhere.
    Ref<BundleDownload> early = Assets::DownloadDependencies(locations);
    Assets::Update();
    ASSERT_TRUE(early->isDone());
    EXPECT_FALSE(early->succeeded());
    EXPECT_NE(std::string::npos, early->error().find("Host.url")) << early->error();
    // The address is worked out before the downloader is asked, so nothing was started.
    EXPECT_TRUE(downloader->started.empty());

    std::string host = "http://nowhere";
    AddressVariables::Set("Host.url", [&host] { return host; });
    // Changed after the variable was set but before the download starts. The recorded address
    // shows this later value, which proves that the function is called at the start of the
    // download.
    host = Url("host");
    Ref<BundleDownload> download = Assets::DownloadDependencies(locations);
    // The transfer begins inside DownloadDependencies, before any Update.
    ASSERT_EQ(1u, downloader->started.size());
    EXPECT_EQ(Url("host") + "/text/de.txt", downloader->started[0].url);
    downloader->Finish(0, "Hallo");
    while (!download->isDone()) Assets::Update();
    ASSERT_TRUE(download->succeeded()) << download->error();
    EXPECT_EQ("Hallo", Read(Assets::ResolveFile(*locations.front())));

    // A second start reads the shipped catalogue once, not twice.
    Assets::Initialize({{root / "content"}, root / "cache", downloader});
    EXPECT_EQ(1u, Assets::Locate("text/de.txt").size());
}

TEST_F(AssetsTest, DownloadFailureAndAbortAll) {
    auto downloader = New<ScriptedDownloader>();
    Assets::Initialize({{}, root / "cache", downloader});
    // These addresses are never contacted, as the scripted downloader only records them.
    auto big = New<ResourceLocation>("big", "u1", "bundle", std::vector<Ref<ResourceLocation>>{},
                                     New<BundleData>("big", "https://example.invalid/big", 3000, "h"));
    auto small = New<ResourceLocation>("small", "u2", "bundle", std::vector<Ref<ResourceLocation>>{},
                                       New<BundleData>("small", "https://example.invalid/small", 1000, "h"));
    Ref<BundleDownload> download = Assets::DownloadDependencies({Needing("x", {big, small})});
    ASSERT_EQ(2u, downloader->started.size());
    // Index 1 is small, because the bundles are started in the order they are listed.
    downloader->Finish(1, "s");
    downloader->started[0].operation->SetFraction(0.5f);
    Assets::Update();
    EXPECT_FALSE(download->isDone());
    // Progress is weighted by the declared sizes: half of 3000 plus all of 1000 is 2500 of 4000,
    // or 0.625. The single byte really written for small plays no part.
    EXPECT_FLOAT_EQ((3000 * 0.5f + 1000) / 4000, download->fraction());
    downloader->started[0].operation->Fail("HTTP 503");
    Assets::Update();
    EXPECT_TRUE(download->isDone());
    // One failed bundle fails the whole download, yet small, which arrived, stays in the cache.
    EXPECT_FALSE(download->succeeded());
    EXPECT_EQ("big: HTTP 503", download->error());
    EXPECT_TRUE(Assets::cache().Has("small", "h"));
    EXPECT_FALSE(Assets::cache().Has("big", "h"));

    Ref<BundleDownload> again = Assets::DownloadDependencies({Needing("x", {big, small})});
    ASSERT_EQ(3u, downloader->started.size());  // only the missing bundle is fetched again
    // Aborting finishes the download at once, with no Update needed, and the error names the
    // bundle it stopped.
    Assets::AbortAllDownloads();
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ("big: aborted", again->error());
}

TEST_F(AssetsTest, MissingFilesAndUnsafeCatalogues) {
    Assets::Initialize({{}, root / "cache", {}});
    Ref<CatalogLoad> missing = Assets::LoadCatalog(Url("remote/none.json"));
    Assets::Update();
    EXPECT_TRUE(missing->isDone());
    EXPECT_NE(std::string::npos, missing->error().find("not found")) << missing->error();

    // A bundle's name is checked when the catalogue is read, so one that climbs out of its folder
    // is refused before any download.
    Write("remote/evil.json", R"({"bundles": [{"name": "../../escape", "size": 1}], "entries": []})");
    Ref<CatalogLoad> evil = Assets::LoadCatalog(Url("remote/evil.json"));
    Assets::Update();
    EXPECT_FALSE(evil->succeeded());
    EXPECT_NE(std::string::npos, evil->error().find("unsafe")) << evil->error();

    // The entry points to a bundle that the catalogue does not define, which refuses the catalogue
    // and leaves its key unknown.
    Write("remote/bad.json", R"({"bundles": [], "entries": [{"key": "a", "bundle": "nope"}]})");
    Ref<CatalogLoad> bad = Assets::LoadCatalog(Url("remote/bad.json"));
    Assets::Update();
    EXPECT_FALSE(bad->succeeded());
    EXPECT_FALSE(Assets::AddressExists("a"));

    // Each pair is a catalogue and the words its error must contain. Valid JSON that is not an
    // object and text that breaks off give the same message; a value of the wrong type gives
    // another.
    const std::pair<std::string, std::string> refused[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"entries": [)", "not a JSON object"},
        {R"({"entries": [{"key": 5}]})", "wrong type"},
        {R"({"entries": [{"key": "b", "labels": "heroes"}]})", "wrong type"},
        {R"({"bundles": [{"name": "hero", "size": "big"}]})", "wrong type"},
    };
    for (size_t i = 0; i < std::size(refused); ++i) {
        const std::string file = "remote/refused" + std::to_string(i) + ".json";
        Write(file, refused[i].first);
        Ref<CatalogLoad> load = Assets::LoadCatalog(Url(file));
        Assets::Update();
        EXPECT_FALSE(load->succeeded()) << refused[i].first;
        EXPECT_NE(std::string::npos, load->error().find(refused[i].second)) << load->error();
    }
    // Key b was well formed apart from its labels, so its absence shows that a refused catalogue
    // leaves no entry behind.
    EXPECT_FALSE(Assets::AddressExists("b"));

    // A safe name is a single path part: separators, the parent step, the empty name and a space
    // are refused.
    const char* names[] = {"..", "a/b", "", "a\\b", "ok name"};
    for (const char* name : names) EXPECT_FALSE(BundleCache::IsSafeName(name)) << name;
    EXPECT_TRUE(BundleCache::IsSafeName("hero_ares-2.v1"));

    // The operation is held by reference and outlives the temporary downloader. It has failed by
    // the time Start returns, as this downloader does not take a web address.
    auto operation = FileDownloader().Start("https://example.invalid/x", root / "x");
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->succeeded());
}

}  // namespace DownloadsTest
