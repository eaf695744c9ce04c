// User actions on the real widgets reach the platform controls once each;
// changes made from code show on the widgets and fire nothing twice.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <stdexcept>

#include "listview.h"
#include "window_fixture.h"

namespace {

using EventsTest = WindowTest;

// Types characters that have no key of their own.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void fillList(plat::ListBox& list, std::initializer_list<const char*> texts) {
    for (const char* text : texts) list.add(text, nullptr);
}

TEST_F(EventsTest, ClickOnCheckBoxTogglesItsControlOnce) {
    int clicks = 0;
    form.CheBoxLaNor.onClick = counter(clicks);
    auto* box = widget<QCheckBox>("CheBoxLaNor");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.CheBoxLaNor.checked());
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(form.CheBoxLaNor.checked());
    EXPECT_FALSE(box->isChecked());
}

TEST_F(EventsTest, ClickBesideAShortCaptionStillHitsTheBox) {
    int clicks = 0;
    form.CheBoxLand.onClick = counter(clicks);
    QTest::mouseClick(widget<QCheckBox>("CheBoxLand"), Qt::LeftButton, {}, QPoint(125, 8));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.CheBoxLand.checked());
}

TEST_F(EventsTest, SpaceTogglesTheFocusedCheckBox) {
    int clicks = 0;
    form.CheBoxKort.onClick = counter(clicks);
    auto* box = widget<QCheckBox>("CheBoxKort");
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.CheBoxKort.checked());
}

