#pragma once
// Ends a Qt program once its first window has been painted: the quit is
// queued from the first paint event of any widget, so it runs after the
// window's whole first repaint, children included, has been painted and
// flushed. (A window that its children cover gets no paint event of its
// own, so the first widget painted stands for the window.)

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace bench {

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QCoreApplication& app) { app.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!quitting_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            quitting_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool quitting_ = false;
};

}  // namespace bench
