#include "core/model/settings_move.h"

#include <system_error>

#include "core/text/errors.h"
#include "core/text/system_reason.h"
#include "core/text/text_file.h"

namespace solvarin {

bool MoveEarlierSettings(const std::filesystem::path& earlier, const std::filesystem::path& now) {
    std::error_code ec;
    // A FIFO or a device in the earlier place is never opened: it would block the start.
    if (!std::filesystem::is_regular_file(earlier, ec))
        return false;
    if (std::filesystem::symlink_status(now, ec).type() != std::filesystem::file_type::not_found)
        return false;
    std::filesystem::create_directories(now.parent_path(), ec);
    if (!CopyFileOnce(earlier, now))
        return false;
    if (!std::filesystem::remove(earlier, ec) && ec)
        throw FileError(earlier, "Nie można usunąć dawnego pliku ustawień " + earlier.string() +
                                     ". " + SystemReason(ec));
    return true;
}

} // namespace solvarin
