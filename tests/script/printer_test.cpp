// The printed lines of forms, controls, items, messages and errors: their
// quoting and their fields, with and without places and sizes.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/layout.h"
#include "script/printer.h"
#include "session/controls.h"

namespace printer_test {
namespace {

const core::ControlDesign& mainControl(const char* name) {
    const core::ControlDesign* c = core::findControl(core::mainForm(), name);
    if (c == nullptr) throw std::out_of_range(name);
    return *c;
}

TEST(QuoteTest, EscapesQuotesBackslashesAndControlsAndConvertsToUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"meter \xB2", "\"meter \xC2\xB2\""},
        {"\xE5r \x80", "\"\xC3\xA5r \xE2\x82\xAC\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"tab\there\r\n", "\"tab\\x09here\\x0D\\x0A\""},
        {std::string("nul\0", 4), "\"nul\\x00\""},
        {"\x1F\x7F\x81\x8D\x8F\x90\x9D", "\"\\x1F\\x7F\\x81\\x8D\\x8F\\x90\\x9D\""},
        {"\x9C\xFF", "\"\xC5\x93\xC3\xBF\""},
        {"  lead", "\"  lead\""},
    };
    for (const auto& [text, quoted] : cases) EXPECT_EQ(script::quote(text), quoted) << text;
}

struct ControlCase {
    const char* name;
    session::ControlView view;
    const char* line;  // without the place
};

session::ControlView withText(std::string text) {
    session::ControlView v;
    v.text = std::move(text);
    return v;
}

TEST(ControlLineTest, EveryKindOfControlHasItsFields) {
    session::ControlView checked = withText("Fleirtal");
    checked.checked = true;
    session::ControlView result = withText("0,5");
    result.readOnly = true;
    session::ControlView disabled;
    disabled.enabled = false;
    session::ControlView sortedList;
    sortedList.sorted = true;  // a drop-down is never sorted
    const ControlCase cases[] = {
        {"EdtVerdi", withText("1e3"), "control EdtVerdi edit text=\"1e3\" enabled=true readonly=false"},
        {"EdtResultat", result, "control EdtResultat edit text=\"0,5\" enabled=true readonly=true"},
        {"EdtVerdi.EditLabel", withText("Verdi:"), "control EdtVerdi.EditLabel label caption=\"Verdi:\" enabled=true"},
        {"CheBoxFleir", checked, "control CheBoxFleir checkbox caption=\"Fleirtal\" checked=true enabled=true"},
        {"RdBtStand", withText("Standardform"),
         "control RdBtStand radiobutton caption=\"Standardform\" checked=false enabled=true"},
        {"BtnOmBrigd", withText("Om \"V\""), "control BtnOmBrigd button caption=\"Om \\\"V\\\"\" enabled=true"},
        {"LblSpra", withText("Spr\xE5k:"), "control LblSpra label caption=\"Spr\xC3\xA5k:\" enabled=true"},
        {"ComBoxSpra", disabled,
         "control ComBoxSpra dropdownlist text=\"\" enabled=false index=-1 count=0 sorted=false"},
        {"ComBoxDesi", sortedList, "control ComBoxDesi dropdown text=\"\" enabled=true index=-1 count=0 sorted=false"},
        {"LstBoxTilEining", sortedList, "control LstBoxTilEining listbox enabled=true index=-1 count=0 sorted=true"},
    };
    const core::Bounds place{152, 254, 505, 21};
    for (const ControlCase& c : cases) {
        EXPECT_EQ(script::controlLines(mainControl(c.name), c.view, std::nullopt), std::vector<std::string>{c.line});
        EXPECT_EQ(script::controlLines(mainControl(c.name), c.view, place),
                  std::vector<std::string>{std::string(c.line) + " left=152 top=254 width=505 height=21"});
    }
    const core::ControlDesign* icon = core::findControl(core::aboutForm(), "BrigdIco");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(script::controlLines(*icon, withText("ignored"), core::Bounds{8, 11, 33, 33}),
              std::vector<std::string>{"control BrigdIco image enabled=true left=8 top=11 width=33 height=33"});
    EXPECT_EQ(script::controlLines(mainControl("EdtVerdi"), withText(""), core::Bounds{-3, 0, 0, -1}),
              std::vector<std::string>{
                  "control EdtVerdi edit text=\"\" enabled=true readonly=false left=-3 top=0 width=0 height=-1"});
}

