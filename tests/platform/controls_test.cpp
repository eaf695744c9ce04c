// Which changes fire events: a table of actions against the events they fire.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace {

struct Window : plat::Form {
    Window() : Form("Frm", "Caption", 0, 0, 300, 200) {}
    plat::CheckBox check{*this, "Check", 0, 0, 80, 17, "Check", false};
    plat::RadioButton radioA{*this, "RadioA", 0, 20, 80, 17, "A", true};
    plat::RadioButton radioB{*this, "RadioB", 0, 40, 80, 17, "B", false};
    plat::Edit edit{*this, "Edit", 0, 60, 100, 21};
    plat::ComboBox list{*this, "List", 0, 90, 100, 21, plat::ComboBox::Style::DropDownList};
    plat::ComboBox editable{*this, "Editable", 0, 120, 100, 21, plat::ComboBox::Style::DropDown};
    plat::ListBox box{*this, "Box", 120, 0, 100, 100};
    plat::Button button{*this, "Button", 120, 120, 60, 21, "OK"};
};

// A window whose every event is recorded in fired.
struct Recorded {
    Recorded() {
        w.check.onClick = count("Check.click");
        w.radioA.onClick = count("RadioA.click");
        w.radioB.onClick = count("RadioB.click");
        w.edit.onChange = count("Edit.change");
        w.list.onChange = count("List.change");
        w.editable.onChange = count("Editable.change");
        w.box.onClick = count("Box.click");
        w.button.onClick = count("Button.click");
        for (const char* item : {"a", "b", "c"}) {
            w.list.add(item);
            w.editable.add(item);
            w.box.add(item, nullptr);
        }
    }
    plat::Event count(std::string name) {
        return [this, name](plat::Object*) { fired.push_back(name); };
    }
    Window w;
    std::vector<std::string> fired;
};

class Events : public ::testing::Test, protected Recorded {};

struct EventCase {
    const char* action;
    std::function<void(Window&)> run;
    std::vector<std::string> events;
};

TEST_F(Events, EachActionFiresExactlyItsEvents) {
    const std::vector<EventCase> cases = {
        {"check set from code to a new state", [](Window& w) { w.check.setChecked(true); }, {"Check.click"}},
        {"check set from code to its state", [](Window& w) { w.check.setChecked(false); }, {}},
        {"check clicked by the user", [](Window& w) { w.check.userClick(); }, {"Check.click"}},
        {"radio checked from code", [](Window& w) { w.radioB.setChecked(true); }, {"RadioB.click"}},
        {"checked radio clicked again", [](Window& w) { w.radioA.userClick(); }, {}},
        {"other radio clicked", [](Window& w) { w.radioB.userClick(); }, {"RadioB.click"}},
        {"edit text set to a new text", [](Window& w) { w.edit.setText("1"); }, {"Edit.change"}},
        {"edit text set to its text", [](Window& w) { w.edit.setText(""); }, {}},
        {"edit typed by the user", [](Window& w) { w.edit.userSetText("12"); }, {"Edit.change"}},
        {"drop-down selected from code", [](Window& w) { w.list.setItemIndex(2); }, {}},
        {"drop-down chosen by the user", [](Window& w) { w.list.userSelect(1); }, {"List.change"}},
        {"drop-down cleared from code", [](Window& w) { w.list.clear(); }, {}},
        {"editable drop-down typed", [](Window& w) { w.editable.userSetText("7"); }, {"Editable.change"}},
        {"editable drop-down: the item it shows chosen again",
         [](Window& w) {
             w.editable.setItemIndex(1);
             w.editable.userSelect(1);
         },
         {}},
        {"editable drop-down: another item chosen",
         [](Window& w) {
             w.editable.setItemIndex(1);
             w.editable.userSelect(2);
         },
         {"Editable.change"}},
        {"drop-down list: the item it shows chosen again",
         [](Window& w) {
             w.list.setItemIndex(1);
             w.list.userSelect(1);
         },
         {"List.change"}},
        {"Enter on the text of the item shown",
         [](Window& w) {
             w.editable.setItemIndex(0);
             w.editable.userEnter();
         },
         {}},
        {"Enter on a typed text that is an item's",
         [](Window& w) {
             w.editable.setItemIndex(0);
             w.editable.userSetText("c");
             w.editable.userEnter();
         },
         {"Editable.change"}},
        {"Enter on an item's text in other case",
         [](Window& w) {
             w.editable.userSetText("B");
             w.editable.userEnter();
         },
         {"Editable.change", "Editable.change"}},
        {"Enter on a text that names no item",
         [](Window& w) {
             w.editable.userSetText("z");
             w.editable.userEnter();
         },
         {"Editable.change"}},
        {"Enter in a drop-down list", [](Window& w) { w.list.userEnter(); }, {}},
        {"list box selected from code", [](Window& w) { w.box.setItemIndex(1); }, {}},
        {"list box clicked by the user", [](Window& w) { w.box.userSelect(1); }, {"Box.click"}},
        {"list box filled and sorted",
         [](Window& w) {
             w.box.add("x", nullptr);
             w.box.setSorted(true);
         },
         {}},
        {"button clicked", [](Window& w) { w.button.userClick(); }, {"Button.click"}},
        {"caption changed", [](Window& w) { w.check.setCaption("New"); }, {}},
    };
    for (const EventCase& c : cases) {
        Recorded r;
        c.run(r.w);
        EXPECT_EQ(r.fired, c.events) << c.action;
    }
}

