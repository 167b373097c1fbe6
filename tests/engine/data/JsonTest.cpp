/*
 * Covers JSON text and the serializer that maps it onto C++ types. Each sample type has a static
 * Describe that lists its members, and the serializer follows that list for both reading and
 * writing. The early tests use Json values alone; the later ones convert objects to text and back,
 * and compare the exact text or error message, so the order of the Field calls matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/data/JsonSerializer.h"

namespace JsonTestSample {
using namespace Engine;

enum class Element { Kinetic = 1, Toxic = 2 };
// These names are what the writer puts out as map keys; the reader takes either the name or the
// number, so "1" also means Kinetic.
void Describe(EnumType<Element>& type) { type.Value("Kinetic", Element::Kinetic).Value("Toxic", Element::Toxic); }

struct Command : Object {
    static void Describe(Type<Command>& type) { type.Name("Kelvo::Command").Field("postData", &Command::postData); }
    std::map<std::string, std::string> postData;
};
KELVO_REGISTER(Command);

struct QuickWin : Command {
    static void Describe(Type<QuickWin>& type) {
        // Base brings in the fields of Command ahead of its own, which is why postData is written
        // before stars.
        type.Name("Kelvo::QuickWin").Base<Command>().Field("stars", &QuickWin::stars);
    }
    int stars = 0;
};
KELVO_REGISTER(QuickWin);

struct Reward {
    static void Describe(Type<Reward>& type) { type.Field("amount", &Reward::amount).Field("share", &Reward::share); }
    int32_t amount = 0;
    float share = 0;
};

struct Record : Object {
    static void Describe(Type<Record>& type) {
        type.Name("Kelvo::Record")
            .Field("id", &Record::id)
            .Field("name", &Record::name)
            .Field("elements", &Record::elements)
            .Field("reward", &Record::reward)
            .Field("commands", &Record::commands)
            .Field("keep", &Record::keep);
    }
    int64_t id = 0;
    std::string name = "default";
    std::map<Element, int> elements;
    Reward reward;
    std::vector<Ref<Command>> commands;
    // Starts as true so that a reader which cleared absent members would be noticed.
    bool keep = true;
};
KELVO_REGISTER(Record);

TEST(Json, KeepsOrderExactIntegersAndNull) {
    // The two integers are the ends of the int64_t range. Passing through a double would round the
    // first up to 2^63, so integers have to stay integers from parsing to dumping.
    Json json = Json::Parse(R"({"z":9223372036854775807,"a":null,"m":"","n":-9223372036854775808,"f":0.5})");
    ASSERT_EQ(json.members().size(), 5u);
    EXPECT_EQ(json.members()[0].key, "z");
    EXPECT_EQ(json["z"].AsInt(), INT64_MAX);
    EXPECT_EQ(json["n"].AsInt(), INT64_MIN);
    EXPECT_TRUE(json["a"].IsNull());
    EXPECT_EQ(json["m"].AsString(), "");
    EXPECT_EQ(json.Dump(), R"({"z":9223372036854775807,"a":null,"m":"","n":-9223372036854775808,"f":0.5})");
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
    EXPECT_EQ(Json(uint32_t{7}).AsInt(), 7);
    // 2^63 is one more than INT64_MAX, so this unsigned value has no exact signed form and is
    // refused, while the small one above converts.
    EXPECT_THROW(Json(uint64_t{1} << 63), JsonError);
    EXPECT_EQ(json.Find("Z"), nullptr);
    EXPECT_EQ(json.Find("Z", true)->AsInt(), INT64_MAX);
    // A default-made Json accepts members and becomes an object, whereas an array refuses them.
    Json added;
    added.AddMember("b", 1);
    added.AddMember("a", Json::Object())["c"] = 2;
    EXPECT_EQ(added.Dump(), R"({"b":1,"a":{"c":2}})") << "an added member goes last and can be filled";
    EXPECT_THROW(Json::Array().AddMember("a", 1), JsonError);
}

TEST(Json, WritesTextsThatReadBack) {
    Json json = Json::Object();
    // The explicit length counts bytes: the last character is two bytes of UTF-8, which brings the
    // total to 24.
    json["text"] = std::string("line\nbreak \"quoted\" \x01 \xc3\xa9", 24);
    // A whole float has to keep a mark of its kind in the text; written as a bare 2 it would read
    // back as an integer.
    json["whole"] = 2.0;
    Json back = Json::Parse(json.Dump());
    EXPECT_EQ(back["text"].AsString(), json["text"].AsString());
    EXPECT_EQ(back["whole"].kind(), JsonKind::Float);
    // Without an indent the dump is a single line, and the line break inside the text is escaped.
    EXPECT_EQ(json.Dump().find('\n'), std::string::npos);
}

TEST(Json, RejectsBadText) {
    for (std::string_view text : {"", "{", "[1,]", "{\"a\":1} x", "tru", "\"\xff\"", "{'a':1}"})
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    // Nesting this deep must end in a JsonError; a parser that recursed for each bracket without a
    // limit could exhaust the stack first.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), JsonError);
}

TEST(JsonSerializer, RoundTripsADescribedRecordWithDerivedCommands) {
    auto record = New<Record>();
    record->id = 9007199254740993;  // not exact as a double
    record->name = "Ann";
    record->elements = {{Element::Toxic, 3}};
    record->reward = {7, 0.1f};
    auto win = New<QuickWin>();
    win->stars = 3;
    win->postData["mission"] = "12";
    // The list is declared as holding Command, so the QuickWin needs a "$type" to be created
    // again, while the plain Command is written without one.
    record->commands = {win, New<Command>()};

    std::string text = JsonSerializer::ToText(Ref<Record>(record));
    EXPECT_NE(
        text.find(R"("commands":[{"$type":"Kelvo::QuickWin","postData":{"mission":"12"},"stars":3},{"postData":{}}])"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("elements":{"Toxic":3})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("share":0.1)"), std::string::npos) << text;

    auto back = JsonSerializer::FromText<Ref<Record>>(text);
    EXPECT_EQ(back->id, 9007199254740993);
    EXPECT_EQ(back->name, "Ann");
    EXPECT_EQ(back->elements.at(Element::Toxic), 3);
    // Compared without tolerance: 0.1f has no exact decimal form of that length, yet its text must
    // lead back to the same float.
    EXPECT_EQ(back->reward.share, 0.1f);
    ASSERT_EQ(back->commands.size(), 2u);
    ASSERT_TRUE(back->commands[0].Is<QuickWin>());
    EXPECT_EQ(back->commands[0].As<QuickWin>()->stars, 3);
    EXPECT_EQ(back->commands[0]->postData.at("mission"), "12");
    EXPECT_FALSE(back->commands[1].Is<QuickWin>());
}

TEST(JsonSerializer, ReadsOnlyThePresentMembers) {
    // "ID" matches only because of ignoreCase, and a null leaves the default name in place just as
    // an absent member does.
    auto record =
        JsonSerializer::FromText<Ref<Record>>(R"({"ID":5,"name":null,"elements":{"1":2}})", {.ignoreCase = true});
    EXPECT_EQ(record->id, 5);
    EXPECT_EQ(record->name, "default");
    EXPECT_TRUE(record->keep);
    EXPECT_EQ(record->elements.at(Element::Kinetic), 2);

    Record existing;
    existing.name = "kept";
    // Overwrite fills an object that already exists, so the "$type" of an unrelated class is
    // passed over here instead of being refused.
    JsonSerializer::Overwrite(Json::Parse(R"({"$type":"Kelvo::QuickWin","id":8})"), existing);
    EXPECT_EQ(existing.id, 8);
    EXPECT_EQ(existing.name, "kept");
}

struct Renamed {
    // AlsoRead adds a second name for reading only; writing uses "xp".
    static void Describe(Type<Renamed>& type) { type.Field("xp", &Renamed::experience).AlsoRead("experience"); }
    int64_t experience = 0;
};

TEST(JsonSerializer, AFieldIsAlsoReadUnderItsOlderNameButWrittenUnderItsOwn) {
    struct Case {
        const char* text;
        int64_t experience;
    };
    // When both names are present the field's own name wins wherever it stands: experience 5
    // followed by xp 4 gives 4. The last case leaves 0, since the older name is also matched by
    // exact letter case.
    for (const Case& c : {Case{R"({"xp":4})", 4}, Case{R"({"experience":5})", 5}, Case{R"({"experience":5,"xp":4})", 4},
                          Case{R"({"Experience":6})", 0}})
        EXPECT_EQ(JsonSerializer::FromText<Renamed>(c.text).experience, c.experience) << c.text;
    EXPECT_EQ(JsonSerializer::FromText<Renamed>(R"({"EXPERIENCE":6})", {.ignoreCase = true}).experience, 6);
    EXPECT_EQ(JsonSerializer::ToText(Renamed{7}), R"({"xp":7})");
}

TEST(JsonSerializer, NamesTheMemberOfAWrongValue) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The path in front of each message grows with the nesting: members are joined by dots and
    // list items add their index, as in commands[1].postData.a. A wrong value at the root has no
    // path at all. 4294967296 is 2^32, which fits the parsed integer but not the int32_t member.
    const Case cases[] = {
        {R"({"id":"5"})", "id: expected an integer, got a text"},
        {R"({"id":1.5})", "id: expected an integer, got 1.5"},
        {R"({"reward":{"amount":4294967296}})", "reward.amount: 4294967296 is out of range for int"},
        {R"({"commands":[{},{"postData":{"a":1}}]})", "commands[1].postData.a: expected a text, got an integer"},
        {R"({"commands":[{"$type":"Nothing"}]})", "commands[0]: cannot create class \"Nothing\""},
        {R"({"commands":[{"$type":"Kelvo::Record"}]})", "commands[0]: Kelvo::Record is no Kelvo::Command"},
        {R"({"elements":{"Fire":1}})", "elements.Fire: \"Fire\" is no value of JsonTestSample::Element"},
        {R"({"keep":1})", "keep: expected a boolean, got an integer"},
        {R"([1])", "expected an object, got an array"},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer::FromText<Ref<Record>>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

struct Claims : Object {
    // IgnoreCase belongs to the type, so its readers need no option for it.
    static void Describe(Type<Claims>& type) { type.IgnoreCase().Field("claimedDays", &Claims::claimedDays); }
    std::set<int32_t> claimedDays;
};

struct LateClaims : Claims {
    // Does not ask for IgnoreCase itself; the setting comes along with Base, and covers the added
    // field "late" too.
    static void Describe(Type<LateClaims>& type) { type.Base<Claims>().Field("late", &LateClaims::late); }
    bool late = false;
};

struct Waiting {
    static void Describe(Type<Waiting>& type) { type.Field("rewards", &Waiting::rewards); }
    std::optional<std::vector<Reward>> rewards;
};

TEST(JsonSerializer, AnOptionalMemberTellsAnAbsentValueFromAnEmptyOneBothWays) {
    struct Case {
        const char* text;
        // nullopt stands for no list at all, 0 for a list that is present but empty.
        std::optional<size_t> count;
        const char* written;
    };
    for (const Case& c : {Case{R"({})", std::nullopt, R"({"rewards":null})"},
                          Case{R"({"rewards":null})", std::nullopt, R"({"rewards":null})"},
                          Case{R"({"rewards":[]})", 0, R"({"rewards":[]})"},
                          Case{R"({"rewards":[{"amount":4}]})", 1, R"({"rewards":[{"amount":4,"share":0.0}]})"}}) {
        SCOPED_TRACE(c.text);
        const Waiting read = JsonSerializer::FromText<Waiting>(c.text);
        // Has to be an ASSERT, because the size check below dereferences the optional whenever a
        // count is expected.
        ASSERT_EQ(read.rewards.has_value(), c.count.has_value());
        if (c.count) EXPECT_EQ(read.rewards->size(), *c.count);
        EXPECT_EQ(JsonSerializer::ToText(read), c.written);
    }
}

TEST(JsonSerializer, ASetKeepsEachValueOnceAndAClassMayIgnoreLetterCase) {
    // The repeated 3 is dropped without an error, and the set's own order makes the output [1,3].
    auto claims = JsonSerializer::FromText<Ref<LateClaims>>(R"({"CLAIMEDDAYS":[3,1,3],"Late":true})");
    EXPECT_EQ(claims->claimedDays, (std::set<int32_t>{1, 3}));
    EXPECT_TRUE(claims->late);
    EXPECT_EQ(JsonSerializer::ToText(*claims), R"({"claimedDays":[1,3],"late":true})");

    // With two spellings that both match when case is ignored, the exact one supplies the value.
    auto exact = JsonSerializer::FromText<Ref<Claims>>(R"({"claimeddays":[1],"claimedDays":[2]})");
    EXPECT_EQ(exact->claimedDays, std::set<int32_t>{2});
    EXPECT_THROW(JsonSerializer::FromText<Ref<Claims>>(R"({"claimedDays":[1,"2"]})"), JsonError);
}

struct Pass : Object {
    static void Describe(Type<Pass>& type) {
        // Property takes a getter and no way to store, and although it is listed between two
        // fields it is written after them.
        type.Field("token", &Pass::token).Property("valid", &Pass::valid).Field("uses", &Pass::uses);
    }
    bool valid() const { return !token.empty() && uses > 0; }
    std::string token;
    int32_t uses = 0;
};

struct DayPass : Pass {
    static void Describe(Type<DayPass>& type) { type.Base<Pass>().Field("day", &DayPass::day); }
    int32_t day = 0;
};

TEST(JsonSerializer, AReadOnlyPropertyIsWrittenAfterTheFieldsAndPassedByWhenRead) {
    // Field walkers (copies, content, checks) never see it: it has no storage of its own.
    EXPECT_EQ(TypeOf<DayPass>().fields.size(), 3u);
    // The property is inherited through Base, while the three fields are token, uses and day.
    ASSERT_EQ(TypeOf<DayPass>().properties.size(), 1u);
    struct Case {
        const char* text;
        const char* written;
    };
    // Whatever the text says about "valid", the output is computed again from token and uses: an
    // empty token gives false even when true was read. The last case has a value of the wrong
    // kind, which raises no error because it is never converted.
    for (const Case& c :
         {Case{R"({"token":"t","uses":2,"day":4})", R"({"token":"t","uses":2,"day":4,"valid":true})"},
          Case{R"({"token":"t","uses":2,"day":4,"valid":false})", R"({"token":"t","uses":2,"day":4,"valid":true})"},
          Case{R"({"token":"","uses":2,"valid":true})", R"({"token":"","uses":2,"day":0,"valid":false})"},
          Case{R"({"valid":"never read"})", R"({"token":"","uses":0,"day":0,"valid":false})"}}) {
        SCOPED_TRACE(c.text);
        auto pass = JsonSerializer::FromText<Ref<DayPass>>(c.text);
        EXPECT_EQ(JsonSerializer::ToText(pass), c.written);
        // Reading the written text and writing it again must change nothing.
        EXPECT_EQ(JsonSerializer::ToText(JsonSerializer::FromText<Ref<DayPass>>(c.written)), c.written);
    }
}

}  // namespace JsonTestSample
