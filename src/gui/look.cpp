#include "gui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QStringList>
#include <cstdlib>

#include "gui/classicstyle.h"
#include "gui/qtext.h"
#include "platform/textwidth.h"

namespace gui {
namespace {

// The face, then the faces tried in order when it is not installed; Qt
// takes the first installed one, else the system's own.
QStringList withFallbacks(const QString& family) {
    if (family == QLatin1String("Tahoma")) return {family, "DejaVu Sans", "Liberation Sans"};
    return {family, "Liberation Sans", "DejaVu Sans"};
}

}  // namespace

std::string windowFace(qreal devicePixelRatio) {
    return qFuzzyCompare(devicePixelRatio, 1.0) ? plat::Font{}.name : "Tahoma";
}

plat::ClassicFace classicFace(qreal devicePixelRatio) {
    return windowFace(devicePixelRatio) == plat::Font{}.name ? plat::ClassicFace::Bitmap : plat::ClassicFace::Scalable;
}

qreal screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : screen->devicePixelRatio();
}

void applyLook() {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(toQt(plat::Font{}.name)))
        QFontDatabase::addApplicationFont(QString::fromUtf8(kClassicFaceFile));
    if (!families.contains(QLatin1String("Tahoma")))
        for (const char* file : kTahomaFaceFiles) QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    QApplication::setStyle(new ClassicStyle);
    // Widgets are born with the application's font and lay out their text
    // in it at once: the window font as that default spares loading a
    // second face that no form shows.
    QApplication::setFont(windowFont(screenRatio()));
}

QFont qtFont(const plat::Font& font, qreal devicePixelRatio) {
    const std::string& face = font.name == plat::Font{}.name ? windowFace(devicePixelRatio) : font.name;
    QFont q;
    q.setFamilies(withFallbacks(toQt(face)));
    q.setStyleHint(QFont::SansSerif);
    q.setPixelSize(font.height == 0 ? plat::kDefaultFontPixels : std::abs(font.height));
    q.setBold(font.bold);
    // Text is laid out by the characters' own advances, as the forms measure it.
    q.setKerning(false);
    return q;
}

QFont windowFont(qreal devicePixelRatio) { return qtFont(plat::Font{}, devicePixelRatio); }

}  // namespace gui
