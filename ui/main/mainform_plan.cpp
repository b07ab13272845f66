// The plan tab, the merged shopping list, the favourites and "Co ugotuję?".

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/category_list_model.h"
#include "ui/main/mainform.h"
#include "ui/main/mainform_plan.h"
#include "ui/main/recipe_list_model.h"
#include "ui/plan/cook_dialog.h"
#include "ui/plan/plan_tab.h"
#include "ui_mainform.h"

#include "core/notebook/notebook.h"
#include "core/plan/cook_ranking.h"
#include "core/plan/plan_page.h"
#include "core/plan/plan_rules.h"
#include "core/search/search.h"
#include "core/text/errors.h"
#include "core/text/polish_order.h"

using namespace solvarin;

namespace {

// The outlined star marks a recipe that is not a favourite, the filled one a favourite. Both texts
// keep the same Alt key.
const QString kStarOff = QStringLiteral("\u2606 &Ulubiony");
const QString kStarOn = QStringLiteral("\u2605 &Ulubiony");

// The parent owns the action. The caller still has to add it to a menu and connect it.
QAction* MenuAction(QObject* parent, const QString& text, const char* name) {
    auto* a = new QAction(text, parent);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QToolButton* StripButton(QWidget* parent, const QString& text, const char* name,
                         const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// Creates the plan's state and its widgets. It has to run before anything else here, since the
// other functions use plan_ without checking it, and LoadCooksFiles fills in the lists later. A
// menu action and its button on the strip share one handler, so both ways behave alike.
void Tmainform::CreatePlanPart() {
    plan_ = std::make_unique<PlanPart>();
    PlanPart& p = *plan_;

    p.TabSheet3 = new PlanTab(ui_->PageControl1);
    p.TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    ui_->PageControl1->addTab(p.TabSheet3, QStringLiteral("P&lan"));
    p.TabSheet3->SetRows({});

    p.DodajDoPlanu1 = MenuAction(this, QStringLiteral("Dodaj do &planu"), "DodajDoPlanu1");
    p.DodajDoPlanu1->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    p.Ulubiony1 = MenuAction(this, QStringLiteral("U&lubiony"), "Ulubiony1");
    p.Ulubiony1->setCheckable(true);
    p.ListaZPlanu1 =
        MenuAction(this, QStringLiteral("L&ista zakup\u00F3w z planu"), "ListaZPlanu1");
    p.CoUgotuje1 = MenuAction(this, QStringLiteral("&Co ugotuj\u0119?"), "CoUgotuje1");
    ui_->Przepis1->addSeparator();
    for (QAction* a : {p.DodajDoPlanu1, p.Ulubiony1, p.ListaZPlanu1, p.CoUgotuje1})
        ui_->Przepis1->addAction(a);

    p.SpeedButton8 = StripButton(ui_->Panel2, QStringLiteral("Do pl&anu"), "SpeedButton8",
                                 QStringLiteral("Dodaje przepis do planu posi\u0142k\u00F3w "
                                                "przy wybranej liczbie porcji"));
    p.SpeedButton9 = StripButton(ui_->Panel2, kStarOff, "SpeedButton9",
                                 QStringLiteral("Ulubiony przepis: zebrane pod [Ulubione]"));
    p.SpeedButton9->setCheckable(true);
    // After the portions and the kitchen switch, before the gap before the comment button.
    const int gap = ui_->Panel2Layout->indexOf(ui_->Panel2Gap);
    // Both go in at the same index, so the one inserted last ends up first. With the gap at 4, the
    // star takes 4, then "Do planu" takes 4 and pushes the star to 5 and the gap to 6.
    ui_->Panel2Layout->insertWidget(gap, p.SpeedButton9);
    ui_->Panel2Layout->insertWidget(gap, p.SpeedButton8);
    // Tab goes through the strip in the order it is laid out.
    QWidget* before = CheckBox1 ? static_cast<QWidget*>(CheckBox1) : ui_->SpinEdit1;
    // Each call places its second widget right after its first, so the chain must be built from
    // the front. Without CheckBox1 it starts at the portions box.
    setTabOrder(before, p.SpeedButton8);
    setTabOrder(p.SpeedButton8, p.SpeedButton9);
    setTabOrder(p.SpeedButton9, ui_->SpeedButton7);

    connect(p.DodajDoPlanu1, &QAction::triggered, this, &Tmainform::DodajDoPlanu1Click);
    connect(p.SpeedButton8, &QToolButton::clicked, this, &Tmainform::DodajDoPlanu1Click);
    // The handlers listen to triggered and clicked, not toggled: UpdatePlanCommands sets the check
    // marks itself, and toggled would then call the handler again.
    connect(p.Ulubiony1, &QAction::triggered, this, &Tmainform::Ulubiony1Click);
    connect(p.SpeedButton9, &QToolButton::clicked, this, &Tmainform::Ulubiony1Click);
    connect(p.ListaZPlanu1, &QAction::triggered, this, &Tmainform::ListaZPlanu1Click);
    connect(p.CoUgotuje1, &QAction::triggered, this, &Tmainform::CoUgotuje1Click);
    connect(p.TabSheet3, &PlanTab::portionsEdited, this, &Tmainform::PlanPortionsChange);
    connect(p.TabSheet3, &PlanTab::removeClicked, this, &Tmainform::PlanUsunClick);
    connect(p.TabSheet3, &PlanTab::clearClicked, this, &Tmainform::PlanWyczyscClick);
    connect(p.TabSheet3, &PlanTab::shoppingListClicked, this, &Tmainform::ListaZPlanu1Click);
    UpdatePlanCommands();
}

const std::vector<PlanEntry>& Tmainform::Plan() const {
    return plan_->plan;
}

const std::vector<std::string>& Tmainform::Favourites() const {
    return plan_->favourites;
}

// Reads the four lists and remembers the version of each file for later saves. The plan gets more
// care than the others: a damaged plan file is moved aside where possible, and where it cannot be,
// saving is switched off.
void Tmainform::LoadCooksFiles() {
    PlanPart& p = *plan_;
    // Each file on its own: one that cannot be read is reported and the others still count.
    Guarded([&] {
        try {
            p.plan = LoadPlan(katalog_.PlanFile(), p.planSeen);
        } catch (const PlanFileError& e) {
            // The damaged file gave no usable plan, so the plan starts empty; whether it may be
            // saved depends on moving that file out of the way.
            p.plan.clear();
            QString text = QString::fromUtf8(e.what());
            try {
                const auto aside = SetAsideDamagedFile(katalog_.PlanFile());
                text += QStringLiteral(" Zachowano go jako %1; plan zaczyna si\u0119 od nowa.")
                            .arg(PathText(aside));
            } catch (const Error&) {
                p.planWritable = false;
                text += QStringLiteral(" Plan nie b\u0119dzie zapisywany, \u017Ceby go nie "
                                       "nadpisa\u0107.");
            }
            ShowError(text);
        } catch (const FileError&) {
            // Here the file could not be read at all, so its contents may be sound. It is left in
            // place, saving is switched off, and the error goes on to be reported.
            p.planWritable = false;
            throw;
        }
    });
    Guarded([&] { p.favourites = LoadNameList(katalog_.FavouritesFile(), p.favouritesSeen); });
    Guarded([&] { p.pantry = LoadNameList(katalog_.PantryFile(), p.pantrySeen); });
    // The defaults are set first and replaced only by a list that was read successfully, so a
    // missing or unreadable staples file leaves them in force.
    p.staples = DefaultStaples();
    Guarded([&] {
        std::error_code ec;
        if (std::filesystem::exists(katalog_.StaplesFile(), ec))
            p.staples = LoadNameList(katalog_.StaplesFile(), p.staplesSeen);
    });
    // Runs even after failed reads, so the tab and the star match whatever was loaded.
    ShowPlan();
    UpdatePlanCommands();
}

// Makes one row for each plan entry, in the same order, so a row number in the tab is also an
// index into the plan. Recipes no longer in the collection keep their row and are only marked as
// gone.
void Tmainform::ShowPlan() {
    const std::vector<bool> gone = GoneEntries(plan_->plan, kolekcja_);
    std::vector<PlanTab::Row> rows;
    for (std::size_t i = 0; i < plan_->plan.size(); ++i)
        rows.push_back({FromCp1250(plan_->plan[i].tytul), plan_->plan[i].porcje, gone[i]});
    plan_->TabSheet3->SetRows(rows);
}

// Callers change the plan in memory first and then call this. The tab is redrawn before saving, so
// the change shows even when the save fails or is not allowed.
void Tmainform::StorePlan() {
    ShowPlan();
    if (!plan_->planWritable)
        throw Error("Planu nie zapisano: jego plik by\u0142 uszkodzony i zosta\u0142 bez zmian.");
    // SavePlanChange may bring another writer's entries into the plan. Comparing with this copy
    // tells whether the tab has to be drawn a second time.
    const std::vector<PlanEntry> mine = plan_->plan;
    SavePlanChange(katalog_.PlanFile(), plan_->planSeen, plan_->plan);
    if (plan_->plan != mine)
        ShowPlan(); // with what another writer saved meanwhile
}

// Has to be called after a change of the shown recipe or of the favourites. Favourites are matched
// by title, and the title is read only when a recipe is shown.
void Tmainform::UpdatePlanCommands() {
    PlanPart& p = *plan_;
    const bool recipe = aktualny_ != nullptr;
    const bool favourite = recipe && HasName(p.favourites, aktualny_->tytul);
    for (QAction* a : {p.DodajDoPlanu1, p.Ulubiony1})
        a->setEnabled(recipe);
    p.SpeedButton8->setEnabled(recipe);
    p.SpeedButton9->setEnabled(recipe);
    // A click flips only the control that was clicked, so both are set here to the stored state.
    // This also puts back a control whose change could not be saved.
    p.Ulubiony1->setChecked(favourite);
    p.SpeedButton9->setChecked(favourite);
    p.SpeedButton9->setText(favourite ? kStarOn : kStarOff);
}

void Tmainform::DodajDoPlanu1Click() {
    Guarded([this] {
        if (!aktualny_)
            return;
        // Checked before the entry is added, so a refused recipe leaves the plan as it was.
        if (!IsStorableTitle(aktualny_->tytul))
            throw Error("Tego przepisu nie mo\u017Cna doda\u0107 do planu: jego tytu\u0142 "
                        "zawiera koniec wiersza.");
        // There is no check for duplicates: adding a recipe twice gives two entries, each with its
        // own portions.
        plan_->plan.push_back({aktualny_->tytul, PlanPortionsFor(*aktualny_)});
        StorePlan();
        plan_->TabSheet3->SetCurrentRow(int(plan_->plan.size()) - 1);
    });
}

void Tmainform::PlanPortionsChange(int row, int portions) {
    Guarded([&] {
        if (row < 0 || row >= int(plan_->plan.size()))
            return;
        // A number outside the limits becomes the nearest limit, and the redraw in StorePlan shows
        // the corrected value in the tab.
        plan_->plan[row].porcje = std::clamp(portions, kPlanPortionsMin, kPlanPortionsMax);
        StorePlan();
    });
}

void Tmainform::PlanUsunClick() {
    Guarded([this] {
        const int row = plan_->TabSheet3->CurrentRow();
        // Covers a tab with no row chosen as well as a row past the end, either of which would
        // make the erase below undefined.
        if (row < 0 || row >= int(plan_->plan.size()))
            return;
        plan_->plan.erase(plan_->plan.begin() + row);
        StorePlan();
    });
}

void Tmainform::PlanWyczyscClick() {
    Guarded([this] {
        // An empty plan needs neither the question nor a write to the file.
        if (plan_->plan.empty())
            return;
        if (ShowMessage(QStringLiteral("Usun\u0105\u0107 wszystkie przepisy z planu?"),
                        QStringLiteral("Pytanie:"), QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        plan_->plan.clear();
        StorePlan();
    });
}

// Merges the recipes of the plan into one shopping list, stores it in the notebook and shows it.
// Entries whose recipes are gone do not stop it as long as at least one recipe is found.
void Tmainform::ListaZPlanu1Click() {
    Guarded([this] {
        const ResolvedPlan resolved = ResolvePlan(plan_->plan, kolekcja_);
        if (resolved.recipes.empty()) {
            // Nothing was found for one of two reasons, an empty plan or a plan whose recipes have
            // all gone, and the cook is told which.
            ShowMessage(plan_->plan.empty()
                            ? QStringLiteral("Plan jest pusty: dodaj do niego przepisy "
                                             "(\u201EDo planu\u201D).")
                            : QStringLiteral("\u017Badnego przepisu z planu nie ma ju\u017C "
                                             "w zbiorze."),
                        QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
            return;
        }
        // The name comes back from the store and is used below to open exactly the entry that was
        // written.
        const std::string name =
            StoreMergedList(katalog_, resolved, kolekcja_, LocalToday(), KitchenAmounts());
        PageControl1Change();
        ShowPage(NotebookEntryPath(katalog_, name));
    });
}

void Tmainform::Ulubiony1Click() {
    Guarded([this] {
        if (!aktualny_)
            return;
        PlanPart& p = *plan_;
        // Kept so that a failed save can undo the toggle in memory; otherwise the star would show
        // a favourite that the file does not have.
        const std::vector<std::string> before = p.favourites;
        ToggleName(p.favourites, aktualny_->tytul);
        try {
            SaveNamesChange(katalog_.FavouritesFile(), p.favouritesSeen, p.favourites);
        } catch (...) {
            p.favourites = before; // what is shown stays what is stored
            UpdatePlanCommands();
            throw;
        }
        UpdatePlanCommands();
        // The visible recipe list depends on the favourites only while their category is selected,
        // so only then is it filled again.
        const QModelIndexList rows = ui_->ListView1->selectionModel()->selectedRows();
        if (!rows.isEmpty() && categories_->Entry(rows.first().row()).picture == kFavouritesPicture)
            FillRecipeList(kFavouritesPicture);
    });
}

// Looked up by title at each call, so the positions fit the collection as it is now and should not
// be kept across a change to it.
std::vector<std::size_t> Tmainform::FavouriteRecipes() const {
    return RecipesNamed(kolekcja_, plan_->favourites);
}

// Asks what is in the pantry, remembers the answer, and lists the recipes by what they lack. Names
// are CP1250 in the lists and QString in the dialog, so they are converted on the way in and on
// the way back.
void Tmainform::CoUgotuje1Click() {
    Guarded([this] {
        PlanPart& p = *plan_;
        // Created at the first use and kept as a child of the window; later calls only fill it
        // again.
        if (!p.cook)
            p.cook = new Tcookfrm(this);
        // Sorted before the conversion, because PolishLess compares the stored strings and not
        // QString.
        std::vector<std::string> names = BuildSearchLists(kolekcja_, {}).ingredients;
        std::stable_sort(names.begin(), names.end(), PolishLess);
        QStringList shown;
        for (const std::string& n : names)
            shown.push_back(FromCp1250(n));
        QSet<QString> ticked;
        for (const std::string& n : p.pantry)
            ticked.insert(FromCp1250(n));
        p.cook->SetIngredients(shown, ticked);
        p.cook->SetStaples(FromCp1250(NamesText(p.staples)));
        if (p.cook->exec() != QDialog::Accepted)
            return;
        // The ticks replace the old pantry completely, so an ingredient that was unticked is
        // dropped. Cancelling returns before this and changes neither list.
        p.pantry.clear();
        for (const QString& n : p.cook->Ticked())
            p.pantry.push_back(ToCp1250(n));
        p.staples = NamesFromText(ToCp1250(p.cook->Staples()));
        // The ticks and the staples are kept for the next time; a failure to keep them is
        // said after the recipes are listed, since the ranking does not depend on it.
        std::optional<std::string> keepError;
        try {
            SaveNamesChange(katalog_.PantryFile(), p.pantrySeen, p.pantry);
            SaveNamesChange(katalog_.StaplesFile(), p.staplesSeen, p.staples);
        } catch (const Error& e) {
            keepError = e.what();
        }
        const std::vector<CookRank> ranks = RankByMissing(kolekcja_, p.pantry, p.staples);
        // Without a match the recipe list and the marks of the previous search stay as they were.
        if (ranks.empty()) {
            ShowMessage(QStringLiteral("\u017Baden przepis nie u\u017Cywa zaznaczonych "
                                       "sk\u0142adnik\u00F3w."),
                        QStringLiteral("Informacja:"), QMessageBox::Information, QMessageBox::Ok);
        } else {
            // Marks from an earlier search are cleared across the whole collection first, so that
            // only the ranked recipes end up marked as found.
            for (TPrzepis& r : kolekcja_.przepisy)
                r.znaleziony = false;
            std::vector<std::size_t> positions;
            QStringList notes;
            // positions and notes grow together, so each note belongs to the recipe at the same
            // index. Ranks for recipes 7 and 3 give positions {7, 3}, with the text of what recipe
            // 7 lacks first in notes.
            for (const CookRank& rank : ranks) {
                kolekcja_.przepisy[rank.recipe].znaleziony = true;
                positions.push_back(rank.recipe);
                notes.push_back(FromCp1250(MissingText(rank)));
            }
            recipes_->ResetRanked(kolekcja_, positions, notes);
        }
        if (keepError)
            throw Error(*keepError);
    });
}
