/*
 * Builds small canvases of labels, buttons, images and input fields and checks what UiInspector
 * reports about them: the visible elements with their texts, why an element cannot be pressed, and
 * the one text field open to typing. The fixture makes the event system and the canvas before a
 * test body runs, so the expected paths start with "Canvas/". Reasons are compared by their
 * wording, so a changed message breaks these tests as surely as a changed rule.
 */
#include "app/UiInspector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui_test_fixture.h"

namespace {

using engine::Rect;

class UiInspectorTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        makeEventSystem();
        canvas = makeCanvas("Canvas");
    }

    engine::TextLabel* label(engine::GameObject* parent, const std::string& name, const std::string& text,
                             Rect r = {0, 0, 100, 50}) {
        auto* l = makeRect(parent, name, r)->addComponent<engine::TextLabel>();
        l->setText(text);
        return l;
    }

    // "path -> text" of every listed element.
    static std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const auto& e : UiInspector::VisibleElements())
            out.push_back(e["path"].get<std::string>() + " -> " + e["text"].get<std::string>());
        return out;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(UiInspectorTest, ListsOnlyTextsAPlayerCanSee) {
    label(canvas, "Shown", "Hello");
    label(canvas, "Empty", "");
    label(canvas, "Clear", "Ghost")->setAlpha(0);
    engine::GameObject* faded = makeRect(canvas, "Faded", {0, 0, 100, 50});
    // The group's alpha of 0 has to reach the label below it, whose own alpha stays untouched.
    faded->addComponent<engine::CanvasGroup>()->setAlpha(0);
    label(faded, "Inside", "Faded away");
    label(canvas, "Off", "Switched off")->setEnabled(false);
    label(canvas, "Dim", "Half seen")->setAlpha(0.5f);

    engine::Button* go = makeButton(canvas, "Go", {200, 0, 100, 50});
    // A button's label is not listed under its own path; its text is given as the text of the
    // button, "Canvas/Go -> Go".
    label(&go->gameObject(), "Label", "Go");
    engine::Button* blank = makeButton(canvas, "Blank", {400, 0, 100, 50});
    label(&blank->gameObject(), "Label", "Hidden label")->setAlpha(0);

    EXPECT_EQ(listed(), (std::vector<std::string>{"Canvas/Shown -> Hello", "Canvas/Dim -> Half seen", "Canvas/Go -> Go",
                                                  "Canvas/Blank -> "}))
        << "a control stays listed (it can be pressed) but shows no text it does not draw";
}

TEST_F(UiInspectorTest, PressableOnlyWhereAFingerCanReachIt) {
    struct Case {
        const char* name;
        Rect rect;
        const char* why;  // the start of the reason, or "" when it can be pressed
    };
    // What counts is the centre of the rect (x, y, width, height) on a 1920x1080 screen.
    // PartlyOnScreen has its centre at x 1800 + 100 = 1900 and can be pressed,
    // CentreRightOfTheScreen at 1900 + 100 = 2000 and cannot, though its left edge shows. Below
    // has its centre at y -300 + 40 = -260.
    const Case cases[] = {
        {"OnScreen", {100, 100, 200, 80}, ""},
        {"PartlyOnScreen", {1800, 300, 200, 80}, ""},
        {"CentreRightOfTheScreen", {1900, 100, 200, 80}, "element 'Canvas/CentreRightOfTheScreen' has its centre off the screen"},
        {"FarRight", {5000, 100, 200, 80}, "element 'Canvas/FarRight' has its centre off the screen, at (5100, 140) of 1920x1080"},
        {"Below", {100, -300, 200, 80}, "element 'Canvas/Below' has its centre off the screen"},
    };
    for (const Case& c : cases) makeButton(canvas, c.name, c.rect);
    for (const auto& e : UiInspector::VisibleElements()) {
        const std::string path = e["path"];
        const std::string why = UiInspector::WhyNotPressable(path);
        for (const Case& c : cases)
            if (path == std::string("Canvas/") + c.name) {
                if (std::string(c.why).empty())
                    EXPECT_EQ(why, "") << path;
                else
                    EXPECT_EQ(why.substr(0, std::string(c.why).size()), c.why) << path;
                // The flag in the list has to agree with the reason: true exactly when the reason
                // is empty.
                EXPECT_EQ(e["pressable"].get<bool>(), std::string(c.why).empty()) << path;
            }
    }
}

TEST_F(UiInspectorTest, TextFieldIsTheOneAPlayerCouldTypeInto) {
    std::string why;
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    EXPECT_EQ(why, "no text field is shown");

    auto addField = [&](const std::string& name, Rect r) {
        auto* o = makeRect(canvas, name, r);
        o->addComponent<engine::Image>();
        return o->addComponent<engine::InputField>();
    };
    engine::InputField* name = addField("Name", {0, 0, 300, 80});
    why.clear();
    EXPECT_EQ(UiInspector::TextField(why), name);

    // Covered by a popup above it: a player cannot reach it.
    makeImage(canvas, "Popup", {0, 0, 1920, 1080});
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    EXPECT_EQ(why, "no text field is shown");
    // Switching the popup off uncovers the field again, so the next null comes from
    // setInteractable alone.
    canvas->find("Popup")->setActive(false);

    name->setInteractable(false);
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    name->setInteractable(true);

    // Lies clear of the first field, so neither covers the other. With two candidates the answer
    // is null and both paths, not a pick of one.
    addField("Other", {400, 400, 300, 80});
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    EXPECT_EQ(why, "several text fields are shown: Canvas/Name Canvas/Other");
}

}  // namespace
