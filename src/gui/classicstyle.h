#pragma once
// The classic Windows style of the forms. It draws the dithered tracks of
// the scroll bars as images of their own: Qt fills a patterned area of more
// than a few dozen lines on worker threads, and starting those threads cost
// a start-up more than all the drawing of the tracks.

#include <QProxyStyle>

namespace gui {

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace gui
