#include "session/controls.h"

#include <array>

#include "core/language.h"

namespace session {
namespace {

using core::Kind;

// A control that a click acts on: what it shows checked (none for a push
// button) and the intent of its click.
struct Clickable {
    std::string_view name;
    bool (*checked)(const Session&);
    Changes (*click)(Session&);
};

template <int Country>
constexpr Clickable countryBox(std::string_view name) {
    return {name, [](const Session& s) { return s.state().options.country(Country); },
            [](Session& s) { return s.toggleCountry(Country); }};
}

const std::array<Clickable, 22> kClickables{{
    {"RdBtDesi", [](const Session& s) { return s.state().options.decimalForm; },
     [](Session& s) { return s.setDecimalForm(true); }},
    {"RdBtStand", [](const Session& s) { return !s.state().options.decimalForm; },
     [](Session& s) { return s.setDecimalForm(false); }},
    {"CheBoxPotens", [](const Session& s) { return s.state().options.power; },
     [](Session& s) { return s.toggle(NameOption::Power); }},
    {"CheBoxKort", [](const Session& s) { return s.state().options.shortForm; },
     [](Session& s) { return s.toggle(NameOption::Short); }},
    {"CheBoxFleir", [](const Session& s) { return s.state().options.plural; },
     [](Session& s) { return s.toggle(NameOption::Plural); }},
    {"CheBoxLand", [](const Session& s) { return s.state().options.showCountries; },
     [](Session& s) { return s.toggle(NameOption::ShowCountries); }},
    countryBox<0>("CheBoxLaAll"),
    countryBox<1>("CheBoxLaInt"),
    countryBox<2>("CheBoxLaDan"),
    countryBox<3>("CheBoxLaEng"),
    countryBox<4>("CheBoxLaJap"),
    countryBox<5>("CheBoxLaKin"),
    countryBox<6>("CheBoxLaNed"),
    countryBox<7>("CheBoxLaNor"),
    countryBox<8>("CheBoxLaRus"),
    countryBox<9>("CheBoxLaSpa"),
    countryBox<10>("CheBoxLaSto"),
    countryBox<11>("CheBoxLaSve"),
    countryBox<12>("CheBoxLaUSA"),
    {"CheBoxSortVerdi", [](const Session& s) { return s.state().orderBySize; },
     [](Session& s) { return s.toggleOrderBySize(); }},
    {"BtnOmBrigd", nullptr, [](Session& s) { return s.openAbout(); }},
    {"BtnOK", nullptr, [](Session& s) { return s.closeAbout(); }},
}};

const Clickable* findClickable(std::string_view name) {
    for (const Clickable& c : kClickables)
        if (c.name == name) return &c;
    return nullptr;
}

std::string mainCaption(const Session& session, const core::ControlDesign& control) {
    return control.caption >= 0 ? session.language().text(static_cast<std::size_t>(control.caption)) : std::string();
}

// The about box's lines are those of its last opening; none before.
std::string aboutCaption(const Session& session, const core::ControlDesign& control) {
    if (control.name == "BtnOK") return "OK";
    const AboutBox& box = session.aboutBox();
    if (!box.opened || !control.name.starts_with("Label")) return {};
    const std::size_t line = std::stoul(std::string(control.name.substr(5))) - 1;
    return line < box.about.lines.size() ? box.about.lines[line] : std::string();
}

void textItems(ControlView& view, const auto& items, int index) {
    for (const std::string& item : items) view.items.push_back({std::nullopt, item, {}});
    view.index = index;
    if (index >= 0) view.text = view.items[static_cast<std::size_t>(index)].text;
}

void dropDown(const Session& session, std::string_view name, ControlView& view) {
    if (name == "ComBoxKateg") textItems(view, session.categoryItems(), session.categoryIndex());
    if (name == "ComBoxSpra") {
        textItems(view, session.languageItems(), session.languageIndex());
        view.enabled = session.languageEnabled();
    }
    if (name == "ComBoxDesi") {
        textItems(view, Session::decimalItems(), session.decimalsIndex());
        view.text = session.state().options.decimals;
    }
}

void unitList(const Session& session, std::string_view name, ControlView& view) {
    const auto& units = session.unitItems();
    for (std::size_t i = 0; i < units.size(); ++i)
        view.items.push_back({units[i].id.value, units[i].text, session.hint(static_cast<int>(i))});
    view.index = session.row(name == "LstBoxFraEining" ? Side::From : Side::To);
    view.sorted = session.sortedLists();
}

}  // namespace

ControlView viewOf(const Session& session, const core::FormDesign& form, const core::ControlDesign& control) {
    ControlView view;
    const bool main = &form == &core::mainForm();
    switch (control.kind) {
        case Kind::Label:
        case Kind::Button: view.text = main ? mainCaption(session, control) : aboutCaption(session, control); break;
        case Kind::CheckBox:
        case Kind::RadioButton:
            view.text = mainCaption(session, control);
            view.checked = checkedOf(session, control.name);
            break;
        case Kind::Edit:
            view.readOnly = control.name == "EdtResultat";
            view.text = view.readOnly ? session.result() : session.state().value;
            break;
        case Kind::DropDownList:
        case Kind::DropDown: dropDown(session, control.name, view); break;
        case Kind::ListBox: unitList(session, control.name, view); break;
        case Kind::Image: break;
    }
    return view;
}

bool checkedOf(const Session& session, std::string_view name) {
    const Clickable* c = findClickable(name);
    return c != nullptr && c->checked != nullptr && c->checked(session);
}

bool clickable(std::string_view name) { return findClickable(name) != nullptr; }

Changes click(Session& session, std::string_view name) {
    const Clickable* c = findClickable(name);
    return c == nullptr ? 0 : c->click(session);
}

std::string captionOf(const Session& session, const core::FormDesign& form) {
    if (&form == &core::aboutForm() && session.aboutBox().opened) return session.aboutBox().caption;
    return std::string(form.caption);
}

}  // namespace session
