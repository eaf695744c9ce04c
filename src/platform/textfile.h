#pragma once
// Text files of 8-bit CP1252 bytes, read whole and written atomically.
//
// Reading: only regular files up to a size the caller gives are read; LF or
// CR LF end a line, a CR not followed by LF is dropped from the text, and a
// byte 26 ends the file. Writing: every line ends in CR LF; the lines go to
// a temporary file beside the target, "<target>.<pid>.tmp" (or, where that
// name is taken, "<target>.<pid>.<n>.tmp" with n from 1 to 99), which
// close() renames over the target, so the target always holds either its
// old or its new content in full.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/filename.h"

namespace plat {

// The byte that ends a file for the reader.
constexpr char kEndOfFile = 26;

class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    // Reads the whole file into memory. False for a missing file, a folder,
    // anything else that is not a readable regular file, and a file of more
    // than maxBytes, which is not read at all; the object is then closed.
    bool openRead(const FileName& name, std::size_t maxBytes);

    // Prepares to replace the file. False, leaving everything on disk as it
    // was, when the target is a folder or read-only (no owner write bit), or
    // the temporary file cannot be created beside it; error() tells why.
    bool createWrite(const FileName& name);

    // True when no byte remains or the next byte is 26; also when not open for reading.
    bool eof() const;

    // The rest of the current line without its end; then at the next line.
    // False only when the file is not open for reading.
    bool readLine(std::string& out);

    // Skips every byte <= 32 across lines, then converts the run of bytes > 32
    // (at most its first 32 count): [+|-]decimal in int32 range, or hexadecimal
    // after "$", "x", "X", "0x", "0X" with 1..8 digits as 32-bit two's complement.
    // At the end of the file: v = 0 and true. Stops right after the run.
    // False for any other run (v unchanged) or when not open for reading.
    bool readInt(int32_t& v);

    // Moves to the start of the next line, or to a byte 26 / the end.
    void skipLine();

    // Back to the first byte, to read the file again without opening it again.
    void rewind() { pos_ = 0; }

    // Where reading stands, in bytes from the first.
    std::size_t offset() const { return pos_; }

    // The bytes of the file up to a byte 26; empty unless open for reading.
    std::string_view contents() const;

    // Appends the bytes and CR LF; ignored unless open for writing.
    void writeLine(std::string_view line);

    // Ends reading, or commits the written lines: a failed write or rename
    // removes the temporary file, leaves the target as it was and returns
    // false, with error() telling why.
    bool close();

    // The errno value of the last failed createWrite or close; 0 after a
    // target marked read-only, which is refused on purpose.
    int error() const { return error_; }

private:
    enum class Mode { Closed, Reading, Writing };

    bool commit();
    std::size_t lineEnd() const;

    Mode mode_ = Mode::Closed;
    std::string data_;  // the file's bytes when reading, the pending bytes when writing
    std::size_t pos_ = 0;
    int fd_ = -1;  // the temporary file while writing
    int error_ = 0;
    std::string tempPath_;
    std::string targetPath_;
};

// Removes the temporary files beside the target that a process which no
// longer runs left behind when it was ended midway through a write. Those of
// a running process stay, and so does anything that is not a regular file.
// Meant for the start, before this process writes: a temporary file with
// this process's own id is then one that an ended process left.
void removeStaleTemporaries(const FileName& target);

}  // namespace plat
