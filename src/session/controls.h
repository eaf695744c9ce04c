#pragma once
// The controls of the windows by their names (the layout table's, which are
// also the script's words): what each shows of the session, and the user's
// click on a button, check box or radio button.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout.h"
#include "session/session.h"

namespace session {

struct ItemView {
    std::optional<int32_t> id;  // the unit id of a unit list's item
    std::string text;
    std::string hint;  // empty for none
};

struct ControlView {
    std::string text;  // the caption of a label or button, the text of an edit or drop-down
    bool checked = false;
    bool enabled = true;
    bool readOnly = false;
    int index = -1;  // the selected item of a list or drop-down
    bool sorted = false;
    std::vector<ItemView> items;
};

// What the control of the form shows.
ControlView viewOf(const Session& session, const core::FormDesign& form, const core::ControlDesign& control);

// Whether the check box or radio button of the main window is checked.
bool checkedOf(const Session& session, std::string_view name);

// Whether the control is a button, check box or radio button that a click acts on.
bool clickable(std::string_view name);

// Clicks the button, check box or radio button: a check box toggles, a
// radio button is checked, BtnOmBrigd opens the about box and its BtnOK
// closes it. Nothing for any other name.
Changes click(Session& session, std::string_view name);

// The form's caption as it is shown.
std::string captionOf(const Session& session, const core::FormDesign& form);

}  // namespace session
