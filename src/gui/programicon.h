#pragma once
// The program's icon, drawn in code: a ruler above, a balance below and two
// arrows between them that point both ways.

#include <QIcon>
#include <QPixmap>

namespace gui {

// The picture at one size in pixels.
QPixmap iconPixmap(int size);
// All sizes from 16 to 256 pixels in one icon.
QIcon programIcon();

}  // namespace gui
