/*
 * Tests the messenger's delivery order, lifetimes and behaviour when handlers call back into it.
 * Handlers append to a list or count, and publish runs them before it returns, so the result can
 * be checked on the next line. Subscriptions come in two kinds: one ends with the handle that
 * subscribe returns, the other is tied to an owner's address and ends through that owner. Clearing
 * the messenger ends both kinds. While a publish is running, ended subscriptions are skipped and
 * new ones wait for the next event.
 */
#include "engine/core/messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Ping {
    int value = 0;
};
struct Pong {
    int value = 0;
};
// Adds nothing to Ping; it serves to show that handlers are found by the published type and not by
// base class.
struct DerivedPing : Ping {};

class MessengerTest : public ::testing::Test {
protected:
    engine::Messenger messenger;
    std::vector<std::string> calls;

    // The returned handle has to be kept, because dropping it ends the subscription at once.
    engine::Subscription record(const std::string& name) {
        return messenger.subscribe<Ping>([this, name](const Ping&) { calls.push_back(name); });
    }
};

TEST_F(MessengerTest, DeliversInSubscriptionOrderWithThePayload) {
    std::vector<int> seen;
    // Each entry is the payload times 10 plus the handler's position, so 42 means that Ping{4}
    // reached the second handler.
    auto a = messenger.subscribe<Ping>([&](const Ping& p) { seen.push_back(p.value * 10 + 1); });
    // Only its address matters, as the key for the subscription; no handle needs to be kept for
    // that kind.
    int ownerTag = 0;
    messenger.subscribe<Ping>(&ownerTag, [&](const Ping& p) { seen.push_back(p.value * 10 + 2); });
    auto c = messenger.subscribe<Ping>([&](const Ping& p) { seen.push_back(p.value * 10 + 3); });
    messenger.publish(Ping{4});
    messenger.publish(Ping{5});
    EXPECT_EQ(seen, (std::vector<int>{41, 42, 43, 51, 52, 53}));
    EXPECT_EQ(messenger.subscriberCount<Ping>(), 3u);
}

TEST_F(MessengerTest, DeliversOnlyToSubscribersOfTheExactType) {
    int pings = 0, pongs = 0;
    auto a = messenger.subscribe<Ping>([&](const Ping&) { ++pings; });
    auto b = messenger.subscribe<Pong>([&](const Pong&) { ++pongs; });
    messenger.publish(Pong{});
    messenger.publish(Pong{});
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(pongs, 2);
    messenger.publish(DerivedPing{});  // a derived type is a type of its own
    EXPECT_EQ(pings, 0);
    // The explicit type publishes the object as a Ping, so the Ping handler gets it.
    messenger.publish<Ping>(DerivedPing{});
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(messenger.subscriberCount<DerivedPing>(), 0u);
}

TEST_F(MessengerTest, SubscriptionEndsWithItsHandle) {
    {
        auto scoped = record("scoped");
        messenger.publish(Ping{});
    }
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"scoped"}));
    EXPECT_EQ(messenger.subscriberCount<Ping>(), 0u);

    calls.clear();
    auto first = record("first");
    auto moved = std::move(first);  // the move keeps it alive
    EXPECT_FALSE(first.active());
    EXPECT_TRUE(moved.active());
    // first gave its subscription away, so resetting it must not end the one moved now holds.
    first.reset();
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    calls.clear();
    moved = record("second");  // assigning ends the old one
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    moved.reset();
    EXPECT_FALSE(moved.active());
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(MessengerTest, OwnerSubscriptionsEndTogether) {
    int ownerA = 0, ownerB = 0;
    int a = 0, b = 0, handle = 0;
    messenger.subscribe<Ping>(&ownerA, [&](const Ping&) { ++a; });
    messenger.subscribe<Pong>(&ownerA, [&](const Pong&) { ++a; });
    messenger.subscribe<Ping>(&ownerB, [&](const Ping&) { ++b; });
    auto sub = messenger.subscribe<Ping>([&](const Ping&) { ++handle; });

    messenger.unsubscribeAll(&ownerA);
    messenger.unsubscribeAll(nullptr);  // handle subscriptions have no owner to end
    messenger.publish(Ping{});
    messenger.publish(Pong{});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(handle, 1);
    // What remains is ownerB's Ping subscription and the one held by sub.
    EXPECT_EQ(messenger.totalSubscriberCount(), 2u);

    messenger.subscribe<Pong>(&ownerB, [&](const Pong&) { ++b; });
    // Ends this owner's subscription for one type only, unlike unsubscribeAll.
    messenger.unsubscribe<Ping>(&ownerB);
    messenger.publish(Ping{});
    messenger.publish(Pong{});
    EXPECT_EQ(b, 2);  // only the Pong one is left
}

