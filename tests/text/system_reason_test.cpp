#include "core/text/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <system_error>

#include "core/text/errors.h"
#include "core/text/text_file.h"
#include "tests/support/temp_folder.h"

namespace solvarin {
namespace {

// The reasons the cook meets most, each in Polish and never the system's English text.
TEST(SystemReason, CommonFailuresAreSaidInPolish) {
    const struct {
        int err;
        const char* polish;
    } kCases[] = {
        {ENOSPC, "Brak miejsca na dysku"},
        {EROFS, "System plik\u00F3w jest tylko do odczytu"},
        {EISDIR, "To jest folder"},
        {ENAMETOOLONG, "Nazwa pliku jest za d\u0142uga"},
        {ENOENT, "Nie ma takiego pliku ani folderu"},
        {EACCES, "Brak uprawnie\u0144"},
        {EDQUOT, "Przekroczono przydzia\u0142 miejsca na dysku"},
        {EIO, "B\u0142\u0105d wej\u015Bcia-wyj\u015Bcia"},
        {ENOMEM, "Za ma\u0142o pami\u0119ci"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(SystemReason(c.err), c.polish) << c.err;
        EXPECT_EQ(SystemReason(std::error_code(c.err, std::generic_category())), c.polish);
        EXPECT_EQ(SystemReason(std::error_code(c.err, std::system_category())), c.polish);
    }
}

// Every errno value the system names has a reason, and none is the system's text.
TEST(SystemReason, NoValueGivesTheSystemsEnglishText) {
    for (int err = 1; err < 134; ++err) {
        const std::string reason = SystemReason(err);
        EXPECT_FALSE(reason.empty()) << err;
        EXPECT_NE(reason, std::strerror(err)) << err;
    }
    EXPECT_EQ(SystemReason(9999), "B\u0142\u0105d systemu nr 9999");
}

// What a failure is shown with: the allocation failure and the library's file errors, which
// say their reason in English themselves, are said in Polish.
TEST(SystemReason, FailuresAreShownInPolish) {
    EXPECT_EQ(FailureText(std::bad_alloc()), "Za ma\u0142o pami\u0119ci.");
    EXPECT_EQ(FailureText(std::bad_array_new_length()), "Za ma\u0142o pami\u0119ci.");
    const std::filesystem::filesystem_error fs("copy", "/a/b", "/c",
                                               std::make_error_code(std::errc::no_space_on_device));
    EXPECT_EQ(FailureText(fs),
              "Operacja na pliku /a/b, /c nie powiod\u0142a si\u0119. Brak miejsca na dysku.");
    const std::system_error sys(std::make_error_code(std::errc::read_only_file_system), "x");
    EXPECT_EQ(FailureText(sys),
              "Operacja systemowa nie powiod\u0142a si\u0119. System plik\u00F3w jest tylko do "
              "odczytu.");
    EXPECT_EQ(FailureText(Error("Zdanie.")), "Zdanie.");
}

// Real failed calls carry the Polish reason in the file error's message.
TEST(SystemReason, FileErrorsOfRealCallsEndInPolish) {
    test::TempFolder t;
    const struct {
        const char* name;
        std::function<void()> call;
        const char* reason;
    } kCases[] = {
        {"folder read as a file", [&] { ReadFileBytes(t.root() / "data"); }, "To jest folder"},
        {"missing file", [&] { ReadFileBytes(t.root() / "brak.txt"); },
         "Nie ma takiego pliku ani folderu"},
        {"name too long", [&] { WriteFileAtomic(t.root() / std::string(300, 'a'), "x"); },
         "Nazwa pliku jest za d\u0142uga"},
        {"folder replaced", [&] { WriteFileAtomic(t.root() / "data", "x"); }, "To jest folder"},
    };
    for (const auto& c : kCases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& e) {
            EXPECT_TRUE(std::string(e.what()).ends_with(c.reason)) << c.name << ": " << e.what();
        }
    }
}

} // namespace
} // namespace solvarin