TEST_F(EventsTest, CheckBoxSetFromCodeShowsAndFiresOnlyThePlatformEvent) {
    int clicks = 0;
    form.CheBoxFleir.onClick = counter(clicks);
    form.CheBoxFleir.setChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(widget<QCheckBox>("CheBoxFleir")->isChecked());
    form.CheBoxFleir.setChecked(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, TypingIntoTheValueFieldFiresOneChangePerKeystroke) {
    int changes = 0;
    form.EdtVerdi.onChange = counter(changes);
    auto* edit = widget<QLineEdit>("EdtVerdi");
    QTest::keyClicks(edit, "12.5");
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(form.EdtVerdi.text(), "12.5");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(form.EdtVerdi.text(), "12.");
    EXPECT_EQ(edit->text(), "12.");
}

TEST_F(EventsTest, TypedTextReachesTheControlInCp1252) {
    auto* edit = widget<QLineEdit>("EdtVerdi");
    typeText(edit, QString::fromUtf8("å€"));
    EXPECT_EQ(form.EdtVerdi.text(), "\xE5\x80");
    typeText(edit, QString::fromUtf8("Ω"));  // not in CP1252
    EXPECT_EQ(form.EdtVerdi.text(), "\xE5\x80?");
    EXPECT_EQ(edit->text(), QString::fromUtf8("å€?"));
}

TEST_F(EventsTest, TextSetFromCodeShowsAndFiresOnce) {
    int changes = 0;
    form.EdtResultat.onChange = counter(changes);
    form.EdtResultat.setText("3,5 \xB2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(widget<QLineEdit>("EdtResultat")->text(), QString::fromUtf8("3,5 ²"));
}

TEST_F(EventsTest, HandlerChangesShowOnOtherWidgets) {
    form.EdtVerdi.onChange = [this](plat::Object*) { form.EdtResultat.setText("= " + form.EdtVerdi.text()); };
    QTest::keyClicks(widget<QLineEdit>("EdtVerdi"), "42");
    EXPECT_EQ(widget<QLineEdit>("EdtResultat")->text(), "= 42");
}

TEST_F(EventsTest, ReadOnlyFieldIgnoresTyping) {
    int changes = 0;
    form.EdtResultat.onChange = counter(changes);
    QTest::keyClicks(widget<QLineEdit>("EdtResultat"), "9");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.EdtResultat.text(), "");
}

TEST_F(EventsTest, RadioButtonFiresWhenItBecomesChecked) {
    int desi = 0, stand = 0;
    form.RdBtDesi.onClick = counter(desi);
    form.RdBtStand.onClick = counter(stand);
    QTest::mouseClick(widget<QRadioButton>("RdBtDesi"), Qt::LeftButton);
    EXPECT_EQ(desi, 0);
    EXPECT_TRUE(widget<QRadioButton>("RdBtDesi")->isChecked());
    QTest::mouseClick(widget<QRadioButton>("RdBtStand"), Qt::LeftButton);
    EXPECT_EQ(stand, 1);
    EXPECT_TRUE(form.RdBtStand.checked());
    EXPECT_FALSE(form.RdBtDesi.checked());
    EXPECT_FALSE(widget<QRadioButton>("RdBtDesi")->isChecked());
    form.RdBtDesi.setChecked(true);
    EXPECT_EQ(desi, 1);
    EXPECT_TRUE(widget<QRadioButton>("RdBtDesi")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("RdBtStand")->isChecked());
}

// An assistive tool's toggle action changes the mark without a click; the
// control takes it as the user's click, once, as it takes a click.
TEST_F(EventsTest, AnAssistiveToolsToggleIsTheUserClickOnce) {
    const auto toggle = [this](const char* name) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(widget<QWidget>(name))->actionInterface();
        ASSERT_NE(actions, nullptr) << name;
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QApplication::processEvents();
    };
    int box = 0, desi = 0, stand = 0;
    form.CheBoxLaNor.onClick = counter(box);
    form.RdBtDesi.onClick = counter(desi);
    form.RdBtStand.onClick = counter(stand);

    toggle("CheBoxLaNor");
    EXPECT_EQ(box, 1);
    EXPECT_TRUE(form.CheBoxLaNor.checked());
    toggle("CheBoxLaNor");
    EXPECT_EQ(box, 2);
    EXPECT_FALSE(form.CheBoxLaNor.checked());
    QTest::mouseClick(widget<QCheckBox>("CheBoxLaNor"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(box, 3) << "a click's own change of the mark is no second click";
    EXPECT_TRUE(widget<QCheckBox>("CheBoxLaNor")->isChecked());

    toggle("RdBtStand");
    EXPECT_EQ(stand, 1);
    EXPECT_EQ(desi, 0);
    EXPECT_TRUE(form.RdBtStand.checked());
    EXPECT_FALSE(form.RdBtDesi.checked());
    EXPECT_FALSE(widget<QRadioButton>("RdBtDesi")->isChecked());
}

TEST_F(EventsTest, ButtonClickFiresOnce) {
    int clicks = 0;
    form.BtnOmBrigd.onClick = counter(clicks);
    QTest::mouseClick(widget<QPushButton>("BtnOmBrigd"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(widget<QPushButton>("BtnOmBrigd"), Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, ListShowsThePlatformOrderNeverItsOwn) {
    fillList(form.LstBoxFraEining, {"meter", "Alen", "fot"});
    auto* list = widget<QListView>("LstBoxFraEining");
    ASSERT_EQ(rowCount(list), 3);
    EXPECT_EQ(rowText(list, 0), "meter");
    EXPECT_EQ(rowText(list, 2), "fot");
    form.LstBoxFraEining.setSorted(true);
    EXPECT_EQ(rowText(list, 0), "Alen");
    EXPECT_EQ(rowText(list, 1), "fot");
    EXPECT_EQ(rowText(list, 2), "meter");
    form.LstBoxFraEining.add("kilometer \xB2", nullptr);
    ASSERT_EQ(rowCount(list), 4);
    EXPECT_EQ(rowText(list, 2), QString::fromUtf8("kilometer ²"));
    form.LstBoxFraEining.clear();
    EXPECT_EQ(rowCount(list), 0);
}

// The list reads the control's items through its model: a refill is one
// reset of the model, and a change of the selection alone is none.
TEST_F(EventsTest, ARefillIsOneModelResetAndASelectionNone) {
    auto* list = widget<QListView>("LstBoxFraEining");
    int resets = 0, otherChanges = 0;
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(list->model(), signal, [&] { ++otherChanges; });
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, [&] { ++otherChanges; });
    {
        const plat::UpdateBlock refill(form.LstBoxFraEining);
        form.LstBoxFraEining.clear();
        fillList(form.LstBoxFraEining, {"b", "c", "a"});
        form.LstBoxFraEining.setSorted(true);
        form.LstBoxFraEining.setItemIndex(2);
    }
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(rowCount(list), 3);
    EXPECT_EQ(rowText(list, 0), "a");
    EXPECT_EQ(currentRow(list), 2);
    form.LstBoxFraEining.setItemIndex(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    form.LstBoxFraEining.add("d", nullptr);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(rowText(list, 3), "d");
    EXPECT_EQ(otherChanges, 0);
}

// The hint over an item is the tooltip and the accessible description of
// its row, made when asked for and not at a refill or a paint; only the
// selected item's is made at once, as the list's own description.
TEST_F(EventsTest, TheHintsAreMadeWhenAskedFor) {
    int made = 0;
    form.LstBoxTilEining.setHintSource([&made](const plat::Object*) {
        ++made;
        return std::string("1 alen = 0.6277 meter");
    });
    fillList(form.LstBoxTilEining, {"alen", "fot"});
    EXPECT_EQ(made, 0);
    form.LstBoxTilEining.setItemIndex(1);
    auto* list = widget<QListView>("LstBoxTilEining");
    EXPECT_EQ(made, 1);
    list->repaint();
    EXPECT_EQ(made, 1);
    for (const int role : {Qt::ToolTipRole, Qt::AccessibleDescriptionRole})
        EXPECT_EQ(rowIndex(list, 0).data(role).toString(), "1 alen = 0.6277 meter") << role;
    EXPECT_EQ(made, 3);
}

TEST_F(EventsTest, SelectionFromCodeShowsAndFiresNothing) {
    int clicks = 0;
    form.LstBoxTilEining.onClick = counter(clicks);
    fillList(form.LstBoxTilEining, {"a", "b", "c"});
    form.LstBoxTilEining.setItemIndex(2);
    auto* list = widget<QListView>("LstBoxTilEining");
    EXPECT_EQ(currentRow(list), 2);
    form.LstBoxTilEining.setItemIndex(-1);
    EXPECT_EQ(currentRow(list), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, MouseSelectionInAListFiresItsClickOnce) {
    int clicks = 0;
    form.LstBoxFraEining.onClick = counter(clicks);
    fillList(form.LstBoxFraEining, {"a", "b", "c"});
    auto* list = widget<QListView>("LstBoxFraEining");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    // A click on the selected item is a selection too.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
}

TEST_F(EventsTest, ArrowKeysInAListSelectAndFireTheClick) {
    int clicks = 0;
    form.LstBoxFraEining.onClick = counter(clicks);
    fillList(form.LstBoxFraEining, {"a", "b", "c"});
    form.LstBoxFraEining.setItemIndex(0);
    auto* list = widget<QListView>("LstBoxFraEining");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 2);
    QTest::keyClick(list, Qt::Key_Down);  // already at the end
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventsTest, ControlOrSpaceCannotLeaveAListWithoutSelection) {
    fillList(form.LstBoxFraEining, {"a", "b"});
    form.LstBoxFraEining.setItemIndex(1);
    auto* list = widget<QListView>("LstBoxFraEining");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(list, 1));
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    EXPECT_EQ(currentRow(list), 1);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);
    EXPECT_EQ(currentRow(list), 1);
}

TEST_F(EventsTest, OnlyTheLeftButtonSelectsInAList) {
    int clicks = 0;
    form.LstBoxFraEining.onClick = counter(clicks);
    fillList(form.LstBoxFraEining, {"a", "b", "c"});
    form.LstBoxFraEining.setItemIndex(0);
    auto* list = widget<QListView>("LstBoxFraEining");
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCentre(list, 2));
    QTest::mouseClick(list->viewport(), Qt::MiddleButton, {}, rowCentre(list, 1));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 0);
    EXPECT_EQ(currentRow(list), 0);
}

// Qt's keyboard search: typing the start of a text selects the next item
// that begins with it, as the user's selection.
TEST_F(EventsTest, TypingTheStartOfAnItemSelectsIt) {
    int clicks = 0;
    form.LstBoxFraEining.onClick = counter(clicks);
    fillList(form.LstBoxFraEining, {"alen", "Barrel", "bu", "cho"});
    auto* list = widget<QListView>("LstBoxFraEining");
    list->setFocus();
    QTest::keyClicks(list, "b");
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 1);  // case ignored
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(list, "c");
    EXPECT_EQ(form.LstBoxFraEining.itemIndex(), 3);
    EXPECT_EQ(clicks, 2);
}

