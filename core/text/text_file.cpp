#include "text/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include "text/errors.h"

namespace solvarin {
namespace {

std::string Reason() {
    return std::strerror(errno);
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* what,
                       const std::string& why) {
    throw FileError(path, std::string(what) + " " + path.string() + ". " + why);
}

// A name beside the target, so the final rename stays within one file system.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
    std::filesystem::path tmp = path;
    tmp += suffix;
    return tmp;
}

} // namespace

std::string NormalizeLines(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (!out.empty() && !out.ends_with("\r\n"))
        out += "\r\n";
    return out;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        Fail(path, "Nie można otworzyć pliku", Reason());
    std::string data;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    const bool bad = std::ferror(f);
    const std::string why = bad ? Reason() : std::string();
    std::fclose(f);
    if (bad)
        Fail(path, "Nie można odczytać pliku", why);
    return data;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    return NormalizeLines(ReadFileBytes(path));
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path tmp = TempNameFor(path);
    errno = 0;
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        Fail(path, "Nie można zapisać pliku", Reason());
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::string why = written ? std::string() : Reason();
    const bool closed = std::fclose(f) == 0;
    if (written && !closed)
        why = Reason();
    if (!written || !closed) {
        std::remove(tmp.c_str());
        Fail(path, "Nie można zapisać pliku", why);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = Reason();
        std::remove(tmp.c_str());
        Fail(path, "Nie można zapisać pliku", why);
    }
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomic(path, NormalizeLines(text));
}

} // namespace solvarin
