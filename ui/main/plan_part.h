#pragma once
// The plan tab with its merged shopping list, the favourites and "Co ugotuję?".

#include <QObject>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/book/device_merge.h"
#include "core/model/collection.h"
#include "core/model/program_folder.h"
#include "core/nutrition/nutrition_table.h"
#include "core/plan/list_change.h"
#include "core/plan/plan_days.h"
#include "core/plan/plan_file.h"
#include "core/plan/shopping_items.h"
#include "core/plan/shopping_ticks.h"
#include "ui/main/part_context.h"

class QAction;
class QToolButton;

namespace solvarin {

class PlanTab;
class CookDialog;

// Owns the plan tab, the "Co ugotuję?" and "Do planu" dialogs, the five commands of "&Przepis"
// and the strip's two buttons; keeps the cook's four lists as last read or written and the
// shopping list made last with its ticks.
class PlanPart : public QObject {
    Q_OBJECT
public:
    // The tab added to the form's page control, the buttons after `stripBefore` in the strip.
    PlanPart(const PartContext& context, QWidget* stripBefore);

    // Whether kitchen amounts are on, for the merged list.
    void SetKitchenAmounts(std::function<bool()> kitchenAmounts);
    // Where "Co ugotuję?" finds the nutrition table it judges the allergens by, and the
    // settings that keep the allergens left out.
    void SetAllergenRule(std::function<const NutritionTable*()> table, MainSettings& settings);
    // A recipe's address in the shared book by its title (Windows-1250), empty where it has
    // none; the calendar's events carry it.
    void SetBookAddress(std::function<std::string(const std::string& tytul)> address);

    // Where the plan, the favourites and the pantry are kept from the next LoadCooksFiles on:
    // this device's files in the book `where` gives, or the program's own while it gives none.
    void SetDeviceBook(std::function<std::optional<DeviceBook>()> where);

    // Reads the plan, the favourites, the pantry and the staples, and the last shopping list
    // with its ticks; each file that cannot be read is reported on its own (a damaged plan is
    // set aside and starts anew). In a book, every device's plan and lists are shown merged.
    void LoadCooksFiles();
    // A book chosen while the window runs: the lists read again from its files; nothing
    // before the first LoadCooksFiles.
    void FollowDeviceBook();
    // Reads again each of the four files another writer saved since and shows what changed;
    // whether the favourites did.
    bool ShowListsAsSaved();
    // Shows the plan's entries of the shown week by day and meal, those whose recipe the
    // collection lacks marked; entries without a day are placed on today first.
    void ShowPlan();
    // The plan and favourite commands follow the current recipe.
    void UpdatePlanCommands();
    // The plan, in the order the cook made it.
    const std::vector<PlanEntry>& Plan() const { return plan_; }
    // The cook's favourite titles.
    const std::vector<std::string>& Favourites() const { return favourites_; }
    // The left panel's width as the cook set it: the plan tab widens the panel while it is
    // shown, and that width is not the cook's.
    int CooksPanelWidth() const;
    // The positions of the favourite recipes, in collection order.
    std::vector<std::size_t> FavouriteRecipes() const;

