// render, shopping, mail and steps: what the program shows of one recipe, on stdout.
#include <cstdio>
#include <string>

#include "commands.h"
#include "core/cooking/cooking_steps.h"
#include "core/cooking/durations.h"
#include "core/cooking/ingredient_mentions.h"
#include "core/cooking/step_pauses.h"
#include "core/database/database_loader.h"
#include "core/kitchen/have_scaling.h"
#include "core/model/program_folder.h"
#include "core/render/mail_text.h"
#include "core/render/page_rules.h"
#include "core/render/portions.h"
#include "core/render/recipe_page.h"
#include "core/render/shopping_list.h"
#include "core/text/text.h"
#include "core/text/text_file.h"
#include "folder_load.h"

namespace solvarin::tool {

namespace {

// The collection of DIR and the recipe TITLE picks in it, portions applied.
struct Chosen {
    ProgramFolder folder;
    TKolekcja& kolekcja; // KeptCollection()
    TPrzepis* recipe = nullptr;
    PageOptions options;
    bool whole = true; // every database file read whole
};

// The words after DIR and TITLE: [PORTIONS] and the flags, in any order.
struct Flags {
    Args positional; // DIR, TITLE [, PORTIONS]
    bool kitchen = false;
    bool haveGiven = false;
    std::string have; // "INGREDIENT=AMOUNT UNIT", UTF-8
};

// False on a flag it does not know or --have without its value.
bool ReadFlags(const Args& args, bool haveAllowed, Flags& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kitchen") {
            flags.kitchen = true;
        } else if (args[i] == "--have" && haveAllowed && i + 1 < args.size()) {
            flags.haveGiven = true;
            flags.have = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            return false;
        } else {
            flags.positional.push_back(args[i]);
        }
    }
    return true;
}

// The first line of that name with a quantity, or the first of that name; npos without one.
std::size_t LineNamed(const TPrzepis& recipe, const std::string& nazwa) {
    std::size_t found = std::string::npos;
    for (std::size_t i = 0; i < recipe.skladniki.size(); ++i) {
        if (recipe.skladniki[i].nazwa != nazwa)
            continue;
        if (!recipe.skladniki[i].ilosc.IsZero())
            return i;
        if (found == std::string::npos)
            found = i;
    }
    return found;
}

// Scales by "INGREDIENT=AMOUNT UNIT" as the window's scale-by-ingredient does; false (message
// printed) when it cannot.
bool ApplyHave(const std::string& have, Chosen& chosen) {
    const std::size_t eq = have.find('=');
    if (eq == std::string::npos) {
        std::fputs(
            "solvarin-db: --have oczekuje \u201ESK\u0141ADNIK=ILO\u015A\u0106 JEDNOSTKA\u201D\n",
            stderr);
        return false;
    }
    TPrzepis& recipe = *chosen.recipe;
    const std::size_t line = LineNamed(recipe, Utf8ToCp1250(have.substr(0, eq)));
    if (line == std::string::npos) {
        std::fprintf(stderr, "solvarin-db: przepis nie ma sk\u0142adnika \u201E%s\u201D\n",
                     have.substr(0, eq).c_str());
        return false;
    }
    try {
        const HaveAmount amount = ParseHaveAmount(Utf8ToCp1250(have.substr(eq + 1)),
                                                  recipe.skladniki[line], chosen.kolekcja);
        ScaleByHave(recipe, line, amount);
        chosen.options.scaledByNote = ScaledByNote(recipe.skladniki[line], amount, chosen.kolekcja);
    } catch (const Error& e) {
        std::fprintf(stderr, "solvarin-db: %s\n", e.what());
        return false;
    }
    return true;
}

TPrzepis* FindByTitle(TKolekcja& kolekcja, const std::string& tytul) {
    for (TPrzepis& p : kolekcja.przepisy)
        if (p.tytul == tytul)
            return &p;
    return nullptr;
}

// Loads DIR and picks TITLE; false (message printed) when no recipe has that title.
bool Choose(const Args& args, Chosen& chosen) {
    LoadFolder(chosen.folder.katalog(), chosen.kolekcja, chosen.whole);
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

int Run(const Args& words, Produce produce, bool haveAllowed) {
    Flags flags;
    if (!ReadFlags(words, haveAllowed, flags))
        return Usage();
    const Args& args = flags.positional;
    if (args.size() != 2 && args.size() != 3)
        return Usage();
    Chosen chosen{ProgramFolder(args[0]), KeptCollection(), nullptr, {}, true};
    if (!Choose(args, chosen))
        return 1;
    if (flags.kitchen)
        chosen.options.measures = Measures::Kitchen;
    if (flags.haveGiven && !ApplyHave(flags.have, chosen))
        return 1;
    Print(produce(chosen));
    return std::fflush(stdout) == 0 && chosen.whole ? 0 : 1;
}

std::string PageText(const Chosen& c) {
    const std::string templ = ReadTextFile(c.folder.PageTemplate());
    return NormalizeLines(RenderFromFolder(c.folder, templ, *c.recipe, c.kolekcja, c.options).text);
}

std::string ShoppingText(const Chosen& c) {
    const std::string templ = ReadTextFile(c.folder.ShoppingTemplate());
    const TIlosc factor = ScalingFactor(*c.recipe);
    return NormalizeLines(
        ShoppingListPage(templ, *c.recipe, factor, c.kolekcja, c.options.measures));
}

std::string MailBytes(const Chosen& c) {
    const MailText mail = ComposeMail(*c.recipe, c.kolekcja, c.options.measures);
    return mail.subject + "\r\n" + mail.body;
}

// Cooking mode's steps in UTF-8 with LF: "step<TAB>text", then one "timer<TAB>SECONDS<TAB>words"
// (or "wait" for a day-scale duration, "note" for an optional one) per pause of the step.
std::string StepsText(const Chosen& c) {
    std::string out;
    for (const std::string& step : RecipeSteps(*c.recipe)) {
        out += "step\t" +
               Cp1250ToUtf8(StepWithAmounts(step, *c.recipe, c.kolekcja, c.options.measures)) +
               "\n";
        for (const StepPause& p : StepPauses(step)) {
            const FoundDuration& d = p.duration;
            const char* kind = p.optional ? "note" : d.wait ? "wait" : "timer";
            out += std::string(kind) + "\t" + std::to_string(d.seconds) + "\t" +
                   Cp1250ToUtf8(step.substr(d.begin, d.length)) + "\n";
        }
    }
    return out;
}

} // namespace

int Render(const Args& args) {
    return Run(args, PageText, true);
}
int Shopping(const Args& args) {
    return Run(args, ShoppingText, false);
}
int Mail(const Args& args) {
    return Run(args, MailBytes, false);
}
int Steps(const Args& args) {
    return Run(args, StepsText, false);
}

} // namespace solvarin::tool
