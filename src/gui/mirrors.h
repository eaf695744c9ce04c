#pragma once
// The mirrors of each kind of control.

#include <memory>

#include "gui/mirror.h"

namespace gui {

std::unique_ptr<ControlMirror> mirrorButton(plat::Button& button, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorCheckBox(plat::CheckBox& box, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorRadioButton(plat::RadioButton& radio, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorEdit(plat::Edit& edit, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorLabel(plat::Label& label, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorImage(plat::Control& image, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorComboBox(plat::ComboBox& box, QWidget* parent);
std::unique_ptr<ControlMirror> mirrorListBox(plat::ListBox& list, QWidget* parent);

}  // namespace gui
