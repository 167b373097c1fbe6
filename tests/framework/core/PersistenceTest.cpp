/*
 * Tests how records are saved as text and read back, plain and enciphered. A module turns an
 * object into JSON and stores it under a key made from its type name, in the store that
 * RecordStore::Use has set. That store and the pass phrase of SecurePlayerPrefs are shared by the
 * whole process, so the fixture sets both before each test and puts them back afterwards. The last
 * test covers the cipher alone.
 */
#include <filesystem>

#include <unistd.h>

#include "FrameworkFixture.h"
#include "engine/data/Base64.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WholeFile.h"
#include "framework/core/persistence/AESEncryption.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/persistence/RecordStore.h"
#include "framework/core/persistence/SecurePlayerPrefs.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

class QueuedCommand : public Engine::Object {
public:
    static void Describe(Engine::Type<QueuedCommand>& type) {
        type.Name("FrameworkTests::QueuedCommand").Field("id", &QueuedCommand::id);
    }
    int id = 0;
};
class BuyCommand : public QueuedCommand {
public:
    static void Describe(Engine::Type<BuyCommand>& type) {
        // Naming QueuedCommand as base is what allows this class in a list of QueuedCommand
        // references.
        type.Name("FrameworkTests::BuyCommand").Base<QueuedCommand>().Field("price", &BuyCommand::price);
    }
    int price = 0;
};
class SellCommand : public QueuedCommand {
public:
    static void Describe(Engine::Type<SellCommand>& type) {
        type.Name("FrameworkTests::SellCommand").Base<QueuedCommand>().Field("item", &SellCommand::item);
    }
    std::string item;
};
/// Registered, but no command: a "$type" naming it must not be accepted in the command list.
class NotACommand : public Engine::Object {
public:
    static void Describe(Engine::Type<NotACommand>& type) { type.Name("FrameworkTests::NotACommand"); }
};
// Registration lets a "$type" name in stored text be turned back into a class when a record is
// loaded.
KELVO_REGISTER(QueuedCommand);
KELVO_REGISTER(BuyCommand);
KELVO_REGISTER(SellCommand);
KELVO_REGISTER(NotACommand);

struct BufferedActionsData {
    static void Describe(Engine::Type<BufferedActionsData>& type) {
        type.Name("FrameworkTests::BufferedActionsData")
            .Field("commands", &BufferedActionsData::commands)
            .Field("version", &BufferedActionsData::version);
    }
    // Declared with the base class, so a derived command needs its class name in the text to come
    // back as what it was.
    std::vector<Ref<QueuedCommand>> commands;
    // The default 7 marks a fresh record. Commands sets 9, so the version tells whether anything
    // was loaded.
    int version = 7;
};

class SettingsRecord : public Engine::Object {
public:
    static void Describe(Engine::Type<SettingsRecord>& type) {
        type.Name("FrameworkTests::SettingsRecord")
            .Field("music", &SettingsRecord::music)
            .Field("language", &SettingsRecord::language);
    }
    float music = 0.5f;
    std::string language = "en";
};
class KelvoSettingsRecord : public SettingsRecord {
public:
    static void Describe(Engine::Type<KelvoSettingsRecord>& type) {
        // Adds no fields, so a record of this class differs from its base by name alone.
        type.Name("FrameworkTests::KelvoSettingsRecord").Base<SettingsRecord>();
    }
};
KELVO_REGISTER(SettingsRecord);
KELVO_REGISTER(KelvoSettingsRecord);

template <class T>
struct ChatRecord {
    static void Describe(Engine::Type<ChatRecord>& type) {
        // The name carries the number of type arguments and not the arguments, so ChatRecord<int>
        // and ChatRecord<float> use the same key.
        type.Name("FrameworkTests::ChatRecord`1").Field("count", &ChatRecord::count);
    }
    int count = 0;
};

class PersistenceTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's file. The
        // remove below clears what an earlier process with the same id may have left.
        file = std::filesystem::temp_directory_path() / ("kelvo-records-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(file);
        store = std::make_unique<Engine::Preferences>(file);
        RecordStore::Use(store.get());
        // Kept so that TearDown can put it back, since the pass phrase outlives the test.
        m_PassPhrase = SecurePlayerPrefs::key();
        SecurePlayerPrefs::SetKey("Test Model 1");
    }
    void TearDown() override {
        // Must come before the fixture is destroyed, as RecordStore holds a bare pointer to the
        // store that the fixture owns.
        RecordStore::Use(nullptr);
        SecurePlayerPrefs::SetKey(m_PassPhrase);
        std::filesystem::remove(file);
        FrameworkTest::TearDown();
    }
    template <class Module>
    Ref<Module> MakeModule() {
        // The module is a component and can't exist without a game object to hold it.
        Ref<Engine::GameObject> object = Engine::GameObject::Create("Persistence");
        return object->AddComponent<Module>();
    }
    std::string FileText() const { return Engine::WholeFile::Read(file).value_or(""); }
    static BufferedActionsData Commands() {
        BufferedActionsData data;
        auto buy = New<BuyCommand>();
        buy->id = 1;
        buy->price = 250;
        auto sell = New<SellCommand>();
        sell->id = 2;
        sell->item = "rifle";
        auto plain = New<QueuedCommand>();
        plain->id = 3;
        // Two derived commands and one of the base class itself, so both ways of writing a list
        // entry are covered.
        data.commands = {buy, sell, plain};
        data.version = 9;
        return data;
    }
    static void ExpectCommands(const BufferedActionsData& data) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(data.commands.size(), 3u);
        ASSERT_TRUE(data.commands[0].Is<BuyCommand>());
        EXPECT_EQ(data.commands[0].As<BuyCommand>()->price, 250);
        ASSERT_TRUE(data.commands[1].Is<SellCommand>());
        EXPECT_EQ(data.commands[1].As<SellCommand>()->item, "rifle");
        // Compares the exact class, as a derived command would be wrong here too.
        EXPECT_EQ(data.commands[2]->GetType().id, typeid(QueuedCommand));
        EXPECT_EQ(data.version, 9);
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::Preferences> store;

private:
    std::string m_PassPhrase;
};

TEST_F(PersistenceTest, ARecordOfDerivedObjectsComesBackUnderItsSpelledOutName) {
    Ref<PersistenceModule> module = MakeModule<PersistenceModule>();
    module->Save(Commands());
    const std::string text = store->GetString("BufferedActionsData");
    EXPECT_NE(text.find("\"$type\":\"FrameworkTests::BuyCommand\""), std::string::npos);
    // The third command has just the class that the list declares, so its type name is left out of
    // the text.
    EXPECT_EQ(text.find("FrameworkTests::QueuedCommand"), std::string::npos);
    // A store read afresh, as after a restart.
    Engine::Preferences reopened(file);
    RecordStore::Use(&reopened);
    ExpectCommands(module->Load<BufferedActionsData>());
}

TEST_F(PersistenceTest, NamesFollowTheDeclaredClassTheRunTimeClassAndTheGenericArity) {
    Ref<PersistenceModule> module = MakeModule<PersistenceModule>();
    KelvoSettingsRecord settings;
    settings.music = 0.25f;
    // The type argument decides the key, so the derived object is stored as SettingsRecord.
    module->Save<SettingsRecord>(settings);
    // Seen as a plain Object, the record takes its key from the run-time class, so a second entry
    // appears.
    module->Save(static_cast<const Engine::Object&>(settings));
    EXPECT_TRUE(store->HasKey("SettingsRecord"));
    EXPECT_TRUE(store->HasKey("KelvoSettingsRecord"));
    module->Save(ChatRecord<int>{3});
    // Saved with int and loaded with float: the count 3 comes back because both share one key.
    EXPECT_EQ(module->Load<ChatRecord<float>>().count, 3);
    EXPECT_TRUE(store->HasKey("ChatRecord`1"));

    Ref<SettingsRecord> loaded = module->Load<SettingsRecord>();
    EXPECT_FLOAT_EQ(loaded->music, 0.25f);
    SettingsRecord existing;
    existing.language = "de";
    // The text has no language. Loading into an existing object changes only the fields it finds,
    // so "de" stays and is not reset to the default "en".
    store->SetString("SettingsRecord", R"({"music":1.0})");
    module->Load(existing);
    EXPECT_FLOAT_EQ(existing.music, 1.0f);
    EXPECT_EQ(existing.language, "de");
}

TEST_F(PersistenceTest, MissingOrEmptyRecordsLoadFreshAndClearingRemovesEveryKey) {
    Ref<PersistenceModule> module = MakeModule<PersistenceModule>();
    EXPECT_EQ(module->Load<BufferedActionsData>().version, 7);
    // Empty text is treated like a missing record and is not parsed, since as JSON it would be an
    // error.
    store->SetString("BufferedActionsData", "");
    EXPECT_EQ(module->Load<BufferedActionsData>().version, 7);
    // A key that no module wrote, to show that clearing empties the whole store and not just the
    // records.
    store->SetString("written elsewhere", "x");
    module->Save(Commands());
    module->ClearAllData();
    // Opens the file anew, so the keys must be gone from disk and not only from memory.
    EXPECT_TRUE(Engine::Preferences(file).Keys().empty());
}