// A screen reader asks Qt's accessibility of each unit list for its rows
// and the selected one, and of the decimals for its value.
TEST_F(EventsTest, AssistiveToolsReadTheListsAndTheDecimals) {
    for (plat::ListBox* control : {&form.LstBoxFraEining, &form.LstBoxTilEining}) {
        fillList(*control, {"acre", "are", "barn"});
        control->setItemIndex(1);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget<QListView>(control->name()));
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::List) << control->name();
        ASSERT_EQ(access->childCount(), 3) << control->name();
        EXPECT_EQ(access->child(2)->text(QAccessible::Name), "barn");
        ASSERT_NE(access->tableInterface(), nullptr);
        const QList<QAccessibleInterface*> selected = access->tableInterface()->selectedCells();
        ASSERT_EQ(selected.size(), 1) << control->name();
        EXPECT_EQ(selected.front()->text(QAccessible::Name), "are");
        EXPECT_TRUE(access->child(1)->state().selected);
        EXPECT_FALSE(access->child(0)->state().selected);
    }
    form.ComBoxDesi.userSetText("3");
    QAccessibleInterface* decimals = QAccessible::queryAccessibleInterface(widget<QComboBox>("ComBoxDesi"));
    ASSERT_NE(decimals, nullptr);
    EXPECT_EQ(decimals->role(), QAccessible::ComboBox);
    EXPECT_EQ(decimals->text(QAccessible::Value), "3");
}