TEST(ControlLineTest, DropDownsListTheirItemsAfterTheirLine) {
    session::ControlView v = withText("2");
    v.index = 3;
    for (const char* item : {"Auto", "0", "1", "2"}) v.items.push_back({std::nullopt, item, {}});
    EXPECT_EQ(script::controlLines(mainControl("ComBoxDesi"), v, core::Bounds{15, 72, 123, 21}),
              (std::vector<std::string>{
                  "control ComBoxDesi dropdown text=\"2\" enabled=true index=3 count=4 sorted=false left=15 top=72 "
                  "width=123 height=21",
                  "item ComBoxDesi 0 text=\"Auto\"", "item ComBoxDesi 1 text=\"0\"", "item ComBoxDesi 2 text=\"1\"",
                  "item ComBoxDesi 3 text=\"2\""}));
}

TEST(ControlLineTest, UnitListItemsCarryTheirIdsAndHintsInListOrder) {
    session::ControlView v;
    v.sorted = true;
    v.index = 2;
    v.items = {{539, "meter", "1 meter (Internasjonal) = 1 meter"},
               {540, "yard \"x\"", {}},
               {std::nullopt, "", "only a hint"},
               {0, "\xB5m", "\x01"}};
    EXPECT_EQ(script::controlLines(mainControl("LstBoxFraEining"), v, std::nullopt),
              (std::vector<std::string>{
                  "control LstBoxFraEining listbox enabled=true index=2 count=4 sorted=true",
                  "item LstBoxFraEining 0 id=539 text=\"meter\" tooltip=\"1 meter (Internasjonal) = 1 meter\"",
                  "item LstBoxFraEining 1 id=540 text=\"yard \\\"x\\\"\"",
                  "item LstBoxFraEining 2 text=\"\" tooltip=\"only a hint\"",
                  "item LstBoxFraEining 3 id=0 text=\"\xC2\xB5m\" tooltip=\"\\x01\""}));
}

TEST(FormLineTest, GivesCaptionAndStateAndWithAPlaceItsSizes) {
    const script::FormShown shown{"Om \"V\"", true, true};
    EXPECT_EQ(script::formLine(core::aboutForm(), shown, std::nullopt),
              "form FrmOmBrigd caption=\"Om \\\"V\\\"\" visible=true modal=true");
    EXPECT_EQ(script::formLine(core::aboutForm(), shown, script::FormPlace{{584, 541, 300, 200}, {0, 0}}),
              "form FrmOmBrigd caption=\"Om \\\"V\\\"\" left=584 top=541 width=300 height=200 clientwidth=292 "
              "clientheight=166 minwidth=0 minheight=0 visible=true modal=true");
    EXPECT_EQ(script::formLine(core::mainForm(), {"Vidizozad", true, false},
                               script::FormPlace{{381, 619, 776, 399}, {676, 349}}),
              "form FrmBrigdar caption=\"Vidizozad\" left=381 top=619 width=776 height=399 clientwidth=768 "
              "clientheight=365 minwidth=676 minheight=349 visible=true modal=false");
    EXPECT_EQ(script::formLine(core::mainForm(), {"\xC5r", false, false}, std::nullopt),
              "form FrmBrigdar caption=\"\xC3\x85r\" visible=false modal=false");
}

TEST(MessageAndErrorLineTest, AreOneLineEach) {
    EXPECT_EQ(script::messageLine("Vidizozad 3.1", "Floating point overflow.", true),
              "message title=\"Vidizozad 3.1\" text=\"Floating point overflow.\" icon=error");
    EXPECT_EQ(script::messageLine("T", "two\nlines \xE6", false),
              "message title=\"T\" text=\"two\\x0Alines \xC3\xA6\" icon=information");
    // The command is the script's own UTF-8 text: only quotes, backslashes
    // and control characters are escaped.
    EXPECT_EQ(script::errorLine(7, "type EdtVerdi \"\xC3\xA5\"\t\\", "no control named X"),
              "error line=7 command=\"type EdtVerdi \\\"\xC3\xA5\\\"\\x09\\\\\" reason=\"no control named X\"");
    EXPECT_EQ(script::errorLine(12, "", "unknown command \"\""),
              "error line=12 command=\"\" reason=\"unknown command \\\"\\\"\"");
}

}  // namespace
}  // namespace printer_test