TEST_F(PersistenceTest, TypeNamesMayOnlyCreateRegisteredClassesThatFitTheMember) {
    Ref<PersistenceModule> module = MakeModule<PersistenceModule>();
    // Three ways to fail: a registered class that is no command, a class nobody registered, and
    // text that isn't JSON.
    for (const char* text : {R"({"commands":[{"$type":"FrameworkTests::NotACommand"}]})",
                             R"({"commands":[{"$type":"Nowhere::Gadget"}]})", "{not json"}) {
        store->SetString("BufferedActionsData", text);
        EXPECT_ANY_THROW(module->Load<BufferedActionsData>()) << text;
        // A failed load leaves the stored text as it was, so the record isn't lost.
        EXPECT_EQ(store->GetString("BufferedActionsData"), text);
    }
}

TEST_F(PersistenceTest, EncipheredRecordsRoundTripUnreadablyAndAWrongPassPhraseReadsAsFresh) {
    Ref<PersistenceModuleObfuscated> module = MakeModule<PersistenceModuleObfuscated>();
    Engine::Container container;
    module->InstallBindings(container);
    // The module binds itself under its base class, so code that asks for PersistenceModule gets
    // the enciphering one without knowing it.
    EXPECT_EQ(container.Resolve<PersistenceModule>(), module);

    module->Save(Commands());
    ExpectCommands(module->Load<BufferedActionsData>());
    const std::string onDisk = FileText();
    // Looks for the record's name as well as for its contents, since the key is hidden too.
    for (const char* secret : {"BufferedActionsData", "rifle", "price", "$type"})
        EXPECT_EQ(onDisk.find(secret), std::string::npos) << secret;
    ASSERT_EQ(store->Keys().size(), 1u);
    EXPECT_EQ(store->Keys()[0], SecurePlayerPrefs::GenerateMD5("BufferedActionsData"));
    // An MD5 hash has 16 bytes, so it always makes 32 hex digits, whatever the length of the name.
    // The long input below also checks that the letters are upper case.
    EXPECT_EQ(SecurePlayerPrefs::GenerateMD5("x").size(), 32u);
    EXPECT_EQ(SecurePlayerPrefs::GenerateMD5(std::string(500, 'y')).find_first_not_of("0123456789ABCDEF"),
              std::string::npos);

    SecurePlayerPrefs::SetKey("Another Model");
    // The key is made from the name alone, so the entry is still found, but it can't be deciphered
    // and counts as missing: version 7 and no exception. Reading leaves the entry in place.
    EXPECT_EQ(module->Load<BufferedActionsData>().version, 7);
    EXPECT_EQ(store->Keys().size(), 1u);
    EXPECT_EQ(SecurePlayerPrefs::GetString("never set", std::string("fallback")), "fallback");
    // Without a fallback, a missing key gives no value at all, which differs from stored empty
    // text.
    EXPECT_EQ(SecurePlayerPrefs::GetString("never set"), std::nullopt);

    SecurePlayerPrefs::SetKey("");
    // Written out with a catch because the exact message is checked, its closing space included.
    try {
        module->Save(Commands());
        ADD_FAILURE() << "saved without a pass phrase";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Please provide encryption key ");
    }
}

TEST(AESEncryptionTest, FreshSaltsDecipherOnlyWithTheirPassPhrase) {
    AESEncryption aes;
    const std::string first = aes.Encrypt("héllo records", "model");
    const std::string second = aes.Encrypt("héllo records", "model");
    // Text and pass phrase are the same, so the difference comes from the salt. Both still
    // decipher, since each cipher text brings along what it needs besides the pass phrase.
    EXPECT_NE(first, second);
    std::string plain;
    for (const std::string& cipher : {first, second}) {
        EXPECT_TRUE(aes.TryDecrypt(cipher, "model", plain));
        EXPECT_EQ(plain, "héllo records");
    }
    // Even empty text makes 32 bytes, so its cipher text can't be mistaken for an empty string,
    // which TryDecrypt turns down below.
    EXPECT_EQ(Engine::Base64::Decode(aes.Encrypt("", "model")).size(), 32u);
    EXPECT_THROW((void)aes.Encrypt("x", ""), std::invalid_argument);

    struct Case {
        std::string cipher;
        std::string passPhrase;
    };
    // In turn: a wrong pass phrase, valid base64 of just three bytes, text that isn't base64, no
    // cipher text, and no pass phrase.
    for (const Case& c : {Case{first, "other model"}, Case{"AAAA", "model"}, Case{"not base64!", "model"},
                          Case{"", "model"}, Case{first, ""}}) {
        // Filled beforehand, so the check for emptiness proves that a failed call clears the
        // output and leaves no old text to be taken for a result.
        plain = "stale";
        EXPECT_FALSE(aes.TryDecrypt(c.cipher, c.passPhrase, plain)) << c.cipher << " / " << c.passPhrase;
        EXPECT_TRUE(plain.empty());
    }
}

}  // namespace FrameworkTests
