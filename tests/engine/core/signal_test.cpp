/*
 * Checks the order in which a signal calls its handlers and the ways a handler's connection can
 * end: through a plain handle, a scoped handle, the signal itself, or the signal's destruction.
 * Handlers write to a list of texts, so the expected lists show who ran and in what order. The
 * second half changes, re-raises or destroys the signal from inside a running handler, where
 * emit() must cope with its own handler list changing.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Connection;
using engine::ScopedConnection;
using engine::Signal;

class SignalTest : public ::testing::Test {
protected:
    Signal<int> signal;
    std::vector<std::string> calls;

    Connection record(const std::string& name) {
        // The name is captured by value because the handler outlives this call. Handler "a" raised
        // with 1 records "a1".
        return signal.connect([this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};

TEST_F(SignalTest, RaisesInConnectionOrderWithTheArguments) {
    record("a");
    record("b");
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(signal.size(), 2u);

    Signal<const std::string&, int> two;
    std::string seen;
    two.connect([&](const std::string& s, int n) { seen = s + std::to_string(n); });
    two.emit("x", 7);
    EXPECT_EQ(seen, "x7");
}

TEST_F(SignalTest, AnEmptyHandlerGivesAnEmptyConnection) {
    const Connection c = signal.connect({});
    // An empty function is not stored, so the signal stays empty and raising it cannot call a
    // handler without a target.
    EXPECT_FALSE(c.connected());
    EXPECT_TRUE(signal.empty());
    signal.emit(1);  // nothing to call
}

TEST_F(SignalTest, ConnectionsEndByHandleScopeOrSignal) {
    Connection plain = record("plain");
    {
        ScopedConnection scoped = record("scoped");
        { const Connection dropped = record("dropped"); }  // dropping a plain handle keeps the handler
        signal.emit(1);
    }
    signal.emit(2);
    plain.disconnect();
    plain.disconnect();  // twice is harmless
    signal.emit(3);
    EXPECT_FALSE(plain.connected());
    // "scoped" ends at its closing brace, after the first raise, and "plain" before the third.
    // "dropped" has no handle left, so it runs until disconnectAll().
    EXPECT_EQ(calls, (std::vector<std::string>{"plain1", "scoped1", "dropped1", "plain2", "dropped2", "dropped3"}));

    signal.disconnectAll();
    signal.emit(4);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(SignalTest, ScopedConnectionsMoveAndReset) {
    ScopedConnection a = record("a");
    ScopedConnection b = std::move(a);
    // Moving hands the connection over and leaves the source empty, so the handler has one scoped
    // owner at a time.
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(b.connected());
    ScopedConnection c = record("c");
    c = std::move(b);  // ends c's own handler, takes over a's
    signal.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    c.reset();
    EXPECT_FALSE(c.connected());
    signal.emit(2);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(signal.empty());
}

// What a handler does to the signal while it is being raised.
TEST_F(SignalTest, HandlersMayChangeTheSignalWhileItIsRaised) {
    struct Case {
        const char* name;
        // The calls expected from emit(1) and then from emit(2) on the same signal.
        std::vector<std::string> first, second;
    };
    // Handlers: "a", a handler that acts, then "c".
    const std::vector<Case> cases = {
        {"disconnects itself", {"a1", "act", "c1"}, {"a2", "c2"}},
        {"disconnects the next", {"a1", "act"}, {"a2", "act"}},
        {"disconnects the previous", {"a1", "act", "c1"}, {"act", "c2"}},
        {"connects a new one", {"a1", "act", "c1"}, {"a2", "act", "c2", "new2"}},
        {"disconnects all", {"a1", "act"}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Signal<int> s;
        std::vector<std::string> seen;
        // Copied to a string so that the comparisons below compare text; with k.name they would
        // compare pointers.
        const std::string what = k.name;
        Connection a = s.connect([&](int v) { seen.push_back("a" + std::to_string(v)); });
        // Declared before the handler that captures them by reference. c is connected only after
        // that handler, to come behind it in the order, and is filled in before the first raise.
        Connection self, c;
        self = s.connect([&](int) {
            seen.push_back("act");
            if (what == "disconnects itself") self.disconnect();
            // c has not had its turn yet in this raise and must be skipped at once, not from the
            // next raise on.
            if (what == "disconnects the next") c.disconnect();
            if (what == "disconnects the previous") a.disconnect();
            // A handler added during a raise waits for the next one. The second raise adds
            // another, which is not called either, so "new2" appears once.
            if (what == "connects a new one") s.connect([&](int v) { seen.push_back("new" + std::to_string(v)); });
            if (what == "disconnects all") s.disconnectAll();
        });
        c = s.connect([&](int v) { seen.push_back("c" + std::to_string(v)); });
        s.emit(1);
        EXPECT_EQ(seen, k.first);
        seen.clear();
        s.emit(2);
        EXPECT_EQ(seen, k.second);
    }
}

TEST_F(SignalTest, AHandlerThatEndsItselfKeepsItsCapturesUntilItReturns) {
    auto payload = std::make_shared<std::string>("kept");
    // Optional, so that the handler can refer to its own connection before that connection exists.
    std::optional<ScopedConnection> own;
    std::string read;
    own.emplace(signal.connect([&, payload](int) {
        own.reset();      // ends the running handler
        read = *payload;  // its captures are still there
    }));
    // The handler's copy is now the only owner of the text. If ending the connection destroyed the
    // running handler at once, the read after own.reset() would touch freed memory.
    payload.reset();
    signal.emit(1);
    EXPECT_EQ(read, "kept");
    EXPECT_TRUE(signal.empty());
}

TEST_F(SignalTest, NestedRaisesRunEveryHandlerOfEachRaise) {
    signal.connect([&](int v) {
        calls.push_back("outer" + std::to_string(v));
        // The inner raise runs to its end before the outer one goes on to "b", hence b2 before b1.
        // The test on v keeps the handler from raising without end.
        if (v == 1) signal.emit(2);
    });
    record("b");
    signal.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "b2", "b1"}));
}

TEST_F(SignalTest, ASignalDestroyedByItsHandlerRunsNoFurtherHandler) {
    auto owned = std::make_unique<Signal<>>();
    std::vector<std::string> seen;
    ScopedConnection first = owned->connect([&] {
        seen.push_back("first");
        // The signal is gone while its emit() is still on the stack. After the handler returns,
        // emit() must notice this without reading the destroyed signal, and must not call
        // "second".
        owned.reset();
    });
    ScopedConnection second = owned->connect([&] { seen.push_back("second"); });
    owned->emit();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(first.connected());
    EXPECT_FALSE(second.connected());
}

TEST_F(SignalTest, ConnectionsOutlivingTheirSignalDoNothing) {
    Connection plain;
    {
        // Declared outside the signal's block, so its destructor tries to disconnect when the
        // signal no longer exists.
        ScopedConnection scoped;
        {
            Signal<> gone;
            plain = gone.connect([] {});
            scoped = gone.connect([] {});
            EXPECT_TRUE(plain.connected());
        }
        EXPECT_FALSE(plain.connected());
        EXPECT_FALSE(scoped.connected());
        plain.disconnect();
    }  // the scoped handle ends after its signal
    SUCCEED();
}

}  // namespace