    // "Dodaj do &planu" and the strip's "Do pl&anu": after the cook picked the day (today at
    // first) and the meal, the current recipe planned there; the tab shows its week and says
    // where it went.
    void DodajDoPlanu1Click();
    // "U&lubiony" and the strip's star.
    void Ulubiony1Click();
    // "&Co ugotuję?".
    void CoUgotuje1Click();
    // "L&ista zakupów z planu": the merged list of the days chosen in the tab, written into the
    // notebook and shown in the tab to be ticked off, what the cook has at home apart.
    void ListaZPlanu1Click();
    // "Eksportuj plan do kalendarza": the entries of the days chosen in the tab as an
    // iCalendar file where the cook says (starting in Documents).
    void EksportujPlan1Click();
    // An item of the shown shopping list ticked off or back: the ticks kept.
    void ShoppingTick(const QString& name);
    // A row of the plan tab opened: its recipe shown at the planned portions.
    void PlanEntryOpen(int row);
    // The plan tab's arrows: the week before or after the shown one.
    void PlanWeekMove(int weeks);
    // A plan entry's portions edited in place (`row` of the shown week): kept and written.
    void PlanPortionsChange(int row, int portions);
    // The plan tab's Usuń (or Delete): the current entry removed.
    void PlanUsunClick();
    // The plan tab's Wyczyść: after the question, every entry removed.
    void PlanWyczyscClick();

signals:
    // A plan entry asks for the recipe at this position to be shown at these portions.
    void recipeOpened(std::size_t position, int portions);
    // The favourites changed.
    void favouritesChanged();
    // "Co ugotuję?" ranked these recipes, with what each lacks.
    void recipesRanked(const std::vector<std::size_t>& positions, const QStringList& notes);
    // The merged list was written into the notebook as this file.
    void shoppingListWritten(const std::filesystem::path& entry);

private:
    ShoppingFiles ShoppingFilesNow() const;
    std::filesystem::path PlanFile() const;
    std::filesystem::path NamesFile(BookNameList list) const;
    std::size_t MinePlanned() const;
    std::vector<PlanEntry> MinePlan() const;
    void ReadOtherDevicesPlans();
    std::vector<std::string> OtherHolders(BookNameList list, const std::string& name) const;
    bool ReadBookLists();
    void ToggleFavouriteInBook(const std::string& tytul);
    std::optional<std::string> KeepPantryInBook(const std::vector<std::string>& ticked);
    void RefuseOtherDevices(std::size_t entry) const;
    void StorePlan();
    void LoadPlanFile();
    DayRange ChosenDays() const;
    void PanelTabChanged();
    void ShowShopping();

    Ui::mainform& ui_;
    QWidget& window_;
    TKolekcja& kolekcja_;
    const CurrentRecipe& current_;
    const ProgramFolder& katalog_;
    WindowMessages& messages_;
    std::function<bool()> kitchenAmounts_;
    std::function<const NutritionTable*()> nutrition_;
    MainSettings* settings_ = nullptr;
    std::function<std::string(const std::string&)> bookAddress_;
    std::function<std::optional<DeviceBook>()> deviceBook_;
    // The book the lists were read from; none: the program's own files.
    std::optional<DeviceBook> book_;
    std::vector<PlanEntry> plan_;
    // Parallel to plan_: the device that planned each entry, empty for this one's. This
    // device's entries come first, in its file's order.
    std::vector<std::string> planDevices_;
    // In a book: this device's own favourites and pantry, as its files hold them.
    std::vector<std::string> myFavourites_, myPantry_;
    // The week the tab shows, and the plan position of each of its rows.
    DayRange week_;
    std::vector<std::size_t> shown_;
    std::vector<std::string> favourites_;
    std::vector<std::string> pantry_;
    std::vector<std::string> staples_;
    // The shopping list made last (its notebook name, its lines) and what is ticked off.
    ShoppingItems shopping_;
    ShoppingTicks ticks_;
    // The files' versions these were read from or last written as: a save applies its one
    // change to what another writer (a second window, the tool) saved meanwhile.
    PlanVersion planSeen_;
    NamesVersion favouritesSeen_, pantrySeen_, staplesSeen_;
    // False when the plan file could neither be read nor set aside: writing it would lose
    // what it holds, so the plan is kept in memory only.
    bool planWritable_ = true;
    bool loaded_ = false; // LoadCooksFiles ran

    // The panel's width before the plan tab widened it; -1 when it is the cook's own.
    int cooksPanelWidth_ = -1;
    PlanTab* TabSheet3 = nullptr;
    CookDialog* cook_ = nullptr;
    QAction* DodajDoPlanu1 = nullptr;
    QAction* Ulubiony1 = nullptr;
    QAction* CoUgotuje1 = nullptr;
    QAction* ListaZPlanu1 = nullptr;
    QAction* EksportujPlan1 = nullptr;
    QToolButton* SpeedButton8 = nullptr; // "Do pl&anu"
    QToolButton* SpeedButton9 = nullptr; // the star
};

} // namespace solvarin
