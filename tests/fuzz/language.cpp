// Fuzz harness: a whole language file, found, listed and loaded as at
// start-up by a session, then the about box opened with the size it gives.
// The box must lie within the work area and hold BtnOK whole.
//
// Runs in a folder of its own, made at the start; each input starts a new
// session, which writes nothing, so that each input gives what it gives in
// a fresh program.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/layout.h"
#include "core/settings.h"
#include "scratch_folder.h"
#include "session/controls.h"
#include "session/session.h"

namespace {

constexpr core::Bounds kWorkArea{0, 0, 1280, 1024};

fuzz::ScratchFolder& Instance() {
    static fuzz::ScratchFolder folder;
    return folder;
}

void CheckAboutBox(const session::Session& session) {
    const session::AboutBox& about = session.aboutBox();
    if (!about.open || !about.opened) std::abort();
    const core::Bounds box = core::placeAbout(about.about.width, about.about.height, kWorkArea);
    if (box.left < kWorkArea.left || box.top < kWorkArea.top) std::abort();
    if (box.left + box.width > kWorkArea.left + kWorkArea.width) std::abort();
    if (box.top + box.height > kWorkArea.top + kWorkArea.height) std::abort();
    const core::Size client{box.width - core::kFrameWidth, box.height - core::kFrameHeight};
    const core::FormDesign& form = core::aboutForm();
    const core::ControlDesign* control = core::findControl(form, "BtnOK");
    if (control == nullptr) std::abort();
    const session::ControlView view = session::viewOf(session, form, *control);
    const core::Bounds ok = core::placeInAbout(*control, view.text, client, true);
    if (ok.left < 0 || ok.top < 0) std::abort();
    if (ok.left + ok.width > client.width || ok.top + ok.height > client.height) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Instance();
    std::filesystem::remove(core::kSettingsFile);
    std::ofstream("vidizozad_fuzz.lng", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    session::Session session(false, session::Notices{});
    session.openAbout();
    CheckAboutBox(session);
    session.closeAbout();
    if (session.aboutBox().open) std::abort();
    return 0;
}
