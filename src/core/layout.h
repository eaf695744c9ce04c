#pragma once
// The design of the two windows in one table: each control's name (which is
// also the script's word for it), kind, design place and size, the message
// slot of its caption, its place in the tab order and the label that names
// it or heads its group; and the rules that place the controls as the
// captions change, the main window is resized and the about box opens.
// The view and the script's "show" both read it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/textwidth.h"

namespace core {

enum class Kind { Label, Image, Edit, Button, CheckBox, RadioButton, DropDownList, DropDown, ListBox };

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The frame around a window's client area: the outer size is the client size plus this.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 34;

struct ControlDesign {
    std::string_view name;
    Kind kind;
    Bounds design;  // within the client area; a label's width and height follow its caption
    int caption = -1;  // the message slot of its caption, -1 for a fixed caption or none
    int tabOrder = -1;  // -1 for a control that takes no focus
    std::string_view names = {};  // a label: the control it names, whose name it is for assistive tools
    std::string_view heading = {};  // a button: the label that heads its group
    bool beside = false;  // a label that stands right-aligned before the field it names
    bool grows = false;  // follows a larger window (the value and result fields, the unit lists)
};

struct FormDesign {
    std::string_view name;
    std::string_view caption;  // as designed, before any text is set
    Bounds design;  // outer place, client size
    std::span<const ControlDesign> controls;  // in creation order
};

const FormDesign& mainForm();
const FormDesign& aboutForm();

// The control of the form with the name; null for none.
const ControlDesign* findControl(const FormDesign& form, std::string_view name);

// The font a control's text is drawn in.
plat::Font fontOf(const FormDesign& form, const ControlDesign& control);

// A label's size for its caption; other controls keep their design size.
Bounds sizedToCaption(const FormDesign& form, const ControlDesign& control, std::string_view caption,
                      plat::ClassicFace face);

// The main window's outer size, at least its design size.
struct Size {
    int width = 0;
    int height = 0;
};
Size mainMinimum();
Size atLeastMinimum(Size outer);

// The place of a main-window control at the window's outer size; a label's
// size follows its caption.
Bounds placeInMain(const ControlDesign& control, std::string_view caption, Size outer, plat::ClassicFace face);

// The about box on the work area: at its design place with the language's
// outer size, both held within the area and never so small that its OK
// button leaves it.
Bounds placeAbout(int32_t width, int32_t height, const Bounds& workArea);

// The place of an about-box control once the box has opened with the client
// size; before that, its design place.
Bounds placeInAbout(const ControlDesign& control, std::string_view caption, Size client, bool opened);

}  // namespace core
