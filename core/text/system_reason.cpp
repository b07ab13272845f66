/*
 * Turns an errno value, an error code or a caught exception into Polish text. The work runs down
 * one chain: FailureText recognises the exception's type and passes its code to the error_code
 * overload, which hands the number to the errno overload, and that one searches the table. Reasons
 * carry no final full stop; FailureText adds it when it builds a sentence.
 */
#include "core/text/system_reason.h"

#include <cerrno>
#include <filesystem>
#include <new>

namespace solvarin {

namespace {

struct Reason {
    int err;
    const char* text;
};

// The errors a file, a folder or the memory can give; the table is searched front to back, so
// where two names share a value (EAGAIN and EWOULDBLOCK) the first one speaks.
constexpr Reason kReasons[] = {
    {EPERM, "Operacja niedozwolona"},
    {ENOENT, "Nie ma takiego pliku ani folderu"},
    {EINTR, "Wywo\u0142anie systemowe zosta\u0142o przerwane"},
    {EIO, "B\u0142\u0105d wej\u015Bcia-wyj\u015Bcia"},
    {ENXIO, "Nie ma takiego urz\u0105dzenia ani adresu"},
    {EBADF, "Nieprawid\u0142owy deskryptor pliku"},
    {EAGAIN, "Zas\u00F3b chwilowo niedost\u0119pny"},
    {ENOMEM, "Za ma\u0142o pami\u0119ci"},
    {EACCES, "Brak uprawnie\u0144"},
    {EBUSY, "Urz\u0105dzenie lub zas\u00F3b jest zaj\u0119ty"},
    {EEXIST, "Plik ju\u017C istnieje"},
    {EXDEV, "Pliki le\u017C\u0105 w r\u00F3\u017Cnych systemach plik\u00F3w"},
    {ENODEV, "Nie ma takiego urz\u0105dzenia"},
    {ENOTDIR, "Cz\u0119\u015B\u0107 \u015Bcie\u017Cki nie jest folderem"},
    {EISDIR, "To jest folder"},
    {EINVAL, "Nieprawid\u0142owy argument"},
    {ENFILE, "Otwarto za du\u017Co plik\u00F3w w systemie"},
    {EMFILE, "Otwarto za du\u017Co plik\u00F3w"},
    {ETXTBSY, "Plik jest zaj\u0119ty"},
    {EFBIG, "Plik jest za du\u017Cy"},
    {ENOSPC, "Brak miejsca na dysku"},
    {ESPIPE, "Nie mo\u017Cna przesun\u0105\u0107 si\u0119 w tym pliku"},
    {EROFS, "System plik\u00F3w jest tylko do odczytu"},
    {EMLINK, "Za du\u017Co dowi\u0105za\u0144 do pliku"},
    {ENAMETOOLONG, "Nazwa pliku jest za d\u0142uga"},
    {ENOLCK, "Brak wolnych blokad plik\u00F3w"},
    {ENOTEMPTY, "Folder nie jest pusty"},
    {ELOOP, "Za du\u017Co dowi\u0105za\u0144 symbolicznych po drodze"},
    {EOVERFLOW, "Warto\u015B\u0107 nie mie\u015Bci si\u0119 w typie danych"},
    {EOPNOTSUPP, "Ten system plik\u00F3w nie obs\u0142uguje tej operacji"},
    {ESTALE, "Plik zdalny jest ju\u017C nieaktualny"},
    {EDQUOT, "Przekroczono przydzia\u0142 miejsca na dysku"},
    {ETIMEDOUT, "Przekroczono czas oczekiwania"},
    {ENOTCONN, "Brak po\u0142\u0105czenia"},
    {ECANCELED, "Operacja zosta\u0142a anulowana"},
};

// The result brings its own leading space, so it fits straight after "Operacja na pliku": two
// paths give " a, b". An exception without paths gives an empty string, and the sentence still
// reads correctly.
std::string PathsPart(const std::filesystem::filesystem_error& e) {
    std::string paths;
    for (const std::filesystem::path* p : {&e.path1(), &e.path2()})
        if (!p->empty())
            paths += (paths.empty() ? " " : ", ") + p->string();
    return paths;
}

} // namespace

std::string SystemReason(int err) {
    for (const Reason& r : kReasons)
        if (r.err == err)
            return r.text;
    // The number is kept so that an unlisted error can still be told from others.
    return "B\u0142\u0105d systemu nr " + std::to_string(err);
}

std::string SystemReason(const std::error_code& error) {
    // Only these two categories carry errno values here; another category's 1 would be mistaken
    // for EPERM.
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return SystemReason(error.value());
    return error.message();
}

std::string FailureText(const std::exception& failure) {
    // Casting pointers gives null on a mismatch, where casting references would throw.
    // kOutOfMemory already ends with a full stop.
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return kOutOfMemory;
    // Must come before the system_error test: filesystem_error derives from system_error, so the
    // later branch would catch it and lose the paths.
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&failure))
        return "Operacja na pliku" + PathsPart(*fs) + " nie powiod\u0142a si\u0119. " +
               SystemReason(fs->code()) + ".";
    if (const auto* sys = dynamic_cast<const std::system_error*>(&failure))
        return "Operacja systemowa nie powiod\u0142a si\u0119. " + SystemReason(sys->code()) + ".";
    // Returned as it stands, with no full stop added.
    return failure.what();
}

} // namespace solvarin
