#include "gui/qtoptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace gui {
namespace {

// The options that QGuiApplication, QApplication and the X11 platform take
// out of the arguments; "valued" ones take the next argument as their value.
struct QtOption {
    std::string_view name;
    bool valued;
};

constexpr std::array<QtOption, 26> kQtOptions{{
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-session", true},
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-ncols", true},
    {"-cmap", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-sync", false},
    {"-testability", false},
    {"-qmljsdebugger", false},
    {"-im", true},
}};

// The options that may carry their value after "=" in the same argument.
constexpr std::array<std::string_view, 3> kJoinedOptions{"-style=", "-stylesheet=", "-qmljsdebugger="};

}  // namespace

std::vector<char*> withoutQtOptions(std::span<char* const> args) {
    std::vector<char*> left;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (std::any_of(kJoinedOptions.begin(), kJoinedOptions.end(),
                        [&](std::string_view joined) { return arg.size() > joined.size() && arg.starts_with(joined); }))
            continue;
        const auto* option =
            std::find_if(kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& o) { return o.name == arg; });
        if (option == kQtOptions.end() || (option->valued && i + 1 == args.size())) {
            left.push_back(args[i]);
            continue;
        }
        if (option->valued) ++i;
    }
    return left;
}

}  // namespace gui
