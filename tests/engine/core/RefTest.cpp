/*
 * Checks counted references and weak references to engine objects. The count lives in the object,
 * so references of different static types share it, and destroying an object makes its references
 * read as empty although they still hold it.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"

namespace Engine {
namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};

// Greeter is a second base unrelated to Object, so reaching it from an object reference takes a
// cast across the hierarchy.
struct Node : Object, Greeter {
    explicit Node(int value = 0) : value(value) {}
    int Greet() override { return value; }
    void Destroy() { MarkDestroyed(); }
    int value;
};

TEST(Ref, SharesOwnershipAndFreesAtZero) {
    // Compared as a difference, since other live objects may exist.
    const int64_t before = Object::LiveCount();
    {
        Ref<Node> a = New<Node>(7);
        Ref<Node> b = a;
        EXPECT_EQ(a->ReferenceCount(), 2);
        a.Reset();
        EXPECT_EQ(b->value, 7);
        EXPECT_EQ(Object::LiveCount(), before + 1);
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST(Ref, InterfacesAndCastsShareOneCount) {
    Ref<Node> node = New<Node>(3);
    Ref<Greeter> greeter = node.As<Greeter>();
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), 3);
    EXPECT_EQ(node->ReferenceCount(), 2);
    EXPECT_TRUE(greeter == node);
    // A cast to a class the object does not derive from gives an empty reference.
    EXPECT_FALSE(Ref<Object>(node).As<std::exception>());
}

TEST(Ref, DestroyedObjectReadsEmptyAndThrowsOnUse) {
    Ref<Node> node = New<Node>(1);
    Weak<Node> weak = node;
    node->Destroy();
    EXPECT_FALSE(node);
    EXPECT_FALSE(weak);
    // Member access checks for destruction as well as for null.
    EXPECT_THROW((void)node->value, NullReferenceError);
    EXPECT_THROW((void)Ref<Node>()->value, NullReferenceError);
}

TEST(Weak, OutlivesItsObject) {
    Weak<Node> weak;
    {
        Ref<Node> node = New<Node>(2);
        weak = node;
        EXPECT_EQ(weak.Lock()->value, 2);
    }
    EXPECT_FALSE(weak.Lock());
}

}  // namespace
}  // namespace Engine
