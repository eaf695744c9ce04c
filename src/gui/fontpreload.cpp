#include "gui/fontpreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace gui {

FontPreload::FontPreload() {
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the configuration loads on first use instead.
    }
}

FontPreload::~FontPreload() { wait(); }

void FontPreload::wait() {
    if (loader_.joinable()) loader_.join();
}

}  // namespace gui
