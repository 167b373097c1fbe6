/*
 * Checks the reflection layer: classes and enums describe themselves once, and code then finds,
 * creates, fills and constructs them by name or type description. The sample classes form a small
 * hierarchy with values, lists, references and injected dependencies. Registered names are shared
 * by the whole process, so the sample Weapon is registered once and the name conflict test relies
 * on it being there first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RefusedTypeNames.h"
#include "engine/core/Type.h"

namespace TypeTestSample {
using namespace Engine;

enum class Rarity { Common, Rare };
// An enum cannot have member functions, so its description is a free function taking the
// description to fill.
void Describe(EnumType<Rarity>& type) { type.Value("Common", Rarity::Common).Value("Rare", Rarity::Rare); }

/// Bits with gaps and a name spelled otherwise than its enumerator.
enum class WeaponKind : int32_t { None = 0, Rifle = 1, Shotgun = 8, All = 15 };
void Describe(EnumType<WeaponKind>& type) {
    // The macro names each value after its enumerator; All gets another name, so it is added by
    // hand.
    KELVO_ENUM_VALUES(type, WeaponKind, None, Rifle, Shotgun);
    type.Value("Everything", WeaponKind::All);
}

struct Clock : Object {};
struct Pool : Object {};

struct Item : Object {
    static void Describe(Type<Item>& type) { type.Field("power", &Item::power).Field("rarity", &Item::rarity); }
    // Records whether a clock was injected, so the test can read both the order and the arguments
    // of the calls.
    void Construct(Ref<Clock> clock) { constructed.push_back("item " + std::to_string(clock.object() != nullptr)); }
    int power = 1;
    Rarity rarity = Rarity::Common;
    std::vector<std::string> constructed;
};

struct Weapon : Item {
    static void Describe(Type<Weapon>& type) {
        // Naming the base brings in the inherited fields ahead of its own: power and rarity, then
        // ammo and mods.
        type.Name("Kelvo::Weapon").Base<Item>().Field("ammo", &Weapon::ammo).Field("mods", &Weapon::mods);
    }
    // A single reference is resolved as one object, a vector of references as all objects of the
    // class.
    void Construct(Ref<Pool> pool, std::vector<Ref<Clock>> clocks) {
        constructed.push_back("weapon " + std::to_string(pool.object() != nullptr) + " " +
                              std::to_string(clocks.size()));
    }
    std::vector<int> ammo;
    std::vector<Ref<Item>> mods;
};
KELVO_REGISTER(Weapon);

/// Another class that claims the weapon's name, as a copy-pasted test class would.
struct Impostor : Item {
    static void Describe(Type<Impostor>& type) { type.Name("Kelvo::Weapon").Base<Item>(); }
};

struct FakeInjector : Injector {
    // Matches the exact class; any other type yields an empty reference.
    Ref<Object> ResolveOne(const std::type_info& type, bool) override {
        if (type == typeid(Clock)) return New<Clock>();
        if (type == typeid(Pool)) return New<Pool>();
        return {};
    }
    std::vector<Ref<Object>> ResolveAll(const std::type_info& type) override {
        // Two separate objects, which is where the 2 in the expected "weapon 1 2" comes from.
        return {ResolveOne(type, false), ResolveOne(type, false)};
    }
};

TEST(Type, DescribesFieldsBasesAndNames) {
    const TypeInfo* weapon = Types::Find("Weapon");
    ASSERT_TRUE(weapon);
    // The short and the full name lead to the same description object.
    EXPECT_EQ(weapon, Types::Find("Kelvo::Weapon"));
    EXPECT_TRUE(weapon->IsA(TypeOf<Item>()));
    ASSERT_EQ(weapon->fields.size(), 4u);
    EXPECT_EQ(weapon->fields[0].name, "power");

    Ref<Object> made = weapon->create();
    // Fields are addressed from the start of the concrete class, so the Object pointer must be
    // converted before At is used.
    auto* self = weapon->fromObject(made.get());
    weapon->FindField("power")->type().setInt(weapon->FindField("power")->At(self), 42);
    const FieldInfo* mods = weapon->FindField("mods");
    EXPECT_EQ(mods->type().kind, TypeKind::List);
    EXPECT_EQ(mods->type().element().kind, TypeKind::Ref);
    EXPECT_EQ(made.As<Weapon>()->power, 42);
    EXPECT_EQ(&made->GetType(), weapon);
}

TEST(Type, ASecondClassUnderATakenNameIsRefusedLoudlyAndTheFirstKeepsIt) {
    std::vector<std::string> errors;
    const int listener = Log::Listen([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    Types::Register(TypeOf<Weapon>());
    EXPECT_TRUE(errors.empty()) << "the same class twice is no conflict";
    Types::Register(TypeOf<Impostor>());
    // The listener refers to the local error list, so it has to be removed before that list goes
    // away.
    Log::Unlisten(listener);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Kelvo::Weapon"), std::string::npos);
    EXPECT_EQ(Types::Find("Kelvo::Weapon"), &TypeOf<Weapon>());
    EXPECT_EQ(Types::Find("Weapon"), &TypeOf<Weapon>());
    EXPECT_TRUE(Types::Create("Kelvo::Weapon").As<Weapon>()) << "content still makes the first class";
    // Looking up by runtime type must not lead to the refused description either.
    EXPECT_NE(&Types::Of(typeid(Impostor)), &TypeOf<Impostor>()) << "the refused class is not registered at all";
    const auto refused = RefusedTypeNames();
    EXPECT_NE(std::find(refused.begin(), refused.end(), "Kelvo::Weapon"), refused.end())
        << "the content check reports the refused name";
}

TEST(Type, EnumsReadByNameOrNumber) {
    const TypeInfo& rarity = TypeOf<Rarity>();
    int64_t value = -1;
    EXPECT_TRUE(rarity.EnumParse("Rare", value));
    EXPECT_EQ(value, 1);
    // Text that is a number is read as the value itself, so "0" stands for Common.
    EXPECT_TRUE(rarity.EnumParse("0", value));
    EXPECT_FALSE(rarity.EnumParse("Epic", value));
    EXPECT_EQ(rarity.EnumName(1), "Rare");
}

TEST(Type, ConstructRunsForBaseThenDerived) {
    Ref<Weapon> weapon = New<Weapon>();
    FakeInjector injector;
    // One call on the most derived type runs the whole chain: Item first, then Weapon, which may
    // thus rely on what its base has set up.
    TypeOf<Weapon>().construct(*weapon, injector);
    EXPECT_EQ(weapon->constructed, (std::vector<std::string>{"item 1", "weapon 1 2"}));
}

TEST(Type, RefFieldsRefuseTheWrongClass) {
    // The description of the reference type itself, so the setter works on the untyped address of
    // a slot.
    const TypeInfo& modsType = TypeOf<Ref<Item>>();
    Ref<Item> slot;
    // A Clock is an Object but not an Item, so the assignment is turned down; a Weapon derives
    // from Item and fits.
    EXPECT_FALSE(modsType.setRef(&slot, New<Clock>()));
    EXPECT_TRUE(modsType.setRef(&slot, New<Weapon>()));
    EXPECT_TRUE(slot.Is<Weapon>());
}

TEST(Type, ListedEnumeratorsAreNamedByTheirOwnSpellingInOrder) {
    std::vector<std::pair<std::string, int64_t>> values;
    // Values come in the order of description, and the gap between 1 and 8 is not filled.
    for (const auto& value : TypeOf<WeaponKind>().enumValues) values.emplace_back(value.name, value.value);
    EXPECT_EQ(values, (std::vector<std::pair<std::string, int64_t>>{
                          {"None", 0}, {"Rifle", 1}, {"Shotgun", 8}, {"Everything", 15}}));
}

}  // namespace TypeTestSample
