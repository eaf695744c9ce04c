// The check of the bytes: code page 1252 text with CR LF line ends.

#include <cstdio>

#include "core/languagecheck_parts.h"
#include "platform/cp1252.h"

namespace core::check {
namespace {

std::string hex(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// The length of a UTF-8 sequence of two or more bytes at i, 0 when there is none.
std::size_t utf8Length(std::string_view bytes, std::size_t i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

void checkBytes(CheckedFile& file) {
    const std::string_view b = file.text.contents();
    if (b.starts_with("\xEF\xBB\xBF"))
        file.fault(0, "begins with a UTF-8 byte-order mark; save the file in code page 1252");
    std::size_t line = 0;
    bool utf8 = false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == '\n') {
            ++line;
            utf8 = false;
        } else if (c == '\r') {
            if (i + 1 == b.size() || b[i + 1] != '\n') file.fault(line, "a CR without LF, which ends no line");
        } else if (c < 0x20 && c != '\t') {
            file.fault(line, "control byte " + hex(c));
        } else if (plat::isUndefinedCp1252(c)) {
            file.fault(line, "byte " + hex(c) + " is no character of code page 1252");
        } else if (const std::size_t length = utf8Length(b, i); length > 0 && !utf8) {
            file.fault(line, "holds UTF-8 text; save the file in code page 1252");
            utf8 = true;
            i += length - 1;
        }
    }
}

}  // namespace core::check
