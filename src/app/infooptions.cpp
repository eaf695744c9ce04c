#include "app/infooptions.h"

#include "core/version.h"

namespace app {

std::optional<int> answerInfoOption(int argc, char* const argv[], std::string_view usage, std::ostream& out) {
    if (argc < 2) return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--help")
        out << usage;
    else if (option == "--version")
        out << core::kProgramTitle << '\n';
    else
        return std::nullopt;
    out.flush();
    return out ? 0 : 1;
}

}  // namespace app