TEST_F(MessengerTest, UnsubscribingDuringPublishIsSafe) {
    // Handler "b" ends one subscription while it runs; "a" and "c" record.
    enum class Target { Self, Earlier, Later, LaterByOwner, Everyone };
    // firstPublish is the event during which "b" ends something, secondPublish the one after it.
    // With Earlier, "a" has already run when it is ended, so it is missing only from the second
    // list.
    struct Case {
        Target target;
        std::vector<std::string> firstPublish;
        std::vector<std::string> secondPublish;
    };
    const Case cases[] = {
        {Target::Self, {"a", "b", "c"}, {"a", "c"}},
        {Target::Earlier, {"a", "b", "c"}, {"b", "c"}},
        {Target::Later, {"a", "b"}, {"a", "b"}},
        {Target::LaterByOwner, {"a", "b"}, {"a", "b"}},
        {Target::Everyone, {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        messenger.clear();
        calls.clear();
        int owner = 0;
        engine::Subscription a = record("a");
        engine::Subscription b;
        // Declared before the handler that captures it but filled after "b" subscribes, so that
        // "c" comes later in the order.
        engine::Subscription later;
        b = messenger.subscribe<Ping>([&](const Ping&) {
            calls.push_back("b");
            switch (c.target) {
                // Ends the subscription whose handler is running at this moment; the handler still
                // finishes, and "c" is still called.
                case Target::Self: b.reset(); break;
                case Target::Earlier: a.reset(); break;
                case Target::Later: later.reset(); break;
                case Target::LaterByOwner: messenger.unsubscribeAll(&owner); break;
                case Target::Everyone: messenger.clear(); break;
            }
        });
        // unsubscribeAll finds subscriptions by owner, so this case needs "c" tied to one instead
        // of to a handle.
        if (c.target == Target::LaterByOwner)
            messenger.subscribe<Ping>(&owner, [&](const Ping&) { calls.push_back("c"); });
        else
            later = record("c");

        messenger.publish(Ping{});
        EXPECT_EQ(calls, c.firstPublish);
        calls.clear();
        messenger.publish(Ping{});
        EXPECT_EQ(calls, c.secondPublish);
    }
}

TEST_F(MessengerTest, HandlersAddedDuringPublishWaitForTheNextEvent) {
    std::vector<engine::Subscription> added;
    auto adder = messenger.subscribe<Ping>([&](const Ping&) {
        calls.push_back("adder");
        // The handles go into a vector that outlives the handler, or each new subscription would
        // end straight away.
        added.push_back(record("added" + std::to_string(added.size())));
    });
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    // Without this the second publish would also call "adder", which would add yet another
    // handler.
    adder.reset();
    messenger.publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"added0"}));
}

TEST_F(MessengerTest, NestedPublishRunsInsideTheOuterOne) {
    auto a = messenger.subscribe<Ping>([&](const Ping& p) {
        calls.push_back("a" + std::to_string(p.value));
        // The condition stops the recursion after one level.
        if (p.value == 0) messenger.publish(Ping{1});
        messenger.publish(Pong{p.value});
    });
    auto b = messenger.subscribe<Ping>([&](const Ping& p) { calls.push_back("b" + std::to_string(p.value)); });
    auto c = messenger.subscribe<Pong>([&](const Pong& p) { calls.push_back("pong" + std::to_string(p.value)); });
    messenger.publish(Ping{0});
    // Ping 0 reaches a, which publishes Ping 1; that runs to its end (a1, pong1, b1) before a goes
    // on with pong0. Only then does the outer event get to b0.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "pong1", "b1", "pong0", "b0"}));
}

TEST(MessengerLifetime, HandleMayOutliveItsMessenger) {
    engine::Subscription sub;
    {
        engine::Messenger local;
        sub = local.subscribe<Ping>([](const Ping&) {});
        EXPECT_TRUE(sub.active());
    }
    // The handle notices that its messenger is gone and reports itself inactive.
    EXPECT_FALSE(sub.active());
    sub.reset();  // no messenger left to touch
}

TEST(MessengerLifetime, GlobalIsOneInstance) {
    EXPECT_EQ(&engine::Messenger::global(), &engine::Messenger::global());
    int got = 0;
    // The global messenger outlives the test, so it is the handle's end that removes this handler
    // and its reference to got.
    auto sub = engine::Messenger::global().subscribe<Pong>([&](const Pong& p) { got = p.value; });
    engine::Messenger::global().publish(Pong{7});
    EXPECT_EQ(got, 7);
}

}  // namespace