TEST_F(Events, RadioButtonsOfAFormFormOneGroup) {
    w.radioB.userClick();
    EXPECT_FALSE(w.radioA.checked());
    EXPECT_TRUE(w.radioB.checked());
    w.radioA.setChecked(true);
    EXPECT_FALSE(w.radioB.checked());
    EXPECT_EQ(fired, (std::vector<std::string>{"RadioB.click", "RadioA.click"}));
}

TEST_F(Events, EventsFiredFromCodeRunNestedInsideTheHandler) {
    w.check.onClick = [this](plat::Object*) {
        fired.push_back("Check.click begins");
        w.edit.setText("from the handler");
        fired.push_back("Check.click ends");
    };
    w.check.userClick();
    EXPECT_EQ(fired, (std::vector<std::string>{"Check.click begins", "Edit.change", "Check.click ends"}));
}

TEST_F(Events, EditableDropDownKeepsTypedTextAndFindsMatchingItem) {
    w.editable.setItemIndex(0);
    EXPECT_EQ(w.editable.text(), "a");
    w.editable.userSetText("zz");
    EXPECT_EQ(w.editable.text(), "zz");
    EXPECT_EQ(w.editable.itemIndex(), -1);
    w.editable.userSetText("c");
    EXPECT_EQ(w.editable.itemIndex(), 2);
    w.editable.userSetText("c");
    EXPECT_EQ(fired, (std::vector<std::string>{"Editable.change", "Editable.change"}));
}

TEST_F(Events, EnterOnATextInOtherCaseShowsTheItemItNames) {
    w.editable.userSetText("B");
    w.editable.userEnter();
    EXPECT_EQ(w.editable.itemIndex(), 1);
    EXPECT_EQ(w.editable.text(), "b");
}

// Notifications held back by nested blocks arrive once, after the outermost
// block, and only when something changed.
TEST(UpdateBlock, NotifiesOnceAtTheEndOfTheOutermostBlock) {
    Window w;
    std::vector<int> counts;
    w.box.setObserver([&] { counts.push_back(w.box.count()); });
    {
        const plat::UpdateBlock outer(w.box);
        {
            const plat::UpdateBlock inner(w.box);
            for (const char* t : {"a", "b", "c"}) w.box.add(t, nullptr);
        }
        EXPECT_TRUE(counts.empty());
        w.box.setItemIndex(2);
    }
    EXPECT_EQ(counts, std::vector<int>{3});
    { const plat::UpdateBlock idle(w.box); }
    EXPECT_EQ(counts.size(), 1u);
    w.box.clear();
    EXPECT_EQ(counts, (std::vector<int>{3, 0}));
}

TEST_F(Events, ListSelectionOutsideTheItemsSelectsNothing) {
    w.box.setItemIndex(5);
    EXPECT_EQ(w.box.itemIndex(), -1);
    w.list.setItemIndex(-3);
    EXPECT_EQ(w.list.itemIndex(), -1);
    EXPECT_EQ(w.list.text(), "");
}

