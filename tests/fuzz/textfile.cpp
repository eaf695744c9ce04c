// Fuzz harness: the text-file reader, on a file that holds the input, and
// the settings file read from it. Every line it yields is free of line ends
// and byte 26, reading always moves on, a file over the size limit is
// refused, and the settings file's lines come out whole.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <filesystem>
#include <fstream>

#include "core/settings.h"
#include "platform/textfile.h"
#include "scratch_folder.h"

namespace {

constexpr std::size_t kLimit = 1 << 20;

// The input lives in a memory file, opened by its name under /proc like any
// file on disk.
struct InputFile {
    int fd = ::memfd_create("vidizozad-fuzz", 0);
    std::string name = "/proc/self/fd/" + std::to_string(fd);
};

const InputFile& Input() {
    static const InputFile input;
    if (input.fd < 0) std::abort();
    return input;
}

void WriteInput(const uint8_t* data, size_t size) {
    if (::ftruncate(Input().fd, 0) != 0) std::abort();
    if (size > 0 && ::pwrite(Input().fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
}

// The settings file is read from the working directory: a folder of the
// harness's own, made once.
void CheckSettings(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFolder folder;
    std::ofstream(core::kSettingsFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const core::SavedSettings saved = core::readSettings();
    if (saved.found != (size <= core::kSettingsMax)) std::abort();
    const auto whole = [](const std::string& text) {
        return text.find_first_of(std::string("\r\n\x1A", 3)) == std::string::npos;
    };
    if (!whole(saved.value) || !whole(saved.language) || !whole(saved.ordering)) std::abort();
    if (saved.optionLines.size() > size) std::abort();
    // An option line keeps a CR inside it (which makes it malformed), never
    // its line end or the end-of-file byte.
    for (const std::string& line : saved.optionLines)
        if (line.find_first_of(std::string("\n\x1A", 2)) != std::string::npos) std::abort();
    core::Options options;
    core::applyOptionLines(saved.optionLines, options);
    // The options written back are read back as the same options.
    core::Options again;
    core::applyOptionLines(core::optionLines(options), again);
    if (core::optionLines(again) != core::optionLines(options)) std::abort();
}

// Opens the input as a file of exactly its size: one byte less of limit refuses it.
void Open(plat::TextFile& file, size_t size) {
    if (size > 0 && file.openRead(Input().name, size - 1)) std::abort();
    if (!file.openRead(Input().name, size)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kLimit) return 0;
    WriteInput(data, size);
    plat::TextFile file;

    Open(file, size);
    std::string line;
    for (std::size_t lines = 0; !file.eof(); ++lines) {
        if (lines > size || !file.readLine(line)) std::abort();
        if (line.find_first_of(std::string("\r\n\x1A", 3)) != std::string::npos) std::abort();
    }

    // Raw integer reads, each followed by the rest of its line.
    Open(file, size);
    for (std::size_t reads = 0; !file.eof(); ++reads) {
        if (reads > size) std::abort();
        int32_t number = 0;
        file.readInt(number);
        file.readLine(line);
    }

    CheckSettings(data, size);
    return 0;
}
