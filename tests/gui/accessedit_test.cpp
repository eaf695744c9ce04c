// Text set on an edit through an assistive tool is the user's typing: one
// change, as a paste; a read-only or disabled edit refuses it.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "app/write_counter.h"
#include "core/settings.h"
#include "program_fixture.h"

namespace {

using AccessEditTest = ProgramViewTest;

QAccessibleEditableTextInterface* editing(QWidget* widget) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access != nullptr ? access->editableTextInterface() : nullptr;
}

TEST_F(AccessEditTest, EachChangeIsOneChangeOfTheValueAsAPaste) {
    struct Case {
        const char* name;
        std::function<void(QAccessibleEditableTextInterface*)> change;
        const char* text;
        int writes;  // one, as one keystroke, whether the text converts or not
    };
    const Case cases[] = {
        {"replace all", [](auto* e) { e->replaceText(0, 3, "100"); }, "100", 1},
        {"insert", [](auto* e) { e->insertText(1, "5"); }, "1523", 1},
        {"delete", [](auto* e) { e->deleteText(0, 2); }, "3", 1},
        {"range past the end", [](auto* e) { e->replaceText(2, 99, "x"); }, "12x", 1},
    };
    auto* view = widget<QLineEdit>("EdtVerdi");
    for (const Case& c : cases) {
        view->selectAll();
        QTest::keyClicks(view, "123");
        app_test::WriteCounter writes(core::kSettingsFile);
        auto* edit = editing(view);
        ASSERT_NE(edit, nullptr);
        c.change(edit);
        EXPECT_EQ(session->state().value, c.text) << c.name;
        EXPECT_EQ(view->text(), c.text) << c.name;
        EXPECT_EQ(writes.take(), c.writes) << c.name;
    }
}

TEST_F(AccessEditTest, TheDecimalsEditTakesTextAsTyping) {
    auto* edit = editing(widget<QComboBox>("ComBoxDesi")->lineEdit());
    ASSERT_NE(edit, nullptr);
    edit->replaceText(0, 99, "3");
    EXPECT_EQ(session->state().options.decimals, "3");
    EXPECT_EQ(session->decimalsIndex(), 4);
}

// The text stays the session's, on screen and for the tool.
TEST_F(AccessEditTest, ReadOnlyAndDisabledEditsRefuseText) {
    widget<QLineEdit>("EdtVerdi")->setEnabled(false);
    for (const char* name : {"EdtResultat", "EdtVerdi"}) {
        auto* view = widget<QLineEdit>(name);
        const QString before = view->text();
        const std::string value = session->state().value;
        auto* edit = editing(view);
        ASSERT_NE(edit, nullptr);
        edit->replaceText(0, 2, "999");
        edit->insertText(0, "9");
        edit->deleteText(0, 1);
        QAccessible::queryAccessibleInterface(view)->setText(QAccessible::Value, "999");
        EXPECT_EQ(session->state().value, value) << name;
        EXPECT_EQ(view->text(), before) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view)->textInterface()->text(0, 99), before);
    }
}

}  // namespace
