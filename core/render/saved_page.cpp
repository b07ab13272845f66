#include "render/saved_page.h"

#include "text/text.h"
#include "text/text_file.h"

namespace solvarin {

std::string SavedPageText(std::string_view page) {
    const std::string unlabelled = ReplaceAll(page, "[dodaj do notesu]", "");
    return ReplaceAll(unlabelled, R"(<img src="ks.gif" width="32" height="32">)", "");
}

std::filesystem::path SavedPagePath(const std::filesystem::path& chosen) {
    std::filesystem::path path = chosen;
    path += ".html";
    return path;
}

void SavePage(const ProgramFolder& folder, const std::filesystem::path& chosen) {
    const std::string page = ReadTextFile(folder.PageFile());
    WriteTextFile(SavedPagePath(chosen), SavedPageText(page));
}

} // namespace solvarin
