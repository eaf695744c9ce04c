// The window at the screen's scale: these tests run at a scale of 1 and,
// as test_gui_scaled, of 1.25, 1.5 and 2. The text is in the face for the scale (the
// classic bitmaps at 1, the scalable Tahoma elsewhere), every caption fits
// its control in both shipped languages, and the windows lie on the screen.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "core/layout.h"
#include "gui/look.h"
#include "program_fixture.h"

namespace {

using ScaleTest = ProgramViewTest;

TEST_F(ScaleTest, TheTextIsInTheFaceForTheScale) {
    const qreal ratio = window->devicePixelRatio();
    EXPECT_EQ(ratio, QGuiApplication::primaryScreen()->devicePixelRatio());
    const QFontInfo face(widget<QWidget>("CheBoxLaNor")->font());
    if (qFuzzyCompare(ratio, 1.0)) {
        EXPECT_EQ(face.family(), "MS Sans Serif");
    } else {
        EXPECT_EQ(face.family(), "Tahoma");
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(face.family(), face.styleName()));
    }
    EXPECT_EQ(face.family().toStdString(), gui::windowFace(ratio));
    EXPECT_EQ(QFontInfo(widget<QWidget>("EdtVerdi")->font()).family(), face.family());
}

TEST_F(ScaleTest, EveryCaptionFitsItsControl) {
    for (const char* language : {"English", "Nynorsk"}) {
        chooseLanguage(language);
        for (const core::ControlDesign& control : core::mainForm().controls) {
            const QWidget* view = window->control(control.name);
            if (const auto* button = qobject_cast<const QAbstractButton*>(view)) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << control.name << " in " << language;
            }
            if (const auto* label = qobject_cast<const QLabel*>(view); label != nullptr && label->pixmap().isNull()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << control.name << " in " << language;
            }
        }
    }
}

TEST_F(ScaleTest, TheWindowsLieOnTheScreen) {
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry())) << "window at " << window->x() << "," << window->y();
    QRect aboutFrame;
    QTimer::singleShot(0, [&] {
        gui::AboutDialog* about = openAbout();
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
        aboutFrame = about->frameGeometry();
        QTest::keyClick(about->findChild<QPushButton*>("BtnOK"), Qt::Key_Space);
    });
    QTest::keyClick(widget<QPushButton>("BtnOmBrigd"), Qt::Key_Space);
    EXPECT_TRUE(area.contains(aboutFrame));
}

}  // namespace
