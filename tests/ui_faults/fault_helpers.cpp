#include "fault_helpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace solvarin::test {

std::filesystem::path SettingsFile() {
    const QSettings settings(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                             QString());
    return std::filesystem::path(settings.fileName().toStdString());
}

Tree Snapshot(const std::filesystem::path& root) {
    Tree tree;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec))
        return tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string relative = entry.path().lexically_relative(root).generic_string();
        if (entry.is_directory()) {
            tree[relative] = "<folder>";
        } else if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            tree[relative] = bytes.str();
        } else {
            tree[relative] = "<other>";
        }
    }
    return tree;
}

Tree Without(Tree tree, const std::string& relative) {
    tree.erase(relative);
    return tree;
}

QString Reason(int errnum) {
    return QString::fromLocal8Bit(std::strerror(errnum));
}

bool CanCreateFileIn(const std::filesystem::path& dir) {
    const std::filesystem::path probe = dir / ".probe";
    const bool created = std::ofstream(probe).is_open();
    if (created)
        std::filesystem::remove(probe);
    return created;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

} // namespace solvarin::test