TEST_F(EventsTest, DropDownSelectionByKeyFiresTheChangeOnce) {
    int changes = 0;
    form.ComBoxKateg.onChange = counter(changes);
    for (const char* name : {"Areal", "Datamengd", "Effekt"}) form.ComBoxKateg.add(name);
    form.ComBoxKateg.setItemIndex(0);
    auto* combo = widget<QComboBox>("ComBoxKateg");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(changes, 0);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.ComBoxKateg.itemIndex(), 1);
    EXPECT_EQ(form.ComBoxKateg.text(), "Datamengd");
}

TEST_F(EventsTest, DropDownFollowsRefillsFromCode) {
    auto* combo = widget<QComboBox>("ComBoxSpra");
    form.ComBoxSpra.add("English");
    form.ComBoxSpra.add("Norsk");
    form.ComBoxSpra.setItemIndex(1);
    EXPECT_EQ(combo->currentText(), "Norsk");
    form.ComBoxSpra.clear();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentIndex(), -1);
    form.ComBoxSpra.setEnabled(false);
    EXPECT_FALSE(combo->isEnabled());
}

TEST_F(EventsTest, TypingIntoTheDecimalsFiresOneChangePerKeystroke) {
    int changes = 0;
    form.ComBoxDesi.onChange = counter(changes);
    auto* combo = widget<QComboBox>("ComBoxDesi");
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "3");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.ComBoxDesi.text(), "3");
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), 4);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);  // names the item it already shows
    EXPECT_EQ(changes, 1);
    QTest::keyClicks(combo->lineEdit(), "0");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.ComBoxDesi.text(), "30");
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), -1);
    EXPECT_EQ(combo->count(), 8);  // typed texts are never added as items
}

// A typed text that names no item leaves the box with no item; showing that
// must not move the cursor away from where the user is typing.
TEST_F(EventsTest, TypingInsideTheDecimalsTextKeepsTheCursor) {
    auto* edit = widget<QComboBox>("ComBoxDesi")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, "05");
    EXPECT_EQ(form.ComBoxDesi.text(), "1052");
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), -1);
    EXPECT_EQ(edit->text(), "1052");
    EXPECT_EQ(edit->cursorPosition(), 3);
}

TEST_F(EventsTest, ChoosingADecimalsItemFiresTheChangeOnce) {
    int changes = 0;
    form.ComBoxDesi.onChange = counter(changes);
    auto* combo = widget<QComboBox>("ComBoxDesi");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), 1);
    EXPECT_EQ(form.ComBoxDesi.text(), "0");
    EXPECT_EQ(combo->currentText(), "0");
}

// The control's rules of the editable drop-down hold on screen: Enter on a
// text that names an item chooses it, choosing the item shown fires nothing.
TEST_F(EventsTest, EnterAndChoosingTheShownDecimalsItemFollowTheControl) {
    int changes = 0;
    form.ComBoxDesi.onChange = counter(changes);
    auto* combo = widget<QComboBox>("ComBoxDesi");
    QLineEdit* edit = combo->lineEdit();
    QTest::keyClick(edit, Qt::Key_Return);  // "Auto", the item shown
    EXPECT_EQ(changes, 0);
    edit->selectAll();
    QTest::keyClicks(edit, "auto");
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), -1);
    changes = 0;
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form.ComBoxDesi.itemIndex(), 0);
    EXPECT_EQ(edit->text(), "Auto");
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    QTest::keyClick(combo->view(), Qt::Key_Return);  // the highlighted item is the one shown
    EXPECT_EQ(changes, 1);
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form.ComBoxDesi.text(), "0");
    EXPECT_EQ(combo->count(), 8);
}

TEST_F(EventsTest, CaptionsSetFromCodeShowAndLabelsFitTheirText) {
    form.LblKateg.setCaption("Category of units:");
    auto* label = widget<QLabel>("LblKateg");
    EXPECT_EQ(label->text(), "Category of units:");
    EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("Category of units:"));
    EXPECT_EQ(label->pos(), QPoint(15, 10));
    form.EdtVerdi.setCaption("Value:");
    const QLabel* caption = widget<QLabel>("EdtVerdi.EditLabel");
    EXPECT_EQ(caption->text(), "Value:");
    EXPECT_EQ(caption->geometry().right() + 1 + 6, 152);
    form.CheBoxLaNor.setCaption("Norway");
    EXPECT_EQ(widget<QCheckBox>("CheBoxLaNor")->text(), "Norway");
    form.setCaption("Vidizozad \xE6");
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Vidizozad æ"));
}

TEST_F(EventsTest, AnExceptionFromAHandlerIsShownAndTheWidgetKeepsUp) {
    form.CheBoxLand.onClick = [](plat::Object*) { throw std::runtime_error("Overflow"); };
    QTest::mouseClick(widget<QCheckBox>("CheBoxLand"), Qt::LeftButton);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Overflow.");
    sink.messages.clear();
    EXPECT_EQ(widget<QCheckBox>("CheBoxLand")->isChecked(), form.CheBoxLand.checked());
}

}  // namespace
