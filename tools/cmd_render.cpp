// render, shopping and mail: the bytes the program writes for one recipe, on stdout.
#include <cstdio>
#include <string>

#include "commands.h"
#include "database/database_loader.h"
#include "model/program_folder.h"
#include "render/mail_text.h"
#include "render/page_rules.h"
#include "render/portions.h"
#include "render/recipe_page.h"
#include "render/shopping_list.h"
#include "text/text.h"
#include "text/text_file.h"

namespace solvarin::tool {

namespace {

// The collection of DIR and the recipe TITLE picks in it, portions applied.
struct Chosen {
    ProgramFolder folder;
    TKolekcja kolekcja;
    TPrzepis* recipe = nullptr;
};

TPrzepis* FindByTitle(TKolekcja& kolekcja, const std::string& tytul) {
    for (TPrzepis& p : kolekcja.przepisy)
        if (p.tytul == tytul)
            return &p;
    return nullptr;
}

// Loads DIR and picks TITLE; false (message printed) when no recipe has that title.
bool Choose(const Args& args, Chosen& chosen) {
    LoadProgramFolder(chosen.folder.katalog(), chosen.kolekcja);
    chosen.recipe = FindByTitle(chosen.kolekcja, Utf8ToCp1250(args[1]));
    if (chosen.recipe == nullptr) {
        std::fprintf(stderr, "solvarin-db: brak przepisu o tytule \u201E%s\u201D\n",
                     args[1].c_str());
        return false;
    }
    // As the portions box does while the number is typed: no clamping to its limits.
    if (args.size() == 3)
        ApplyChosenPortions(*chosen.recipe, PortionsBoxValue(args[2]));
    return true;
}

void Print(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

using Produce = std::string (*)(const Chosen&);

int Run(const Args& args, Produce produce) {
    if (args.size() != 2 && args.size() != 3)
        return Usage();
    Chosen chosen{ProgramFolder(args[0]), {}, nullptr};
    if (!Choose(args, chosen))
        return 1;
    Print(produce(chosen));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

std::string PageText(const Chosen& c) {
    const std::string templ = ReadTextFile(c.folder.PageTemplate());
    return NormalizeLines(RenderRecipePage(templ, *c.recipe, c.kolekcja).text);
}

std::string ShoppingText(const Chosen& c) {
    const std::string templ = ReadTextFile(c.folder.ShoppingTemplate());
    const TIlosc factor = ScalingFactor(*c.recipe);
    return NormalizeLines(ShoppingListPage(templ, *c.recipe, factor, c.kolekcja));
}

std::string MailBytes(const Chosen& c) {
    const MailText mail = ComposeMail(*c.recipe, c.kolekcja);
    return mail.subject + "\r\n" + mail.body;
}

} // namespace

int Render(const Args& args) {
    return Run(args, PageText);
}
int Shopping(const Args& args) {
    return Run(args, ShoppingText);
}
int Mail(const Args& args) {
    return Run(args, MailBytes);
}

} // namespace solvarin::tool
