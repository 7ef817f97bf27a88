/*
 * Exercises the UI controls through their setters, clicks and taps, and compares the callbacks
 * they raise with an expected list. Handlers append to local lists that are compared whole, so a
 * surplus call fails a test just as a missing one does. The variants named WithoutNotify change a
 * value without adding to those lists, which separates state from notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui_test_fixture.h"

using namespace engine;

namespace {

class ControlsTest : public enginetest::UiTest {
protected:
    // Each call makes a new canvas with one control at its origin, 100 by 100. Tests that need a
    // second object place it under the first one's parent or under the control itself.
    template <class T>
    T* control(const char* name = "Control") {
        return makeRect(makeCanvas("Canvas"), name, {0, 0, 100, 100})->addComponent<T>();
    }
};

TEST_F(ControlsTest, ButtonRunsItsCallbacksInOrderAndCanLoseThem) {
    auto* button = control<Button>();
    std::vector<std::string> log;
    engine::Connection first = button->onClick().connect([&] { log.push_back("first"); });
    // Declared empty so that the next callback can capture it by reference; it is connected below,
    // before the first click.
    engine::Connection third;
    button->onClick().connect([&] {
        log.push_back("second");
        third.disconnect();  // removed before its turn: does not run
        button->onClick().connect([&] { log.push_back("late"); });  // runs from the next click on
    });
    third = button->onClick().connect([&] { log.push_back("third"); });

    button->click();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    EXPECT_TRUE(first.connected());
    first.disconnect();
    EXPECT_FALSE(first.connected());
    button->click();
    // Only the "late" connected by the first click runs. This click connects another, which would
    // wait for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "late"}));
    button->onClick().disconnectAll();
    EXPECT_TRUE(button->onClick().empty());
    log.clear();
    button->click();
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, ClickIsIgnoredUnlessUsable) {
    auto* button = control<Button>();
    int clicks = 0;
    button->onClick().connect([&] { ++clicks; });
    auto* toggle = makeRect(button->gameObject().parent(), "Toggle", {200, 0, 50, 50})->addComponent<Toggle>();

    // One way of making a control unusable: apply(c, true) blocks it and apply(c, false) lifts the
    // block. The lambdas capture nothing, so they convert to plain function pointers.
    struct Block {
        const char* name;
        void (*apply)(Component&, bool block);
    };
    const Block blocks[] = {
        {"not interactable", [](Component& c, bool b) { static_cast<Selectable&>(c).setInteractable(!b); }},
        {"disabled", [](Component& c, bool b) { c.setEnabled(!b); }},
        {"inactive", [](Component& c, bool b) { c.gameObject().setActive(!b); }},
        {"group not interactable",
         [](Component& c, bool b) {
             // The group sits on the parent, which button and toggle share, so it blocks both. It
             // is looked up first so that later calls reuse the one already added.
             GameObject* parent = c.gameObject().parent();
             auto* g = parent->getComponent<CanvasGroup>();
             if (!g) g = parent->addComponent<CanvasGroup>();
             g->setInteractable(!b);
         }},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.name);
        clicks = 0;
        block.apply(*button, true);
        block.apply(*toggle, true);
        button->click();
        toggle->click();
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(toggle->isOn());
        // Lifting the block also proves that the control works again, so the silence before it
        // came from the block.
        block.apply(*button, false);
        block.apply(*toggle, false);
        button->click();
        EXPECT_EQ(clicks, 1);
        toggle->click();
        EXPECT_TRUE(toggle->isOn());
        // Puts the toggle back to off, which the next round expects before its first click.
        toggle->setIsOnWithoutNotify(false);
    }
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnChangeOnly) {
    auto* slider = control<Slider>();
    std::vector<float> seen;
    slider->onValueChanged().connect([&](float v) { seen.push_back(v); });

    slider->setRange(2, 12);  // 0 is clamped up to 2
    slider->setValue(5.5f);
    slider->setValue(5.5f);  // unchanged: no call
    slider->setValue(40);
    slider->setValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    slider->setWholeNumbers(true);
    slider->setValue(6.6f);
    // setWholeNumbers adds no entry because 3 is already whole. 6.6 is rounded to 7, and (7 - 2) /
    // (12 - 2) gives the 0.5 below.
    EXPECT_EQ(seen, (std::vector<float>{2, 5.5f, 12, 7}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // 2 + 0.25 * 10 is 4.5, which rounds up to 5.
    slider->setNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 5.f);
    slider->setMaxValue(4);  // re-clamped, notified
    EXPECT_FLOAT_EQ(slider->value(), 4.f);
    EXPECT_FLOAT_EQ(seen.back(), 4.f);
    // Minimum and maximum are equal, so the usual division would be by zero; the answer is defined
    // as 0.
    slider->setRange(1, 1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.f);
    // Taken after the range change, which may have notified when it moved the value from 4 to 1.
    const auto count = seen.size();
    slider->onValueChanged().disconnectAll();
    slider->setRange(0, 100);
    slider->setValue(50);
    EXPECT_EQ(seen.size(), count);
}

// The default range is 0 to 1, so x = 25 of 100 gives 0.25, and 0.75 when counted from the right.
// Vertical sliders read y, which grows upwards: 10 from the bottom gives 0.1.
TEST_F(ControlsTest, SliderFromScreenPointHonoursDirection) {
    auto* slider = control<Slider>();  // 0..100 x 0..100 px
    slider->setValueFromScreenPoint({25, 50});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->setDirection(SliderDirection::RightToLeft);
    slider->setValueFromScreenPoint({25, 50});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    slider->setDirection(SliderDirection::BottomToTop);
    slider->setValueFromScreenPoint({25, 10});
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesChangesOnly) {
    auto* toggle = control<Toggle>();
    // The image gives the tap something to hit; a click() call would not need it.
    toggle->gameObject().addComponent<Image>();
    std::vector<bool> seen;
    toggle->onValueChanged().connect([&](bool on) { seen.push_back(on); });
    toggle->setIsOn(true);
    toggle->setIsOn(true);
    toggle->setIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    makeEventSystem();
    tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
    tap({50, 50});
    // The entries come from the first setIsOn and the two taps. The repeated setIsOn and the
    // silent one add nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

TEST_F(ControlsTest, DropdownSelectsClampsAndShowsTheCaption) {
    auto* dropdown = control<Dropdown>();
    auto* caption = makeRect(&dropdown->gameObject(), "Caption", {0, 0, 100, 30})->addComponent<TextLabel>();
    std::vector<int> seen;
    dropdown->onValueChanged().connect([&](int i) { seen.push_back(i); });
    dropdown->setOptions({"Low", "Medium", "High"});
    dropdown->setCaptionLabel(caption);
    EXPECT_EQ(caption->text(), "Low");

    dropdown->select(2);
    dropdown->select(2);
    dropdown->setValue(9);  // clamped to the last: unchanged
    dropdown->setValue(-3);
    dropdown->setValueWithoutNotify(1);
    // select(2) adds 2 once and -3 is clamped to 0. The silent change to 1 adds nothing, yet it
    // still updates the caption.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->selectedText(), "Medium");
    EXPECT_EQ(caption->text(), "Medium");

    // The value 1 no longer fits one option and falls to 0. Replacing or clearing options raises
    // no callback, as the final count of two shows.
    dropdown->setOptions({"Only"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Only");
    dropdown->addOptions({"Second"});
    EXPECT_EQ(dropdown->options().size(), 2u);
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->selectedText(), "");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsTest, InputFieldLimitsTextAndRaisesChangeAndEndEdit) {
    auto* field = control<InputField>();
    auto* shown = makeRect(&field->gameObject(), "Text", {0, 0, 100, 30})->addComponent<TextLabel>();
    field->setTextLabel(shown);
    std::vector<std::string> changes, ends;
    field->onValueChanged().connect([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().connect([&](const std::string& t) { ends.push_back(t); });

    field->setText("Rex");
    field->setText("Rex");  // unchanged
    field->setTextWithoutNotify("Bo");
    EXPECT_EQ(shown->text(), "Bo");
    field->setCharacterLimit(4);
    field->setText("Ch\xC3\xA9rie");  // five code points, one of two bytes
    // The limit counts characters and not bytes: these four take five bytes, and a cut by bytes
    // could split the accented letter.
    EXPECT_EQ(field->text(), "Ch\xC3\xA9r");
    field->submit("Ch\xC3\xA9r");  // the same text still raises both
    // The limit is applied before either callback runs, so both receive "Maxi".
    field->submit("Maximilian");
    EXPECT_EQ(changes, (std::vector<std::string>{"Rex", "Ch\xC3\xA9r", "Ch\xC3\xA9r", "Maxi"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Ch\xC3\xA9r", "Maxi"}));
    EXPECT_EQ(shown->text(), "Maxi");

    field->setCharacterLimit(2);  // cuts the current text, notified
    EXPECT_EQ(field->text(), "Ma");
    EXPECT_EQ(changes.back(), "Ma");
    // A limit of 0 means no limit.
    field->setCharacterLimit(0);
    field->setText("A much longer name");
    EXPECT_EQ(field->text(), "A much longer name");
}

TEST_F(ControlsTest, AnEndEditCallbackMayDestroyTheField) {
    auto* field = control<InputField>();
    int ends = 0;
    // submit raises the change before the end of editing, so the field is destroyed halfway
    // through it. It must then stop without touching the field, and the test reads only its local
    // counter afterwards.
    field->onValueChanged().connect([&](const std::string&) { GameObject::destroyImmediate(&field->gameObject()); });
    field->onEndEdit().connect([&](const std::string&) { ++ends; });
    field->submit("x");
    EXPECT_EQ(ends, 0);
}

TEST_F(ControlsTest, GraphicsKeepTheirValues) {
    GameObject* canvas = makeCanvas("Canvas");
    auto* image = makeImage(canvas, "Image", {0, 0, 10, 10});
    EXPECT_TRUE(image->raycastTarget());
    EXPECT_EQ(image->color(), Color::white);
    EXPECT_EQ(image->canvas(), canvas->getComponent<Canvas>());
    // The fill amount is clamped to 0 to 1 at both ends.
    image->setFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    image->setFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.f);
    // A material value that was not set returns the fallback passed in, here -1.
    EXPECT_FLOAT_EQ(image->materialFloat("_Progress", -1), -1.f);
    image->setMaterialFloat("_Progress", 0.4f);
    EXPECT_TRUE(image->hasMaterialFloat("_Progress"));
    EXPECT_FLOAT_EQ(image->materialFloat("_Progress"), 0.4f);

    auto* label = makeRect(canvas, "Label", {0, 0, 10, 10})->addComponent<TextLabel>();
    // Labels start out ignoring raycasts while images take them, so a caption over a control does
    // not catch its clicks.
    EXPECT_FALSE(label->raycastTarget());
    label->setText("Hello");
    label->setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_FLOAT_EQ(label->alpha(), 0.5f);
}

}  // namespace
