// startup_driver DIR [RUNS]: the time from the start of the program's process to the first
// recipe page written, on the program folder DIR, with the real main window offscreen.
//
// The driver starts itself again as the measured process, taking the clock just before the
// spawn, so exec, loading Qt and creating the application are inside the figure. The child
// shows the main window, whose first showing reads the databases and writes data/temp.html,
// and reports the clock when that showing returns. Settings go to a temporary folder, with
// the music switched off. The process's end is taken by the driver when the child is reaped
// (the window closed without the question, its collection left or freed).

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_process.h"
#include "ui/loading/odczytfrm.h"
#include "ui/main/desktop.h"
#include "ui/main/mainform.h"

extern char** environ;

namespace {

using namespace solvarin::bench;

constexpr const char* kChildFlag = "--child";

long long NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double Ms(long long from, long long to) {
    return double(to - from) / 1e6;
}

// Message boxes would wait for a click; the driver prints them instead.
class SilentDesktop : public solvarin::Desktop {
public:
    QMessageBox::StandardButton Message(QWidget*,
                                        const solvarin::MessageRequest& request) override {
        std::fprintf(stderr, "message: %s\n", request.text.toUtf8().constData());
        return QMessageBox::Yes;
    }
};

// The measured process; prints four figures in ms since the parent's clock: main entered,
// application created, databases read, first page written.
int Child(int argc, char** argv, long long t0) {
    const long long tMain = NowNs();
    QApplication app(argc, argv);
    const long long tApp = NowNs();
    const std::filesystem::path folder = argv[2];
    std::error_code ec;
    std::filesystem::remove(folder / "data" / "temp.html", ec);

    Tmainform window(MainformSetup{folder, std::make_shared<SilentDesktop>()});
    long long tRead = 0;
    QObject::connect(window.OdczytFrm(), &TOdczytFrm::fileEnded,
                     [&tRead](const QString&, int) { tRead = NowNs(); });
    window.show();
    const long long tPage = NowNs();
    if (!std::filesystem::exists(folder / "data" / "temp.html")) {
        std::fprintf(stderr, "no page was written\n");
        return 1;
    }
    std::printf("%.2f %.2f %.2f %.2f %zu\n", Ms(t0, tMain), Ms(t0, tApp), Ms(t0, tRead),
                Ms(t0, tPage), window.przepisy().przepisy.size());
    return 0;
}

struct Figures {
    double main = 0, app = 0, read = 0, page = 0, end = 0;
    std::size_t recipes = 0;
};

// One measured start; false when the child failed.
bool RunOnce(const char* self, const char* folder, const std::string& configDir, Figures& out) {
    const long long t0 = NowNs();
    const std::string t0Arg = std::to_string(t0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    if (!std::getenv("QT_QPA_PLATFORM"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + configDir);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string selfArg = self, flagArg = kChildFlag, folderArg = folder;
    std::string t0Copy = t0Arg;
    char* argv[] = {selfArg.data(), flagArg.data(), folderArg.data(), t0Copy.data(), nullptr};

    const ChildRun run = RunChild(argv, envp.data());
    out.end = Ms(t0, NowNs());
    if (!run.succeeded)
        return false;
    return std::sscanf(run.output.c_str(), "%lf %lf %lf %lf %zu", &out.main, &out.app, &out.read,
                       &out.page, &out.recipes) == 5;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == kChildFlag)
        return Child(argc, argv, std::atoll(argv[3]));
    if (argc < 2 || argc > 3) {
        std::fputs("usage: startup_driver DIR [RUNS]\n"
                   "  starts the main window offscreen on the program folder DIR RUNS times\n"
                   "  (default 5) and prints the time from process start to the first page\n",
                   stderr);
        return 2;
    }
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
    // Each run is a first start with settings in a folder of their own; the music stays off,
    // since it starts only after the first page and is not part of the figure.
    QTemporaryDir config;
    {
        std::FILE* settings =
            std::fopen((config.path() + "/startup_driver.conf").toLocal8Bit(), "w");
        if (settings) {
            std::fputs("[Tmainform]\nplay=0\n", settings);
            std::fclose(settings);
        }
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<double> mains, apps, reads, pages, ends;
    std::size_t recipes = 0;
    for (int i = 0; i < runs; ++i) {
        Figures f;
        if (!RunOnce(self.c_str(), argv[1], config.path().toStdString(), f)) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        mains.push_back(f.main);
        apps.push_back(f.app);
        reads.push_back(f.read);
        pages.push_back(f.page);
        ends.push_back(f.end);
        recipes = f.recipes;
    }
    std::printf("recipes read                 %zu\n", recipes);
    std::printf("runs                         %d\n", runs);
    std::printf("process start -> main        %.1f ms (median)\n", Median(mains));
    std::printf("process start -> application %.1f ms (median)\n", Median(apps));
    std::printf("process start -> data read   %.1f ms (median)\n", Median(reads));
    std::printf("process start -> first page  %.1f ms (median), %.1f ms (best)\n", Median(pages),
                *std::min_element(pages.begin(), pages.end()));
    std::printf("process start -> process end %.1f ms (median)\n", Median(ends));
    return 0;
}
