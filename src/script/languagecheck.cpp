#include "script/languagecheck.h"

#include <ostream>

#include "core/languagecheck.h"
#include "platform/cp1252.h"

namespace script {

int checkLanguageFiles(const std::vector<std::string>& paths, std::ostream& out) {
    int status = 0;
    for (const std::string& path : paths) {
        const std::vector<std::string> faults = core::checkLanguageFile(path);
        if (faults.empty()) out << path << ": no faults\n";
        for (const std::string& fault : faults) out << path << ": " << plat::cp1252ToUtf8(fault) << '\n';
        if (!faults.empty()) status = 1;
    }
    return status;
}

}  // namespace script
