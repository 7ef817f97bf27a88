/*
 * Drives the master canvas through its shows and hides, and checks which canvases are active, what
 * state their elements reach, and in which order and frame the animation events come. The base
 * fixture's watch() adds a canvas's four events to one shared log; tests compare the whole log
 * through labels() or pick one entry through event(). Canvases are built first and enableMaster()
 * is called afterwards, because enabling is the moment the master collects and hides them. Since
 * the log keeps growing, a test that checks only a later step clears it first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BUIFixture.h"
#include "engine/core/routine.h"
#include "engine/scene/audio.h"
#include "game/fpp/FPPToggle.h"

using BUI::ShowCanvasMode;
using BUI::UICanvas;
using BUI::UIElement;
using State = BUI::UIElement::State;

namespace {

using buitest::kFrame;

// GoogleTest builds a new fixture object for each test, so the log starts empty. The connected
// handlers hold a plain pointer to the fixture and append to it whenever an event fires.
class BuiMasterCanvasTest : public buitest::BUITest {
protected:
    struct Event {
        // Canvas name, a dot and a short event name, such as "UI_Plain.inStart".
        std::string label;
        // Order alone cannot tell a step taken in the same frame from one taken later, so the
        // frame counter is kept as well.
        std::int64_t frame;
        std::size_t visible;  // visible canvases when it was raised
    };
    std::vector<Event> events;

    // The name is copied here, so the canvas must already carry its final name when it is watched.
    void watch(UICanvas* c) {
        const std::string n = c->CanvasName();
        // The outer lambda makes one handler per event, each with its own copy of the name. Only
        // the pointer to the event text is stored, which holds because string literals live for
        // the whole run.
        auto note = [this, n](const char* what) {
            return [this, n, what] {
                // The visible canvases are counted inside the handler, so the number shows the
                // state in the middle of a show or hide, not after it.
                events.push_back({n + "." + what, engine::Time::frameCount(), master->FindVisibleCanvases().size()});
            };
        };
        c->OnInAnimationStart.connect(note("inStart"));
        c->OnInAnimationEnd.connect(note("inEnd"));
        c->OnOutAnimationStart.connect(note("outStart"));
        c->OnOutAnimationEnd.connect(note("outEnd"));
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.label);
        return out;
    }
    // Returns the first entry with the label. On a miss it records a failure without stopping the
    // test and returns a static entry with frame -1, so the reference is valid either way. A found
    // reference points into the vector and must not be kept while more events can arrive.
    const Event& event(const std::string& label) const {
        for (const auto& e : events)
            if (e.label == label) return e;
        static const Event none{"", -1, 0};
        ADD_FAILURE() << "no event " << label;
        return none;
    }
};

TEST_F(BuiMasterCanvasTest, EnableCollectsDescendantCanvasesInHierarchyOrderAndHidesThem) {
    auto* toggleObject = engine::GameObject::create("FPP");
    auto* toggle = toggleObject->addComponent<FPPToggle>();
    toggleObject->setActive(false);
    root->addComponent<UICanvas>()->SetCanvasName("OnRootItself");
    UICanvas* a = addCanvas("A");
    auto* group = engine::GameObject::create("Group", root);
    // The inactive group makes the search pass through an inactive parent to reach the nested
    // canvas.
    group->setActive(false);
    UICanvas* nested = addCanvas("Nested", group);
    UICanvas* b = addCanvas("B");

    enableMaster();

    // The order is depth first: the nested canvas comes before B, although B's parent is the root
    // itself. The canvas on the root is left out, so only canvases below it count.
    EXPECT_EQ(master->Canvases(), (std::vector<UICanvas*>{a, nested, b}));
    for (UICanvas* c : {a, nested, b}) {
        EXPECT_FALSE(active(c)) << c->CanvasName();
        EXPECT_EQ(c->MasterCanvas, master) << c->CanvasName();
    }
    EXPECT_TRUE(master->FindVisibleCanvases().empty());
    EXPECT_EQ(master->FPP, toggle) << "found although inactive";
}

TEST_F(BuiMasterCanvasTest, NameSharedByTwoCanvasesActsOnTheFirst) {
    UICanvas* first = addCanvas("UI_Dup");
    UICanvas* second = addCanvas("UI_Dup");
    enableMaster();

    master->Show("UI_Dup", ShowCanvasMode::Additive);
    EXPECT_TRUE(active(first));
    EXPECT_FALSE(active(second));

    // Activated by hand so that both canvases of that name are active and Hide has a real choice
    // between them.
    second->gameObject().setActive(true);
    master->Hide("UI_Dup");
    EXPECT_FALSE(active(first));
    EXPECT_TRUE(active(second));
}

TEST_F(BuiMasterCanvasTest, UnknownOrDifferentlyCasedNameDoesNothing) {
    UICanvas* c = addCanvas("UI_Map");
    enableMaster();
    // One canvas is made visible first, because a single-mode show that went ahead in spite of the
    // unknown name would hide it.
    master->Show("UI_Map", ShowCanvasMode::Additive);

    EXPECT_NO_THROW({
        master->Show("ui_map", ShowCanvasMode::SingleSync);
        master->Show("UI_Missing");
        master->Show("UI_Missing", ShowCanvasMode::SingleAsync);
        master->Hide("UI_Missing");
    });
    // Gives a routine started by mistake time to act before the states are read.
    frames(2);
    EXPECT_TRUE(active(c)) << "no single-mode show ran";
    EXPECT_EQ(engine::RoutineScheduler::instance().countFor(master), 0u);
}

TEST_F(BuiMasterCanvasTest, ElementWithoutAnimationsIsIdleAndHiddenInTheFrameOfTheCall) {
    UICanvas* c = addCanvas("UI_Plain");
    UIElement* e = addElement(c, "Panel");
    watch(c);
    enableMaster();
    EXPECT_EQ(e->ElementState, State::Unknown);

    master->Show("UI_Plain", ShowCanvasMode::Additive);
    // No frame has run since Show, so the element must have passed through its whole in-animation
    // inside the call.
    EXPECT_EQ(e->ElementState, State::Idle);
    EXPECT_EQ(e->MasterCanvas, master);
    EXPECT_EQ(labels(), (std::vector<std::string>{"UI_Plain.inStart", "UI_Plain.inEnd"}));

    frames(1);
    events.clear();
    master->Hide("UI_Plain");
    EXPECT_EQ(e->ElementState, State::Hidden);
    EXPECT_FALSE(active(c));
    EXPECT_EQ(labels(), (std::vector<std::string>{"UI_Plain.outStart", "UI_Plain.outEnd"}));
}

TEST_F(BuiMasterCanvasTest, CanvasWithoutElementsFinishesAtOnce) {
    UICanvas* empty = addCanvas("UI_Empty");
    UICanvas* neverEnabled = addCanvas("UI_Never");
    watch(empty);
    watch(neverEnabled);
    enableMaster();

    master->Show("UI_Empty", ShowCanvasMode::Additive);
    master->Hide("UI_Empty");
    EXPECT_FALSE(active(empty));

    // Its element list was never built: the hide ends at once.
    ASSERT_FALSE(neverEnabled->HasElementList());
    // The master runs this routine, as the canvas's own object has been inactive since
    // enableMaster(). Both out events are expected without a frame passing.
    master->startRoutine(neverEnabled->Hide());
    EXPECT_EQ(labels(), (std::vector<std::string>{"UI_Empty.inStart", "UI_Empty.inEnd", "UI_Empty.outStart",
                                                  "UI_Empty.outEnd", "UI_Never.outStart", "UI_Never.outEnd"}));
}

TEST_F(BuiMasterCanvasTest, CanvasEndsWhenEveryElementHasArrivedAndItsOwnHideKeepsItActive) {
    UICanvas* c = addCanvas("UI_Two");
    UIElement* quick = addElement(c, "Quick");
    UIElement* slow = addElement(c, "Slow");
    slideInOut(slow, 0.5f);
    watch(c);
    enableMaster();

    master->Show("UI_Two", ShowCanvasMode::Additive);
    EXPECT_EQ(quick->ElementState, State::Idle);
    EXPECT_EQ(slow->ElementState, State::AnimatingIn);
    // Two events are the start and the end. The end has to wait for the slow element's 0.5 s
    // although the quick one was idle from the start; two frames are allowed for stepping.
    const double inEnd = runUntil([&] { return events.size() == 2; });
    EXPECT_GE(inEnd, 0.5);
    EXPECT_LE(inEnd, 0.5 + 2 * kFrame);

    // The canvas's own hide, as a screen runs it: elements hidden, object still active.
    events.clear();
    master->startRoutine(c->Hide());
    EXPECT_EQ(slow->ElementState, State::AnimatingOut);
    ASSERT_GE(runUntil([&] { return events.size() == 2; }), 0);
    EXPECT_EQ(quick->ElementState, State::Hidden);
    EXPECT_EQ(slow->ElementState, State::Hidden);
    // Deactivating the object is the master's part of a hide. Run directly, the canvas's routine
    // only hides its elements, so the canvas still counts as visible.
    EXPECT_TRUE(active(c));
    EXPECT_EQ(master->FindVisibleCanvases(), (std::vector<UICanvas*>{c}));
}

// Three visible canvases, each with an element that slides out over 0.5 s, and a target.
class BuiSingleModeTest : public BuiMasterCanvasTest {
protected:
    void SetUp() override {
        BuiMasterCanvasTest::SetUp();
        for (const char* n : {"A", "B", "C"}) {
            UICanvas* c = addCanvas(n);
            UIElement* e = addElement(c, std::string(n) + "Panel");
            // Only the way out is animated, so the shows below finish at once and a single frame
            // is enough to settle.
            e->EnableAnimationsOut = true;
            slide(e->AnimationsOut, 0.5f, 0, {0, 500});
            watch(c);
            others.push_back(c);
        }
        target = addCanvas("T");
        addElement(target, "TPanel");
        watch(target);
        enableMaster();
        for (const char* n : {"A", "B", "C"}) master->Show(n, ShowCanvasMode::Additive);
        frames(1);
        // Drops the events of the set-up shows, so the tests can count from zero.
        events.clear();
    }
    std::vector<UICanvas*> others;
    UICanvas* target = nullptr;
};

TEST_F(BuiSingleModeTest, SyncHidesOneCanvasAfterAnotherBeforeActivatingTheTarget) {
    const std::int64_t f0 = engine::Time::frameCount();
    master->Show("T", ShowCanvasMode::SingleSync);
    // Eight events are a start and an end for each of the three hidden canvases and for the
    // target.
    ASSERT_GE(runUntil([&] { return active(target) && events.size() == 8; }), 0);

    EXPECT_EQ(labels(), (std::vector<std::string>{"A.outStart", "A.outEnd", "B.outStart", "B.outEnd", "C.outStart",
                                                  "C.outEnd", "T.inStart", "T.inEnd"}));
    EXPECT_EQ(event("A.outStart").frame, f0);
    EXPECT_EQ(event("A.outStart").visible, 3u);
    EXPECT_EQ(event("B.outStart").visible, 2u) << "A was deactivated before B's hide began";
    EXPECT_EQ(event("C.outStart").visible, 1u);
    // The one visible canvas is the target itself: it is already active when its start event is
    // raised, and the other three are gone.
    EXPECT_EQ(event("T.inStart").visible, 1u);
    // At 60 frames a second a 0.5 s slide takes 30 frames, so the three hides in a row put the
    // target at least 90 frames after the call.
    EXPECT_GE(event("B.outStart").frame - f0, 30) << "each hide waits for the previous";
    EXPECT_GE(event("C.outStart").frame - event("B.outStart").frame, 30);
    EXPECT_GE(event("T.inStart").frame - event("C.outStart").frame, 30);
    for (UICanvas* c : others) EXPECT_FALSE(active(c)) << c->CanvasName();
}

TEST_F(BuiSingleModeTest, AsyncStartsEveryHideInTheSameFrameAndShowsAtOnce) {
    const std::int64_t f0 = engine::Time::frameCount();
    master->Show("T", ShowCanvasMode::SingleAsync);
    EXPECT_TRUE(active(target));
    // The target has no animation and ends at once, while the three out-ends are missing because
    // their slides are still running.
    EXPECT_EQ(labels(),
              (std::vector<std::string>{"A.outStart", "B.outStart", "C.outStart", "T.inStart", "T.inEnd"}));
    for (const auto& e : events) EXPECT_EQ(e.frame, f0) << e.label;
    // Three and not four: the target becomes active only after the last hide has started.
    EXPECT_EQ(event("C.outStart").visible, 3u) << "no hide waited for another";

    ASSERT_GE(runUntil([&] { return master->FindVisibleCanvases().size() == 1; }), 0);
    // 30 frames for the slides that run side by side, plus two for stepping.
    EXPECT_LE(engine::Time::frameCount() - f0, 32);
    EXPECT_EQ(master->FindVisibleCanvases(), (std::vector<UICanvas*>{target}));
}

TEST_F(BuiSingleModeTest, HideAllStartsEveryHideAtOnce) {
    master->HideAll();
    for (UICanvas* c : others) EXPECT_EQ(c->Elements().front()->ElementState, State::AnimatingOut);
    ASSERT_GE(runUntil([&] { return master->FindVisibleCanvases().empty(); }), 0);
    // The limit is the set-up frame, one 0.5 s slide and two spare frames. Hides run one after
    // another would need about 1.5 s.
    EXPECT_LE(now(), kFrame + 0.5 + 2 * kFrame);
}

// A readable test name for a show mode.
std::string ModeName(ShowCanvasMode mode) {
    switch (mode) {
        case ShowCanvasMode::Additive: return "Additive";
        case ShowCanvasMode::SingleSync: return "SingleSync";
        case ShowCanvasMode::SingleAsync: return "SingleAsync";
    }
    // Reached only by a value outside the enumerators; 7 would give "Mode7", which is still a
    // valid test name.
    return "Mode" + std::to_string(static_cast<int>(mode));
}

// A visible canvas shown again in a single mode ends visible with its elements Idle.
struct ReshowCase {
    ShowCanvasMode mode;
    // How often the target itself finishes a hide during the second show. SingleSync hides it like
    // any other visible canvas and then shows it again, giving 1; SingleAsync gives 0.
    int expectedHides;
};

class BuiReshowTest : public BuiMasterCanvasTest, public ::testing::WithParamInterface<ReshowCase> {};

TEST_P(BuiReshowTest, VisibleTargetEndsVisibleAndIdle) {
    UICanvas* c = addCanvas("UI_Again");
    UIElement* e = addElement(c, "Panel", {40, 60});
    slideInOut(e, 0.5f);
    watch(c);
    enableMaster();
    master->Show("UI_Again", ShowCanvasMode::Additive);
    frames(60);
    ASSERT_EQ(e->ElementState, State::Idle);

    master->Show("UI_Again", GetParam().mode);
    // Long enough for a full 0.5 s out followed by 0.5 s in.
    frames(120);
    EXPECT_TRUE(active(c));
    EXPECT_EQ(e->ElementState, State::Idle);
    // The element must be back at its own position, with no rest of the slide's offset left.
    EXPECT_EQ(e->Rect()->anchoredPosition(), (engine::Vector2{40, 60}));
    int hides = 0;
    // Each comparison adds 0 or 1. The first show raises only in events, so the log needs no
    // clearing.
    for (const auto& ev : events) hides += ev.label == "UI_Again.outEnd";
    EXPECT_EQ(hides, GetParam().expectedHides);
}

INSTANTIATE_TEST_SUITE_P(Modes, BuiReshowTest,
                         ::testing::Values(ReshowCase{ShowCanvasMode::SingleSync, 1},
                                           ReshowCase{ShowCanvasMode::SingleAsync, 0}),
                         [](const ::testing::TestParamInfo<ReshowCase>& info) { return ModeName(info.param.mode); });

// The first-person toggle is asked only around the shelter menu's SingleSync show.
struct ToggleCase {
    const char* name;
    std::optional<ShowCanvasMode> mode;  // none: the one-argument Show
    int before;                          // calls right after Show
    int after;                           // calls once the in-animation is over
};

class BuiFppToggleTest : public BuiMasterCanvasTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(BuiFppToggleTest, AskedOnceBeforeAndOnceAfterTheInAnimation) {
    const ToggleCase& tc = GetParam();
    auto* toggle = engine::GameObject::create("FPP")->addComponent<FPPToggle>();
    UICanvas* c = addCanvas(tc.name);
    // The animation's length keeps the two calls apart: the first falls inside Show, the second
    // only after 0.5 s.
    slideInOut(addElement(c, "Panel"), 0.5f);
    enableMaster();

    if (tc.mode)
        master->Show(tc.name, *tc.mode);
    else
        master->Show(tc.name);
    // The counter is cumulative, so a pair of 1 and 2 means one call on each side of the
    // animation.
    EXPECT_EQ(toggle->handledStates, tc.before);
    frames(40);
    EXPECT_EQ(toggle->handledStates, tc.after);
}

// The rows vary one thing at a time: the shelter menu in each mode, then another canvas in the
// mode that does ask the toggle. The one-argument Show is expected to count like SingleSync.
INSTANTIATE_TEST_SUITE_P(
    Canvases, BuiFppToggleTest,
    ::testing::Values(ToggleCase{"UI_ShelterMenu", ShowCanvasMode::SingleSync, 1, 2},
                      ToggleCase{"UI_ShelterMenu", std::nullopt, 1, 2},
                      ToggleCase{"UI_ShelterMenu", ShowCanvasMode::SingleAsync, 0, 0},
                      ToggleCase{"UI_ShelterMenu", ShowCanvasMode::Additive, 0, 0},
                      ToggleCase{"UI_MapMenu", ShowCanvasMode::SingleSync, 0, 0}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) {
        // The canvas name alone would repeat four times, and GoogleTest needs unique names, hence
        // "UI_ShelterMenu_NoMode" and the like.
        return std::string(info.param.name) + "_" + (info.param.mode ? ModeName(*info.param.mode) : "NoMode");
    });

TEST_F(BuiMasterCanvasTest, PlayAudioClipRestartsTheSourceWithoutLooping) {
    const engine::AudioClip* click = engine::AudioClips::add("BuiTestClick", 0.2f);
    const engine::AudioClip* pop = engine::AudioClips::add("BuiTestPop", 0.2f);
    enableMaster();
    EXPECT_NO_THROW(master->PlayAudioClip(click)) << "no source: nothing played";
    EXPECT_EQ(engine::AudioSink::count(engine::AudioEventKind::Play, "BuiTestClick"), 0);

    auto* source = root->addComponent<engine::AudioSource>();
    // Looping is switched on beforehand so that the check below proves that playing a clip turns
    // it off.
    source->setLoop(true);
    master->SetAudioSource(source);
    master->PlayAudioClip(click);
    // No frame passes between the two calls, so the second clip replaces the first on the same
    // source while it is still playing.
    master->PlayAudioClip(pop);
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(source->clip(), pop);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(engine::AudioSink::count(engine::AudioEventKind::Play, "BuiTestClick"), 1);
    EXPECT_EQ(engine::AudioSink::count(engine::AudioEventKind::Play, "BuiTestPop"), 1);
}

}  // namespace
