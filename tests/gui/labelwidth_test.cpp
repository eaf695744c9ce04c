// Every caption of both forms, in every shipped language: the width and
// height the headless model gives a label equal what the window measures
// and shows for it.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <filesystem>

#include "core/layout.h"
#include "gui/look.h"
#include "gui/qtext.h"
#include "program_fixture.h"

namespace {

class LabelWidthTest : public ProgramViewTest {
protected:
    void copyLanguages() override {
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(VZ_SOURCE_DIR) / "languages"))
            std::filesystem::copy_file(file.path(), file.path().filename());
    }

    // The layout table's size of each label of the form against the text
    // width and line height of its widget's font, and against the widget's
    // own size.
    static void expectLabelsAgree(const core::FormDesign& form, const QWidget& view, const std::string& language) {
        for (const core::ControlDesign& control : form.controls) {
            if (control.kind != core::Kind::Label) continue;
            const auto* widget = view.findChild<const QLabel*>(gui::toQt(std::string(control.name)));
            ASSERT_NE(widget, nullptr) << control.name;
            const std::string caption = gui::fromQt(widget->text());
            SCOPED_TRACE(language + " " + std::string(control.name) + " \"" + caption + "\"");
            const core::Bounds model =
                core::sizedToCaption(form, control, caption, gui::classicFace(view.devicePixelRatio()));
            const QFontMetrics metrics(widget->font());
            EXPECT_EQ(model.width, metrics.horizontalAdvance(widget->text()));
            EXPECT_EQ(model.height, metrics.height());
            EXPECT_EQ(widget->width(), model.width);
        }
    }
};

TEST_F(LabelWidthTest, LayoutAndWindowAgreeOnEveryCaptionOfEveryLanguage) {
    const std::vector<std::string> languages = session->languageItems();
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& language : languages) {
        chooseLanguage(gui::toQt(language).toUtf8().constData());
        ASSERT_EQ(session->state().language, language);
        expectLabelsAgree(core::mainForm(), *window, language);
        QTimer::singleShot(0, [&] {
            gui::AboutDialog* about = openAbout();
            ASSERT_NE(about, nullptr);
            expectLabelsAgree(core::aboutForm(), *about, language);
            about->done(0);
        });
        QTest::keyClick(widget<QPushButton>("BtnOmBrigd"), Qt::Key_Space);
    }
}

// The same labels of the two shipped languages differ in width, and a switch
// takes each label to the width of its new caption.
TEST_F(LabelWidthTest, ALanguageSwitchResizesTheLabels) {
    ASSERT_EQ(session->state().language, "English");
    auto* label = widget<QLabel>("LblLokEin");
    EXPECT_EQ(label->text(), "Local units:");
    EXPECT_EQ(label->width(), 54);
    chooseLanguage("Nynorsk");
    EXPECT_EQ(label->text(), "Lokale einingar:");
    EXPECT_EQ(label->width(), 75);
    chooseLanguage("English");
    EXPECT_EQ(label->width(), 54);
}

// The language check gives the caption of a check box or radio button the
// control's width less 18 pixels: the box and the gap before the text.
TEST_F(LabelWidthTest, CheckBoxesAndRadioButtonsBeginTheirTextAtEighteenPixels) {
    int boxes = 0;
    for (const core::ControlDesign& control : core::mainForm().controls) {
        auto* button = qobject_cast<QAbstractButton*>(window->control(control.name));
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        if (!radio && qobject_cast<QCheckBox*>(button) == nullptr) continue;
        ++boxes;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect text = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        EXPECT_EQ(text.left(), 18) << control.name;
    }
    EXPECT_EQ(boxes, 20);
}

}  // namespace
