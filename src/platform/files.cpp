// Files on disk, embedded files, and line streams over both.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/internal.h"

namespace plat {
namespace {

// An embedded file is a pointer and a size. The registry copies neither, so the bytes must outlive
// every lookup and every stream opened on them.
struct Blob {
    const unsigned char* data;
    std::size_t size;
};

// The table is built on the first call, so registration works from any point, even before main.
std::map<std::string, Blob>& registry() {
    static std::map<std::string, Blob> table;
    return table;
}

// Returns true when the URL starts with kEmbeddedPrefix and puts the rest in `name`. For example,
// the prefix followed by "title.png" gives the name "title.png". On a miss, `name` is left
// untouched.
bool isEmbeddedUrl(const std::string& url, std::string& name) {
    const std::size_t n = std::strlen(kEmbeddedPrefix);
    if (url.compare(0, n, kEmbeddedPrefix) != 0) return false;
    name = url.substr(n);
    return true;
}

// A read-only line stream over registered bytes. It reads them in place and never frees them.
class MemoryStream final : public Stream {
public:
    MemoryStream(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    // Stops at a newline, a NUL byte or the end, and drops carriage returns, so "ab\r\ncd" yields
    // "ab" and then "cd". At the end it returns an empty string, just as an empty line does.
    std::string ReadLine() override {
        std::string line;
        while (pos_ < size_) {
            const unsigned char c = data_[pos_++];
            if (c == '\n' || c == 0) break;
            if (c != '\r') line.push_back(static_cast<char>(c));
        }
        return line;
    }
    // Embedded files cannot be written, so every write fails.
    bool WriteLine(const std::string&) override { return false; }
    bool Eof() override { return pos_ >= size_; }
    bool Close() override { return true; }

private:
    const unsigned char* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Owns the FILE handle and closes it on destruction. failed_ keeps any write, flush or close
// error, so a later Close still reports it.
class FileStream final : public Stream {
public:
    explicit FileStream(std::FILE* f) : f_(f) {}
    ~FileStream() override { Close(); }
    // Same line rules as MemoryStream: a newline, a NUL or end of file ends the line, and carriage
    // returns are dropped.
    std::string ReadLine() override {
        std::string line;
        if (!f_) return line;
        int c;
        while ((c = std::fgetc(f_)) != EOF) {
            if (c == '\n' || c == 0) break;
            if (c != '\r') line.push_back(static_cast<char>(c));
        }
        return line;
    }
    // Each line is written with CRLF after it. A short write of either part fails the call and is
    // remembered in failed_.
    bool WriteLine(const std::string& line) override {
        if (!f_) return false;
        bool ok = std::fwrite(line.data(), 1, line.size(), f_) == line.size();
        ok = ok && std::fwrite("\r\n", 1, 2, f_) == 2;
        failed_ = failed_ || !ok;
        return ok;
    }
    // Peeks one byte and pushes it back, because the stream's end flag only turns on after a read
    // has already failed.
    bool Eof() override {
        if (!f_) return true;
        const int c = std::fgetc(f_);
        if (c == EOF) return true;
        std::ungetc(c, f_);
        return false;
    }
    // Flush and close both run even if the first fails. A second Close only reports the result
    // stored before.
    bool Close() override {
        if (!f_) return !failed_;
        const bool flushed = std::fflush(f_) == 0;
        const bool closed = std::fclose(f_) == 0;
        f_ = nullptr;
        failed_ = failed_ || !flushed || !closed;
        return !failed_;
    }

private:
    std::FILE* f_;
    bool failed_ = false;
};

}  // namespace

void RegisterEmbedded(const std::string& name, const unsigned char* data, std::size_t size) {
    registry().emplace(name, Blob{data, size});  // a repeat keeps the first
}

// The outputs are written only on success; on a miss they keep their old values.
bool FindEmbedded(const std::string& name, const unsigned char*& data, std::size_t& size) {
    auto it = registry().find(name);
    if (it == registry().end()) return false;
    data = it->second.data;
    size = it->second.size;
    return true;
}

// Embedded bytes are copied into out. A disk file must be a regular file and is read in 64 KiB
// chunks. A read error returns false after out has been partly filled.
bool ReadWholeFile(const std::string& url, std::vector<unsigned char>& out) {
    std::string name;
    if (isEmbeddedUrl(url, name)) {
        const unsigned char* data;
        std::size_t size;
        if (!FindEmbedded(name, data, size)) return false;
        out.assign(data, data + size);
        return true;
    }
    // Rejects missing paths and directories before anything is opened.
    if (FileType(url) != FILETYPE_FILE) return false;
    std::FILE* f = std::fopen(url.c_str(), "rb");
    if (!f) return false;
    out.clear();
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Gives a view of a file's bytes. Embedded bytes are pointed at where they lie. Disk bytes are
// read into `owned`, which must outlive any use of `data`. Each failure prints a message naming
// `what`.
bool detail::fileBytes(const std::string& url, const char* what, std::vector<unsigned char>& owned,
                       const unsigned char*& data, std::size_t& size) {
    std::string name;
    if (isEmbeddedUrl(url, name)) {
        if (FindEmbedded(name, data, size)) return true;
        std::fprintf(stderr, "velmaran: no embedded %s %s\n", what, url.c_str());
        return false;
    }
    if (!ReadWholeFile(url, owned)) {
        std::fprintf(stderr, "velmaran: cannot open %s %s\n", what, url.c_str());
        return false;
    }
    data = owned.data();
    size = owned.size();
    return true;
}

// An embedded name counts as a file only while it is registered. For a disk path, an empty path, a
// failed stat, or anything that is neither a directory nor a regular file gives FILETYPE_NONE.
int FileType(const std::string& path) {
    std::string name;
    if (isEmbeddedUrl(path, name)) {
        const unsigned char* d;
        std::size_t n;
        return FindEmbedded(name, d, n) ? FILETYPE_FILE : FILETYPE_NONE;
    }
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

// Returns -1 for a missing file, an unregistered embedded name or a directory.
long long FileSize(const std::string& path) {
    std::string name;
    if (isEmbeddedUrl(path, name)) {
        const unsigned char* d;
        std::size_t n;
        return FindEmbedded(name, d, n) ? static_cast<long long>(n) : -1;
    }
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

bool CreateEmptyFile(const std::string& path) {
    // Embedded names and the empty path are refused. Mode "wb" truncates an existing file to zero
    // length.
    if (path.empty() || path.rfind(kEmbeddedPrefix, 0) == 0) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    return std::fclose(f) == 0;
}

bool RemoveFile(const std::string& path) {
    if (path.empty() || path.rfind(kEmbeddedPrefix, 0) == 0) return false;
    return std::remove(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // A rename into or out of the embedded names is refused. Empty paths are left for std::rename
    // to reject.
    if (from.rfind(kEmbeddedPrefix, 0) == 0 || to.rfind(kEmbeddedPrefix, 0) == 0) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// An embedded path always gives a read-only MemoryStream, whatever the flags. A disk path must
// already be a regular file, so no file is ever created here.
StreamPtr OpenFileStream(const std::string& path, int readable, int writeable) {
    std::string name;
    if (isEmbeddedUrl(path, name)) {
        const unsigned char* data;
        std::size_t size;
        if (!FindEmbedded(name, data, size)) return nullptr;
        return std::make_shared<MemoryStream>(data, size);
    }
    if (FileType(path) != FILETYPE_FILE) return nullptr;
    std::FILE* f = nullptr;
    if (writeable) f = std::fopen(path.c_str(), readable ? "r+b" : "r+b");
    // If the read-write open fails, a readable request falls back to read-only. A write-only
    // request that fails returns null.
    if (!f && readable) f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    return std::make_shared<FileStream>(f);
}

}  // namespace plat
