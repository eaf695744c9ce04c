#pragma once
// The look of the forms: the classic Windows style and the forms' fonts.
// The forms' text is in the classic dialog face where its bitmaps have the
// pixels that the screen needs, and in Wine's scalable Tahoma elsewhere;
// both come from the Wine fonts and join the fonts of the system where they
// are installed. Missing faces fall back to a similar sans serif.

#include <QFont>
#include <string>

#include "platform/textwidth.h"

namespace gui {

// The file of the classic dialog face, "MS Sans Serif", from the Wine fonts.
inline constexpr const char* kClassicFaceFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
// Tahoma and Tahoma Bold, the about box's faces and the forms' face where
// the classic one does not fit the screen, from the Wine fonts.
inline constexpr const char* kTahomaFaceFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                                   "/usr/share/wine/fonts/tahomabd.ttf"};

// The face of the forms' text at a device pixel ratio: the classic face at
// ratio 1, where its bitmaps have the design text size; "Tahoma", which
// scales evenly, at every other ratio. Everything that draws or measures the
// forms' text takes its face from here.
std::string windowFace(qreal devicePixelRatio);

// The device pixel ratio of the screen that windows open on.
qreal screenRatio();

// How the text metrics measure the classic face at a device pixel ratio:
// as the bitmap face at ratio 1, else as its scalable stand-in.
plat::ClassicFace classicFace(qreal devicePixelRatio);

// Gives the application the classic Windows look, with the window font as
// its default font, and adds the Wine faces where the font configuration
// does not already hold them; call once after the QApplication exists and
// before the windows are made.
void applyLook();

// The Qt font for a platform font at a device pixel ratio: the forms' own
// face becomes the face for that ratio. A negative height is the character
// height in pixels, a positive one the cell height.
QFont qtFont(const plat::Font& font, qreal devicePixelRatio);

// The forms' own font at height -11, in the face for the ratio.
QFont windowFont(qreal devicePixelRatio);

}  // namespace gui