// A view reloads the items only when they changed: the version grows with
// every change of the items or their order and stays with the selection.
TEST(ItemsVersion, GrowsWithTheItemsAndNotWithTheSelection) {
    Window w;
    unsigned box = w.box.itemsVersion();
    const auto boxGrew = [&] {
        const bool grew = w.box.itemsVersion() != box;
        box = w.box.itemsVersion();
        return grew;
    };
    w.box.add("b", nullptr);
    EXPECT_TRUE(boxGrew());
    w.box.add("a", nullptr);
    EXPECT_TRUE(boxGrew());
    w.box.setItemIndex(1);
    w.box.userSelect(0);
    w.box.setSorted(false);  // already unsorted
    EXPECT_FALSE(boxGrew());
    w.box.setSorted(true);
    EXPECT_TRUE(boxGrew());
    w.box.setSorted(false);  // keeps the order
    EXPECT_FALSE(boxGrew());
    w.box.clear();
    EXPECT_TRUE(boxGrew());

    unsigned list = w.editable.itemsVersion();
    w.editable.add("Auto");
    EXPECT_NE(w.editable.itemsVersion(), list);
    list = w.editable.itemsVersion();
    w.editable.setItemIndex(0);
    w.editable.userSetText("3");
    w.editable.userEnter();
    EXPECT_EQ(w.editable.itemsVersion(), list);
    w.editable.clear();
    EXPECT_NE(w.editable.itemsVersion(), list);
}

TEST(ListBoxOrder, SortedModeOrdersOnEntryAndKeepsOrderOnLeaving) {
    Window w;
    for (const char* t : {"meter", "Alen", "fot", "alen"}) w.box.add(t, nullptr);
    w.box.setItemIndex(1);
    w.box.setSorted(true);
    std::vector<std::string> texts;
    for (int i = 0; i < w.box.count(); ++i) texts.push_back(w.box.itemText(i));
    EXPECT_EQ(texts, (std::vector<std::string>{"Alen", "alen", "fot", "meter"}));
    EXPECT_EQ(w.box.itemIndex(), 1) << "the selection stays at its position";
    w.box.add("bar", nullptr);
    EXPECT_EQ(w.box.itemText(2), "bar");
    w.box.setSorted(false);
    w.box.add("a", nullptr);
    EXPECT_EQ(w.box.itemText(0), "Alen");
    EXPECT_EQ(w.box.itemText(w.box.count() - 1), "a");
}

// The second unit list takes the first's items: in its own mode, each text
// with its object, equal texts in the source's order, and nothing selected.
TEST(ListBoxOrder, ACopyTakesTheItemsInTheListsOwnModeWithTheirObjects) {
    Window from, to;
    plat::Object meter, alen, fot, lowerAlen;
    const std::pair<const char*, plat::Object*> items[] = {
        {"meter", &meter}, {"alen", &lowerAlen}, {"fot", &fot}, {"Alen", &alen}};
    for (const auto& [text, object] : items) from.box.add(text, object);
    to.box.add("old", nullptr);
    to.box.setItemIndex(0);
    to.box.setSorted(true);
    int clicks = 0;
    to.box.onClick = [&](plat::Object*) { ++clicks; };
    const unsigned version = to.box.itemsVersion();

    to.box.copyItems(from.box);
    std::vector<std::pair<std::string, plat::Object*>> copied;
    for (int i = 0; i < to.box.count(); ++i) copied.emplace_back(to.box.itemText(i), to.box.itemObject(i));
    EXPECT_EQ(copied, (std::vector<std::pair<std::string, plat::Object*>>{
                          {"alen", &lowerAlen}, {"Alen", &alen}, {"fot", &fot}, {"meter", &meter}}));
    EXPECT_EQ(to.box.itemIndex(), -1);
    EXPECT_NE(to.box.itemsVersion(), version);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(from.box.itemText(0), "meter") << "the source keeps its order";

    to.box.setSorted(false);
    from.box.setSorted(true);
    to.box.copyItems(from.box);
    EXPECT_EQ(to.box.itemText(0), "alen") << "an unsorted list takes the source's order as it is";
}

class ThrowingHandler : public ::testing::Test {
protected:
    void SetUp() override {
        plat::application().setMessageSink(&sink);
        plat::application().setTitle("Title");
    }
    void TearDown() override { plat::application().setMessageSink(nullptr); }
    plat::RecordingSink sink;
};

