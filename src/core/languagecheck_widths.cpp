// The check of the widths: every caption of the language fits its control,
// in the classic face and in its scalable stand-in, and every about line
// fits the about box.

#include <algorithm>
#include <array>

#include "core/languagecheck_parts.h"
#include "core/layout.h"

namespace core::check {
namespace {

// Room taken beside the text: the box of a check box or radio button with its
// gap, the margins of a push button, the arrow and margins of a drop-down.
constexpr int kBoxAndGap = 18;
constexpr int kButtonMargins = 8;
constexpr int kDropDownMargins = 21;
// The least gap between a label and the control beside it.
constexpr int kGap = 4;

bool overlap(const Bounds& a, const Bounds& b) { return a.top < b.top + b.height && b.top < a.top + a.height; }

bool isBox(Kind kind) { return kind == Kind::CheckBox || kind == Kind::RadioButton; }

// The main window with the file's captions, placed as the design places it;
// texts are measured in one face.
struct Window {
    plat::ClassicFace face;
    std::array<std::string, kMessageCount> captions;

    const std::string& caption(const ControlDesign& c) const {
        static const std::string none;
        return c.caption >= 0 ? captions[static_cast<std::size_t>(c.caption)] : none;
    }
    Bounds bounds(const ControlDesign& c) const {
        return placeInMain(c, caption(c), mainMinimum(), plat::ClassicFace::Bitmap);
    }
    int width(const std::string& text) const { return plat::textWidth(plat::Font{}, text, face); }
};

// The right edge of what a control draws: a check box or radio button ends
// with its caption, a label where its caption ends (a field's caption at its
// field), anything else at its own edge.
int rightEdge(const Window& w, const ControlDesign& c) {
    const Bounds b = w.bounds(c);
    if (isBox(c.kind)) return std::min(b.left + b.width, b.left + kBoxAndGap + w.width(w.caption(c)));
    if (c.kind == Kind::Label && !c.beside) return b.left + w.width(w.caption(c));
    return b.left + b.width;
}

// The room of a label: up to the next control to its right in the same rows,
// or, for a field's caption, which stands right-aligned before its field, back
// to the nearest control to its left; else up to the window's edge.
int room(const Window& w, const ControlDesign& label) {
    const Bounds own = w.bounds(label);
    const int right = own.left + own.width;
    int room = label.beside ? right - kGap : mainForm().design.width - own.left - kGap;
    for (const ControlDesign& c : mainForm().controls) {
        const Bounds b = w.bounds(c);
        if (&c == &label || !overlap(b, own)) continue;
        const int edge = rightEdge(w, c);
        if (label.beside && edge <= right)
            room = std::min(room, right - edge - kGap);
        else if (!label.beside && b.left > own.left)
            room = std::min(room, b.left - own.left - kGap);
    }
    return room;
}

void report(CheckedFile& file, const char* face, std::string_view name, const std::string& text, int width, int room) {
    if (width <= room) return;
    file.fault("\"" + text + "\" (" + std::string(name) + ") is " + std::to_string(width) + " pixels wide in " + face +
               "; " + std::to_string(room) + " fit");
}

void checkWindow(CheckedFile& file, plat::ClassicFace face, const char* faceName) {
    Window w{face, {}};
    std::copy_n(file.messages.begin(), std::min(file.messages.size(), w.captions.size()), w.captions.begin());
    for (const ControlDesign& c : mainForm().controls) {
        const std::string& text = w.caption(c);
        if (c.kind == Kind::Label)
            report(file, faceName, c.name, text, w.width(text), room(w, c));
        else if (c.kind == Kind::Button || isBox(c.kind))
            report(file, faceName, c.name, text, w.width(text),
                   c.design.width - (isBox(c.kind) ? kBoxAndGap : kButtonMargins));
    }
    const ControlDesign& categories = *findControl(mainForm(), "ComBoxKateg");
    for (const auto& [number, text] : file.categories)
        report(file, faceName, categories.name, text, w.width(text), categories.design.width - kDropDownMargins);
}

// The about box draws its lines in Tahoma, so the classic face plays no part.
void checkAboutBox(CheckedFile& file) {
    const int room = file.aboutWidth - kFrameWidth - kGap;
    for (std::size_t i = 0; i < file.aboutLines.size(); ++i) {
        const ControlDesign& line = *findControl(aboutForm(), "Label" + std::to_string(i + 1));
        report(file, "the about box", line.name, file.aboutLines[i],
               plat::textWidth(fontOf(aboutForm(), line), file.aboutLines[i], plat::ClassicFace::Bitmap),
               room - line.design.left);
    }
}

}  // namespace

void checkWidths(CheckedFile& file) {
    checkWindow(file, plat::ClassicFace::Bitmap, "the classic face");
    checkWindow(file, plat::ClassicFace::Scalable, "the scalable face");
    checkAboutBox(file);
}

}  // namespace core::check
