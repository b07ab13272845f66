// Pages and pictures fetched by address from a server the test starts on 127.0.0.1: what
// arrives, and why a failed fetch failed, in the cook's words.

#include "fetch/page_fetch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>

#include "tests/support/local_http_server.h"

namespace solvarin {
namespace {

using test::HttpAnswer;
using test::LocalHttpServer;

// Qt keeps references to argc and argv for the application's whole life, so they are static like
// the application itself. The first call builds it and later calls return the same one, because a
// process may hold only one; each test calls this before it fetches.
QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "fetch_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The target goes into the header as given, so a test can pass an absolute path, a relative one or
// a whole address. The header line carries its own line end.
HttpAnswer Redirect(const std::string& to) {
    return HttpAnswer{302, "Location: " + to + "\r\n", "", 0};
}

// "Żurek" in ISO-8859-2 and in Windows-1250.
const std::string kIso = "\xAF"
                         "urek \xB1";
// Both encodings have Ż at 0xAF but differ at ą: Windows-1250 reads 0xB1 as ± and ISO-8859-2 reads
// 0xB9 as š. Decoding with the wrong one of the two therefore shows in the last letter.
const std::string kCp1250 = "\xAF"
                            "urek \xB9";

TEST(FetchPage, DecodesTheCharsetTheServerOrThePageNames) {
    App();
    // The charset comes from the header for /iso, from the page for /meta and /late, and is UTF-8
    // when neither names one. In /late, a search that stopped early or took the first "charset="
    // it met would pick the wrong decoding.
    const LocalHttpServer server({
        {"/utf8", {200, "Content-Type: text/html\r\n", "<p>Żurek ą</p>", 0}},
        {"/iso",
         {200, "Content-Type: text/html; charset=ISO-8859-2\r\n", "<p>" + kIso + "</p>", 0}},
        {"/meta",
         {200, "Content-Type: text/html\r\n",
          "<html><head><meta charset=\"windows-1250\"></head><p>" + kCp1250 + "</p>", 0}},
        // The declaration after a long style sheet, "charset=" in a script before it.
        {"/late",
         {200, "Content-Type: text/html\r\n",
          "<html><head><script>var s = \"charset=utf-8\";</script><style>" +
              std::string(4000, ' ') + "</style><meta charset=\"iso-8859-2\"></head><p>" + kIso +
              "</p>",
          0}},
    });
    ASSERT_TRUE(server.Running());
    EXPECT_EQ(FetchPage(server.Url("/utf8")).utf8, "<p>Żurek ą</p>");
    EXPECT_EQ(FetchPage(server.Url("/iso")).utf8, "<p>Żurek ą</p>");
    EXPECT_NE(FetchPage(server.Url("/meta")).utf8.find("<p>Żurek ą</p>"), std::string::npos);
    EXPECT_NE(FetchPage(server.Url("/late")).utf8.find("<p>Żurek ą</p>"), std::string::npos);
}

TEST(FetchPage, FollowsFiveRedirectsAndNoMore) {
    App();
    // From /r1 the chain r2, r3, r4, r5, strona takes exactly five redirects; starting at /r0 adds
    // a sixth and must fail. /r2 answers with the relative "r3", which has to be resolved against
    // the current address.
    const LocalHttpServer server({
        {"/r1", Redirect("/r2")},
        {"/r2", Redirect("r3")},
        {"/r3", Redirect("/r4")},
        {"/r4", Redirect("/r5")},
        {"/r5", Redirect("/strona")},
        {"/strona", {200, "", "przepis", 0}},
        {"/r0", Redirect("/r1")},
        {"/ftp", Redirect("ftp://127.0.0.1/plik")},
    });
    const FetchedPage page = FetchPage(server.Url("/r1"));
    EXPECT_EQ(page.utf8, "przepis");
    // The page reports the address it finally came from, not the one asked for.
    EXPECT_EQ(page.url, server.Url("/strona"));
    EXPECT_THROW(FetchPage(server.Url("/r0")), FetchError);
    try {
        // A redirect must not lead out of http and https, even though the first address was fine.
        FetchPage(server.Url("/ftp"));
        FAIL();
    } catch (const FetchError& e) {
        EXPECT_NE(std::string(e.what()).find("http ani https"), std::string::npos) << e.what();
    }
}

// Each failure says why, in Polish.
TEST(FetchPage, AFailedFetchSaysWhy) {
    App();
    std::string refused;
    {
        // The server lives only for this block. Its address is kept after it has stopped, so the
        // port no longer listens and the connection is refused.
        const LocalHttpServer gone({});
        refused = gone.Url("/strona");
    }
    const LocalHttpServer server({
        {"/duza", {200, "", std::string(5000, 'x'), 0}},
        {"/wolna", {200, "", "za późno", 3000}},
        {"/zabroniona", {403, "", "nie", 0}},
        {"/blad", {500, "", "nie", 0}},
        {"/r0", Redirect("/r1")},
        {"/r1", Redirect("/r0")},
    });
    // Both limits are small enough to be passed quickly: 5000 bytes against 1000, and a delay of
    // 3000 against 400 ms. The messages show whole units, hence "0 kB" and "0 s" in the table
    // below.
    FetchLimits small;
    small.maxBytes = 1000;
    small.timeoutMs = 400;
    // /r0 and /r1 point at each other, so only the count of redirects ends that fetch. The ftp,
    // file and bare-word rows are refused as addresses and need no server.
    const struct {
        std::string url;
        const char* reason;
    } kCases[] = {
        {server.Url("/brak"), "błędem 404: nie ma takiej strony"},
        {server.Url("/zabroniona"), "błędem 403"},
        {server.Url("/blad"), "błędem 500: błąd serwera"},
        {server.Url("/duza"), "za duża (ponad 0 kB)"},
        {server.Url("/r0"), "Za dużo przekierowań (ponad 5)"},
        {refused, "odmówił połączenia"},
        {"ftp://127.0.0.1/plik", "To nie jest adres strony"},
        {"file:///etc/passwd", "To nie jest adres strony"},
        {"przepis", "To nie jest adres strony"},
        // Last: the one-at-a-time server is busy with it for its whole delay.
        {server.Url("/wolna"), "nie odpowiedział w ciągu 0 s"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.url);
        try {
            FetchPage(c.url, small);
            // ADD_FAILURE does not return as FAIL would, so the remaining rows still run.
            ADD_FAILURE() << "fetched";
        } catch (const FetchError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(FetchPage, CancelStopsTheFetch) {
    App();
    const LocalHttpServer server({{"/strona", {200, "", std::string(100000, 'x'), 0}}});
    // A progress callback that returns false ends the fetch with FetchError, the same type as any
    // other failure here.
    EXPECT_THROW(FetchPage(server.Url("/strona"), {}, [](long long, long long) { return false; }),
                 FetchError);
}

TEST(FetchPicture, OnlyAJpegPngOrWebpIsAPicture) {
    App();
    // No answer below carries a Content-Type, so the leading bytes alone decide what is a picture.
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "dane";
    const std::string jpeg = "\xFF\xD8\xFF\xE0jpeg";
    // The length is given because the three zero bytes after \x10 would otherwise end the string
    // at 5 bytes instead of 16.
    const std::string webp("RIFF\x10\x00\x00\x00WEBPVP8 ", 16);
    const LocalHttpServer server({
        {"/a.png", {200, "", png, 0}},
        {"/b.jpg", {200, "", jpeg, 0}},
        {"/c.webp", {200, "", webp, 0}},
        {"/d.html", {200, "", "<html>to nie obraz</html>", 0}},
    });
    EXPECT_EQ(FetchPicture(server.Url("/a.png")), png);
    EXPECT_EQ(FetchPicture(server.Url("/b.jpg")), jpeg);
    EXPECT_EQ(FetchPicture(server.Url("/c.webp")).size(), 16u);
    EXPECT_THROW(FetchPicture(server.Url("/d.html")), FetchError);
    FetchLimits tiny = PictureLimits();
    // The PNG that passed above is 12 bytes long, so a limit of 4 rejects it by size and not by
    // kind.
    tiny.maxBytes = 4;
    EXPECT_THROW(FetchPicture(server.Url("/a.png"), tiny), FetchError);
}

} // namespace
} // namespace solvarin
