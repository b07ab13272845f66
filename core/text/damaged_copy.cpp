#include "core/text/damaged_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/errors.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

[[noreturn]] void FailAside(const std::filesystem::path& file, int err) {
    throw FileError(file, "Nie mo\u017Cna zachowa\u0107 uszkodzonego pliku " + file.string() +
                              ". " + SystemReason(err));
}

// Where no name is left free something is wrong with the folder; the search ends there.
constexpr int kMaxCopies = 10000;

// Renames without replacing: the system's own check where the file system has it, else a
// second name and the first one dropped, else (a file system without links) a look first.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (::link(from.c_str(), to.c_str()) == 0)
        return ::unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno == EEXIST)
        return EEXIST;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether two regular files hold the same bytes, compared part by part.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    try {
        FileParts left(a);
        FileParts right(b);
        char x[65536];
        char y[65536];
        while (true) {
            const std::size_t n = left.Read(x, sizeof x);
            std::size_t m = 0;
            while (m < n) {
                const std::size_t got = right.Read(y + m, n - m);
                if (got == 0)
                    return false;
                m += got;
            }
            if (n == 0)
                return right.Read(y, 1) == 0;
            if (std::memcmp(x, y, n) != 0)
                return false;
        }
    } catch (const FileError&) {
        return false;
    }
}

// Whether `copy` already keeps what `file` holds.
bool AlreadyKept(const std::filesystem::path& copy, const struct stat& file,
                 const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return SameFile(st, file) || (st.st_size == file.st_size && SameBytes(copy, path));
}

} // namespace

std::filesystem::path DamagedCopyName(const std::filesystem::path& file, int n) {
    std::filesystem::path name = file;
    name += ".uszkodzony";
    if (n > 1)
        name += "." + std::to_string(n);
    return name;
}

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file) {
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::filesystem::path aside = DamagedCopyName(file, n);
        const int err = RenameNoReplace(file, aside);
        if (err == 0)
            return aside;
        if (err != EEXIST)
            FailAside(file, err);
    }
    FailAside(file, EEXIST);
}

std::filesystem::path KeepDamagedCopy(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return {};
        FailAside(file, errno);
    }
    bool linksWork = true;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::filesystem::path copy = DamagedCopyName(file, n);
        if (AlreadyKept(copy, st, file))
            return copy;
        if (linksWork) {
            if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, copy.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return copy;
            if (errno == EEXIST)
                continue;
            // Without links here the bytes themselves are copied.
            if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
                FailAside(file, errno);
            linksWork = false;
        }
        if (CopyFileOnce(file, copy))
            return copy;
    }
    FailAside(file, EEXIST);
}

} // namespace solvarin
