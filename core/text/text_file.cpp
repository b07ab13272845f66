#include "core/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/errors.h"
#include "core/text/regular_file.h"
#include "core/text/system_reason.h"
#include "core/text/write_lock.h"

namespace solvarin {
namespace {

constexpr std::string_view kTempPrefix = ".solvarin-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempDigits = 16;

std::string Reason(int err = errno) {
    return SystemReason(err);
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* what,
                       const std::string& why) {
    throw FileError(path, std::string(what) + " " + path.string() + ". " + why);
}

[[noreturn]] void FailWrite(const std::filesystem::path& path, int err) {
    Fail(path, "Nie mo\u017Cna zapisa\u0107 pliku", Reason(err));
}

bool IsHexDigits(std::string_view text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path dir = path.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// A fresh temporary name in `dir`; its length never depends on the target's name.
std::filesystem::path TempNameIn(const std::filesystem::path& dir) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    char name[48];
    std::snprintf(name, sizeof name, "%.*s%016llx%.*s", static_cast<int>(kTempPrefix.size()),
                  kTempPrefix.data(), static_cast<unsigned long long>(rng()),
                  static_cast<int>(kTempSuffix.size()), kTempSuffix.data());
    return dir / name;
}

// A file being written beside its target: unnamed where the file system allows it, so that a
// killed writer leaves nothing, else under a temporary name.
class TempFile {
public:
    TempFile(const std::filesystem::path& target) : target_(target) {
        const std::filesystem::path dir = FolderOf(target);
        fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            // Locked before it gets any name, so no sweep ever sees it unlocked.
            ::flock(fd_, LOCK_EX | LOCK_NB);
            return;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            FailWrite(target, errno);
        while (!OpenNamed(dir)) {
        }
    }
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!named_.empty())
            ::unlink(named_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // A new file of a fresh temporary name, locked while this writer has it; false when the
    // name was taken, or when a sweep removed the file before the lock was on it.
    bool OpenNamed(const std::filesystem::path& dir) {
        named_ = TempNameIn(dir);
        fd_ = ::open(named_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            const int err = errno;
            named_.clear();
            if (err == EEXIST)
                return false;
            FailWrite(target_, err);
        }
        struct stat st {};
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd_, &st) == 0 && st.st_nlink > 0)
            return true;
        ::close(fd_);
        fd_ = -1;
        ::unlink(named_.c_str());
        named_.clear();
        return false;
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                FailWrite(target_, n < 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Gives the written file the name `to` unless something has it; the errno of the failure
    // (EEXIST when taken), or 0.
    int LinkTo(const std::filesystem::path& to) {
        if (!named_.empty())
            return ::link(named_.c_str(), to.c_str()) == 0 ? 0 : errno;
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
        if (::linkat(AT_FDCWD, self, AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        // Without /proc, the descriptor itself (which needs more privilege).
        const int err = errno;
        if (err != ENOENT || ::linkat(fd_, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) != 0)
            return err == ENOENT ? errno : err;
        return 0;
    }

    // Puts the written file in place of the target, replacing what is there.
    void Replace() {
        if (named_.empty()) {
            // An unnamed file cannot be renamed: it is linked to a temporary name first.
            int err = EEXIST;
            std::filesystem::path tmp;
            while (err == EEXIST) {
                tmp = TempNameIn(FolderOf(target_));
                err = LinkTo(tmp);
            }
            if (err != 0)
                FailWrite(target_, err);
            named_ = std::move(tmp);
        }
        // The write's own errors (a full disk found only at close) come before the rename;
        // the file itself stays open and locked until it has its final name, so a sweep in
        // between never takes it for a killed writer's.
        const int flushed = ::dup(fd_);
        if (flushed < 0 || (::close(flushed) != 0 && errno != EINTR))
            FailWrite(target_, errno);
        if (::rename(named_.c_str(), target_.c_str()) != 0)
            FailWrite(target_, errno);
        named_.clear();
        Close();
    }

    // Links the written file to the target only when that name is free; false when it is not.
    bool CreateOnce() {
        const int err = LinkTo(target_);
        if (err == EEXIST)
            return false;
        if (err != 0)
            FailWrite(target_, err);
        // From here the target holds the bytes; a close error is still the write's.
        Close();
        return true;
    }

private:
    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            FailWrite(target_, errno);
    }

    std::filesystem::path target_;
    std::filesystem::path named_; // empty for an unnamed file, or once it is in place
    int fd_ = -1;
};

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

FileParts::FileParts(const std::filesystem::path& path) : path_(path) {
    std::string why;
    fd_ = OpenRegularFile(path, why);
    if (fd_ < 0)
        Fail(path, "Nie mo\u017Cna otworzy\u0107 pliku", why);
}

FileParts::~FileParts() {
    ::close(fd_);
}

std::size_t FileParts::Read(char* into, std::size_t size) {
    while (true) {
        const ssize_t n = ::read(fd_, into, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            Fail(path_, "Nie mo\u017Cna odczyta\u0107 pliku", Reason());
    }
}

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t atMost) {
    FileParts file(path);
    std::string data;
    char buf[65536];
    while (data.size() < atMost) {
        const std::size_t n = file.Read(buf, std::min(sizeof buf, atMost - data.size()));
        if (n == 0)
            break;
        data.append(buf, n);
    }
    return data;
}

std::string ReadTextFile(const std::filesystem::path& path) {
    return NormalizeLines(ReadFileBytes(path));
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    TempFile file(path);
    file.Write(bytes);
    file.Replace();
}

void WriteFileAtomicKeepingBackup(const std::filesystem::path& link,
                                  const std::filesystem::path& backup, std::string_view bytes) {
    // Through a link to its target: the link stays the cook's, and the backup gets the target's
    // content, never the link.
    const std::filesystem::path path = WriteTarget(link);
    TempFile file(path);
    file.Write(bytes);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // The backup is replaced only by a complete copy of the old file: a hard link costs no
        // space on a full disk; where links are not possible the copy is made beside it first.
        const std::filesystem::path copy = TempNameIn(FolderOf(backup));
        // A link shares the file's lock: held here, the copy's temporary name is never swept.
        const int old = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (old >= 0)
            ::flock(old, LOCK_EX | LOCK_NB);
        const struct Closer {
            int fd;
            ~Closer() {
                if (fd >= 0)
                    ::close(fd);
            }
        } closeOld{old};
        std::filesystem::create_hard_link(path, copy, error);
        if (error) {
            error.clear();
            std::filesystem::copy_file(path, copy, error);
        }
        if (error || ::rename(copy.c_str(), backup.c_str()) != 0) {
            const int err = error ? error.value() : errno;
            std::error_code ignored;
            std::filesystem::remove(copy, ignored);
            FailWrite(backup, err);
        }
    }
    file.Replace();
}

bool CreateFileOnce(const std::filesystem::path& path, std::string_view bytes) {
    TempFile file(path);
    file.Write(bytes);
    return file.CreateOnce();
}

bool CopyFileOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
    FileParts source(from);
    TempFile file(to);
    char buf[65536];
    while (const std::size_t n = source.Read(buf, sizeof buf))
        file.Write(std::string_view(buf, n));
    return file.CreateOnce();
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomic(path, NormalizeLines(text));
}

bool IsTempFileName(std::string_view name) {
    if (!name.ends_with(kTempSuffix))
        return false;
    name.remove_suffix(kTempSuffix.size());
    if (name.size() < kTempDigits + 1)
        return false;
    const std::string_view digits = name.substr(name.size() - kTempDigits);
    const std::string_view before = name.substr(0, name.size() - kTempDigits);
    if (!IsHexDigits(digits))
        return false;
    // Ours, or an older writer's "<target>.<digits>.tmp" beside a target with a name.
    return before == kTempPrefix || (before.size() > 1 && before.ends_with('.'));
}

namespace {

// Removes a temporary file unless a writer holds it: every writer keeps its file locked from
// before it has a name until it has its final one, so an unlocked one was left by a killed run.
void RemoveIfUnheld(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat held {};
    struct stat named {};
    // Still the file of that name once locked: a writer that finished meanwhile renamed it.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        ::unlink(path.c_str());
    ::close(fd);
}

} // namespace

void RemoveStaleTempFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec))
        if (IsTempFileName(it->path().filename().string()))
            RemoveIfUnheld(it->path());
}

} // namespace solvarin
