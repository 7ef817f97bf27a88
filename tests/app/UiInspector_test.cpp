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
    faded->addComponent<engine::CanvasGroup>()->setAlpha(0);
    label(faded, "Inside", "Faded away");
    label(canvas, "Off", "Switched off")->setEnabled(false);
    label(canvas, "Dim", "Half seen")->setAlpha(0.5f);

    engine::Button* go = makeButton(canvas, "Go", {200, 0, 100, 50});
    label(&go->gameObject(), "Label", "Go");
    engine::Button* blank = makeButton(canvas, "Blank", {400, 0, 100, 50});
    label(&blank->gameObject(), "Label", "Hidden label")->setAlpha(0);

    EXPECT_EQ(listed(), (std::vector<std::string>{"Canvas/Shown -> Hello", "Canvas/Dim -> Half seen", "Canvas/Go -> Go",
                                                  "Canvas/Blank -> "}))
        << "a control stays listed (it can be pressed) but shows no text it does not draw";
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
    canvas->find("Popup")->setActive(false);

    name->setInteractable(false);
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    name->setInteractable(true);

    addField("Other", {400, 400, 300, 80});
    EXPECT_EQ(UiInspector::TextField(why), nullptr);
    EXPECT_EQ(why, "several text fields are shown: Canvas/Name Canvas/Other");
}

}  // namespace
