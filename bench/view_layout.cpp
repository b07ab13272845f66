// view_layout [RUNS]: the time the page view holds the window to show a large page, and the
// peak memory (maximum resident set) of the process that shows it, for tables of many rows and
// for long text, each in a fresh process and each twice: "before" lays the page out as the view
// did without its size rule, "after" shows it through PageView::Navigate as the program does.
//
// The figure is the wall time from the start of the navigation to the page laid out in full
// and painted, which is the time the window does not answer. "nothing" shows an empty page:
// the floor of the peak memory.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "core/render/view_limit.h"
#include "ui/common/cp1250_text.h"
#include "ui/main/page_view.h"

extern char** environ;

namespace {

using namespace solvarin::bench;

constexpr std::string_view kChildFlag = "--child";

// One measured page: `rows` rows of three cells, then paragraphs up to `bytes` in all; with
// `word`, the paragraphs are words of that many letters without a space.
struct Shape {
    const char* name;
    std::size_t rows;
    std::size_t bytes;
    std::size_t word = 0;
};

constexpr Shape kShapes[] = {
    {"2,000 rows (6,000 cells)", 2000, 0},
    {"2,500 rows (7,500 cells, just under)", 2500, 0},
    {"5,000 rows (15,000 cells)", 5000, 0},
    {"10,000 rows (30,000 cells)", 10000, 0},
    {"text 1 MB", 0, std::size_t{1} << 20},
    {"text 2 MB (just under)", 0, (std::size_t{2} << 20) - 64},
    {"text 5 MB", 0, std::size_t{5} << 20},
    {"text 20 MB", 0, std::size_t{20} << 20},
    {"1,250 rows in 1.08 MB (just under)", 1250, 1130000},
    {"2,666 rows in 2 MB (each under alone)", 2666, (std::size_t{2} << 20) - 64},
    {"2 MB of 4,000-letter words (just under)", 0, (std::size_t{2} << 20) - 64, 4000},
    {"2 MB of 20,000-letter words", 0, (std::size_t{2} << 20) - 64, 20000},
    {"one word of 100 KB", 0, 100000, 100000},
    {"one word of 200 KB", 0, 200000, 200000},
};

std::string Page(const Shape& shape) {
    std::string page = "<html><head><title>Strona</title></head><body><h1>Bigos</h1><table>";
    for (std::size_t i = 0; i < shape.rows; ++i)
        page += "<tr><td>" + std::to_string(i % 97 + 1) +
                "</td><td>szklanki</td><td>kapusta kiszona</td></tr>\r\n";
    page += "</table>";
    const std::string_view line = "<p>Kapust\xEA kiszon\xB9 p\xB3uczemy, kroimy i dusimy z "
                                  "grzybami oraz \xBF"
                                  "eberkami przez trzy godziny.</p>\r\n";
    const std::string_view end = "</body></html>";
    if (shape.word != 0) {
        do
            page += "<p>" + std::string(shape.word, 'a') + "</p>\r\n";
        while (page.size() + shape.word + 9 + end.size() <= shape.bytes);
        return page += end;
    }
    while (page.size() + line.size() + end.size() <= shape.bytes)
        page += line;
    return page += end;
}

// The measured process; prints the milliseconds the view took.
int Child(int argc, char** argv, std::string_view mode, std::size_t shapeIndex) {
    using namespace solvarin;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/strona.html");
    {
        const std::string page =
            shapeIndex < std::size(kShapes) ? Page(kShapes[shapeIndex]) : std::string("<p></p>");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(page.data(), qint64(page.size())) < 0)
            return 1;
    }
    PageView view;
    view.resize(900, 700);
    view.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    if (mode == "before") {
        // What the view did before the rule: the whole file decoded and laid out.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        view.setHtml(FromCp1250(std::string_view(bytes.constData(), bytes.size())));
    } else {
        view.Navigate(std::filesystem::path(QFile::encodeName(path).toStdString()));
    }
    view.document()->documentLayout()->documentSize();
    view.repaint();
    QApplication::processEvents();
    std::printf("%.1f %d\n", double(timer.nsecsElapsed()) / 1e6,
                view.toPlainText().startsWith(QStringLiteral("Strona jest zbyt")) ? 1 : 0);
    return 0;
}

struct Figure {
    double ms = -1;
    long peakKib = -1;
    bool refused = false;
};

Figure Measure(const std::string& self, const char* mode, std::size_t shapeIndex) {
    std::string flag(kChildFlag), modeArg = mode, index = std::to_string(shapeIndex);
    std::string selfArg = self;
    char* argv[] = {selfArg.data(), flag.data(), modeArg.data(), index.data(), nullptr};
    const ChildRun run = RunChild(argv);
    Figure f;
    int refused = 0;
    if (run.succeeded && std::sscanf(run.output.c_str(), "%lf %d", &f.ms, &refused) == 2) {
        f.peakKib = run.usage.ru_maxrss;
        f.refused = refused != 0;
    }
    return f;
}

// The median time and the largest peak of `runs` children.
Figure Repeat(const std::string& self, const char* mode, std::size_t shapeIndex, int runs) {
    std::vector<double> times;
    Figure result;
    for (int i = 0; i < runs; ++i) {
        const Figure f = Measure(self, mode, shapeIndex);
        if (f.peakKib < 0)
            return {};
        times.push_back(f.ms);
        result.peakKib = std::max(result.peakKib, f.peakKib);
        result.refused = f.refused;
    }
    std::sort(times.begin(), times.end());
    result.ms = times[times.size() / 2];
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && argv[1] == kChildFlag)
        return Child(argc, argv, argv[2], std::size_t(std::atoll(argv[3])));
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 3;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::printf("limits: %llu bytes, %zu cells; %d runs, median time, largest peak\n",
                static_cast<unsigned long long>(solvarin::kMaxViewBytes), solvarin::kMaxViewCells,
                runs);
    const Figure floor = Repeat(self, "after", std::size(kShapes), runs);
    std::printf("%-40s %10.1f ms %8.1f MiB\n", "nothing (an empty page)", floor.ms,
                double(floor.peakKib) / 1024);
    std::printf("%-40s %23s %23s\n", "page", "before", "after");
    for (std::size_t i = 0; i < std::size(kShapes); ++i) {
        const Figure before = Repeat(self, "before", i, runs);
        const Figure after = Repeat(self, "after", i, runs);
        std::printf("%-40s %10.1f ms %8.1f MiB %10.1f ms %8.1f MiB%s\n", kShapes[i].name, before.ms,
                    double(before.peakKib) / 1024, after.ms, double(after.peakKib) / 1024,
                    after.refused ? " (notice)" : "");
        std::fflush(stdout);
    }
    return 0;
}
