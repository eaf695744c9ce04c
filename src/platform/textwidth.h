#pragma once
// Text metrics of the faces the windows are drawn in, so that labels can be
// sized to their captions without a view: the classic bitmap face
// "MS Sans Serif" at its design size, and Tahoma, its scalable stand-in.

#include <string>
#include <string_view>

namespace plat {

// The pixel size of a font whose height is 0.
inline constexpr int kDefaultFontPixels = 11;

// A font by name and height in pixels (negative: character height, as in
// the design values), with its weight.
struct Font {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
};

// How the classic face is drawn: as its bitmap face, or in its scalable
// stand-in, as a view does where the screen needs other pixel sizes than the
// bitmap face has.
enum class ClassicFace { Bitmap, Scalable };

// Width in pixels of a CP1252 text in the font, without kerning.
int textWidth(const Font& font, std::string_view text, ClassicFace classic);

// Height in pixels of a line of text in the font.
int lineHeight(const Font& font, ClassicFace classic);

}  // namespace plat