TEST_F(ThrowingHandler, UserEventShowsTheMessageWithAFullStopAndGoesOn) {
    Window w;
    w.button.onClick = [](plat::Object*) { throw std::runtime_error("Overflow"); };
    w.button.userClick();
    w.button.userClick();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].title, "Title");
    EXPECT_EQ(sink.messages[0].text, "Overflow.");
    EXPECT_EQ(sink.messages[0].icon, plat::MessageIcon::Error);
}

TEST_F(ThrowingHandler, MessageThatEndsInAFullStopGetsNoSecond) {
    EXPECT_EQ(plat::withFullStop("Done."), "Done.");
    EXPECT_EQ(plat::withFullStop(""), ".");
}

TEST_F(ThrowingHandler, CreateHandlerExceptionSkipsTheRestButCreatesTheForm) {
    Window w;
    bool rest = false;
    w.onCreate = [&](plat::Object*) {
        w.edit.setText("before");
        throw std::runtime_error("Start failed");
        rest = true;
    };
    w.create();
    EXPECT_TRUE(w.created());
    EXPECT_FALSE(rest);
    EXPECT_EQ(w.edit.text(), "before");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Start failed.");
}

TEST(FormSize, ResizeFiresOnlyAfterCreationAndKeepsTheMinimum) {
    Window w;
    int resizes = 0;
    w.onResize = [&](plat::Object*) { ++resizes; };
    w.setSize(400, 300);
    EXPECT_EQ(resizes, 0);
    w.create();
    w.setMinSize(w.width(), w.height());
    w.setSize(100, 100);
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 300);
    w.setSize(500, 300);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(w.clientWidth(), 500 - plat::Form::kFrameWidth);
}

struct OnScreenCase {
    int askedWidth, askedHeight;
    int left, top;  // where it is put
    int width, height, placedLeft, placedTop;
};

// Held between the smallest size and the work area, and moved onto the
// work area only where it would reach beyond it; the extremes of int included.
TEST(FormSize, OnScreenSizeLiesWithinTheWorkArea) {
    const plat::ScreenArea area{100, 50, 800, 600};
    plat::application().setWorkArea([&] { return area; });
    struct Placed : plat::Form {
        Placed() : Form("Frm", "", 1, 2, 10, 10) {}
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const std::vector<OnScreenCase> cases = {
        {300, 200, 584, 441, 300, 200, 584, 441},  // fits where it stands
        {300, 200, 700, 500, 300, 200, 600, 450},  // pushed back from the right and the bottom
        {300, 200, 0, 0, 300, 200, 100, 50},  // pushed in from the left and the top
        {99999, 99999, 584, 541, 800, 600, 100, 50}, {kMax, kMax, kMin, kMax, 800, 600, 100, 50},
        {0, -5, 584, 541, 90, 60, 584, 541},         {kMin, kMin, 584, 541, 90, 60, 584, 541},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.askedWidth) + " x " + std::to_string(c.askedHeight));
        Placed form;
        form.setBoundsOnScreen(c.left, c.top, c.askedWidth, c.askedHeight, 90, 60);
        EXPECT_EQ(form.width(), c.width);
        EXPECT_EQ(form.height(), c.height);
        EXPECT_EQ(form.clientWidth(), c.width - plat::Form::kFrameWidth);
        EXPECT_EQ(form.left(), c.placedLeft);
        EXPECT_EQ(form.top(), c.placedTop);
    }
    plat::application().setWorkArea(nullptr);
    EXPECT_EQ(plat::application().workArea().width, 1280);
}

TEST(LabeledEdit, CaptionStandsLeftOfTheFieldAndFollowsIt) {
    Window w;
    plat::LabeledEdit field(w, "Field", 152, 254, 505, 21, "Verdi:", 27, 13, 6);
    EXPECT_EQ(field.editLabel().left(), 119);
    EXPECT_EQ(field.editLabel().top(), 258);
    field.setTop(304);
    EXPECT_EQ(field.editLabel().top(), 308);
}

}  // namespace

namespace {

TEST(FormCreationOrder, ListsTheControlsInTheGivenOrderAndMustNameThemAll) {
    Window w;
    w.setCreationOrder({&w.button, &w.box, &w.editable, &w.list, &w.edit, &w.radioB, &w.radioA, &w.check});
    EXPECT_EQ(w.controls().front(), &w.button);
    EXPECT_EQ(w.controls().back(), &w.check);
    EXPECT_THROW(w.setCreationOrder({&w.button, &w.box}), std::logic_error);
    EXPECT_EQ(w.controls().size(), 8u);
}

}  // namespace
