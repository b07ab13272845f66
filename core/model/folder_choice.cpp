/*
 * Decides where the delivered files and the user's folders lie. A data folder beside the
 * executable selects portable mode; otherwise the user's folders are built from the XDG variables,
 * with HOME as the fallback. A base that cannot be found is an error for the user's folders but
 * only an empty result for the earlier settings file.
 */
#include "core/model/folder_choice.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/text/errors.h"
#include "core/text/system_reason.h"

namespace solvarin {

namespace {

constexpr std::string_view kProgramName = "solvarin";

// Unset, empty and relative values all count as missing. The empty test must precede `front()`,
// which is undefined on an empty string.
std::optional<std::filesystem::path> AbsoluteVariable(const Environment& env,
                                                      std::string_view name) {
    const std::optional<std::string> value = env(name);
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return std::filesystem::path(*value);
}

std::optional<std::filesystem::path> FoundXdgBase(const Environment& env, std::string_view variable,
                                                  std::string_view underHome) {
    if (std::optional<std::filesystem::path> base = AbsoluteVariable(env, variable))
        return base;
    if (std::optional<std::filesystem::path> home = AbsoluteVariable(env, "HOME"))
        return *home / underHome;
    return std::nullopt;
}

std::filesystem::path XdgBase(const Environment& env, std::string_view variable,
                              std::string_view underHome) {
    if (std::optional<std::filesystem::path> base = FoundXdgBase(env, variable, underHome))
        return *base;
    throw Error("Nie można ustalić folderu użytkownika: zmienne " + std::string(variable) +
                " i HOME nie wskazują folderu.");
}

} // namespace

Environment ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs a terminated string, which a string_view does not promise, hence the copy.
        // The value is copied out too, since a later change of the environment may invalidate the
        // pointer.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
}

UserFolders XdgUserFolders(const Environment& env) {
    return UserFolders{XdgBase(env, "XDG_DATA_HOME", ".local/share") / kProgramName,
                       XdgBase(env, "XDG_CACHE_HOME", ".cache") / kProgramName,
                       XdgBase(env, "XDG_CONFIG_HOME", ".config") / kProgramName};
}

std::optional<std::filesystem::path> EarlierSettingsFile(const Environment& env,
                                                         const std::filesystem::path& programName) {
    std::optional<std::filesystem::path> base = FoundXdgBase(env, "XDG_CONFIG_HOME", ".config");
    if (!base)
        return std::nullopt;
    std::filesystem::path name = programName;
    // concat appends where replace_extension would cut: `a.b` becomes `a.b.conf`, not `a.conf`. It
    // changes the path in place, so it works on a copy.
    return *base / name.concat(".conf");
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !executable.is_absolute())
        throw Error("Nie można ustalić folderu programu (/proc/self/exe): " +
                    (ec ? SystemReason(ec) : "ścieżka nie jest bezwzględna"));
    return executable;
}

ProgramFolder ChooseProgramFolder(const std::filesystem::path& executableFolder,
                                  const Environment& env) {
    if (!executableFolder.is_absolute())
        throw Error("Nie można ustalić folderu programu: ścieżka „" + executableFolder.string() +
                    "” nie jest bezwzględna.");
    std::error_code ec;
    // With an error code passed in, a failed check does not throw but counts as no data folder.
    // Portable mode returns before any environment lookup, so it needs no HOME.
    if (std::filesystem::is_directory(executableFolder / "data", ec))
        return ProgramFolder(executableFolder);
    // `/opt/x/bin` gives `/opt/x/share/solvarin`; the `..` is resolved on the text alone, without
    // touching the disk.
    const std::filesystem::path shared =
        (executableFolder / ".." / "share" / kProgramName).lexically_normal();
    return ProgramFolder(shared, XdgUserFolders(env));
}

} // namespace solvarin
