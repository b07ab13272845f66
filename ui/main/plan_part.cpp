/*
 * Keeps the meal plan, favourites, pantry, staples and shopping list in memory, in step with their
 * files, and shows them in the plan tab, the menu and the button strip. With a device book, plan_
 * holds this device's entries first and the other devices' after them, and just the first group is
 * written back; planDevices_ runs parallel to it and names the owner. LoadCooksFiles fills
 * everything once, and ShowListsAsSaved later picks up what other writers saved. Plan changes edit
 * memory and go through StorePlan, which redraws the tab and saves. ShowPlan rebuilds shown_, the
 * map from tab rows to plan_ indexes that the row handlers rely on.
 */
#include "ui/main/plan_part.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/main/current_recipe.h"
#include "ui/main/desktop.h"
#include "ui/main/file_places.h"
#include "ui/main/main_settings.h"
#include "ui/main/window_messages.h"
#include "ui/plan/cook_dialog.h"
#include "ui/plan/plan_day_dialog.h"
#include "ui/plan/plan_tab.h"
#include "ui_mainform.h"

#include "core/book/plan_calendar.h"
#include "core/model/date_time.h"
#include "core/notebook/notebook.h"
#include "core/nutrition/food_restrictions.h"
#include "core/plan/cook_ranking.h"
#include "core/plan/plan_page.h"
#include "core/plan/plan_rules.h"
#include "core/search/search.h"
#include "core/text/damaged_copy.h"
#include "core/text/errors.h"
#include "core/text/polish_order.h"
#include "core/text/text_file.h"

namespace solvarin {

namespace {

const QString kStarOff = QStringLiteral("\u2606 &Ulubiony");
const QString kStarOn = QStringLiteral("\u2605 &Ulubiony");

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

// Reads the list again when another writer saved it since `seen`; whether it did. Something
// left unreadable keeps what is shown: the next save says why it cannot be written.
template <class Entry, class Load>
bool ReadAgain(const std::filesystem::path& file, ListVersion<Entry>& seen,
               std::vector<Entry>& list, Load load) {
    // An equal stamp means nothing was written since `seen`, so the file is not opened. A file
    // that has disappeared can count as changed too, which is why the staples' callers check that
    // it exists.
    if (StampOf(file) == seen.seen)
        return false;
    try {
        // The assignment happens after load has returned, so a load that throws leaves the list as
        // it was.
        list = load(file, seen);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// {"laptop", "tablet"} gives "laptop, tablet"; no devices give an empty text.
std::string Named(const std::vector<std::string>& devices) {
    std::string named;
    for (const std::string& d : devices)
        named += (named.empty() ? "" : ", ") + d;
    return named;
}

// "Ten wpis dodano na innym urządzeniu (…); zmienić go można tam.": where it may change.
std::string OtherDeviceText(const std::string& what, const std::vector<std::string>& devices) {
    // "Ten wpis dodano" with {"laptop"} gives "Ten wpis dodano na innym urządzeniu (laptop);
    // zmienić go można tam."
    return what + " na innym urz\u0105dzeniu (" + Named(devices) +
           "); zmieni\u0107 go mo\u017Cna tam.";
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Worked out at each call, so a window left open past midnight moves on to the new day.
int Today() {
    return DayOf(LocalToday());
}

// Indexed by a day's distance from the first day of its week, so the order must match the day
// WeekOf starts on. kWeekdayNames keeps the same order.
const char* const kWeekdays[] = {"pon.", "wt.", "\u015Br.", "czw.", "pt.", "sob.", "niedz."};

const char* const kWeekdayNames[] = {"poniedzia\u0142ek", "wtorek", "\u015Broda", "czwartek",
                                     "pi\u0105tek",       "sobota", "niedziela"};

// The plan's days and the calendar's dates count from the same day.
const QDate kDayZero(1899, 12, 30);

// Day 0 is 30 December 1899, so day 2 gives 1 January 1900. DayOfDate is the inverse, and the two
// must share kDayZero.
QDate DateOfDay(int day) {
    return kDayZero.addDays(day);
}

// Dates before day zero give negative numbers, and an invalid date gives 0, as QDate::daysTo does.
int DayOfDate(QDate date) {
    return int(kDayZero.daysTo(date));
}

// "wtorek 5.01": the weekday in full and the date as a cook writes it.
QString DayName(int day) {
    // WeekOf(day) contains the day, so the index runs from 0 to 6; a day two after the week's
    // first gives 2, "środa".
    const int weekday = day - WeekOf(day).first;
    return QString::fromUtf8(kWeekdayNames[weekday]) + QLatin1Char(' ') +
           DateOfDay(day).toString(QStringLiteral("d.MM"));
}

// "wtorek 5.01, obiad": where an entry went.
QString PlaceName(const PlanEntry& entry) {
    QString text = DayName(entry.dzien);
    if (entry.posilek != Meal::None)
        text += QStringLiteral(", ") + FromCp1250(std::string(MealWord(entry.posilek)));
    return text;
}

// The days "Do planu" offers: this week and the next, and the week the tab shows when it is
// another one, in order.
std::vector<int> OfferedDays(int today, DayRange shown) {
    // With this week at days 100 to 106, the first loop offers 100 to 113.
    std::vector<int> days;
    const DayRange week = WeekOf(today);
    for (int d = week.first; d <= week.last + 7; ++d)
        days.push_back(d);
    // Weeks start seven days apart, so a shown week starting at 100 or 107 is already offered in
    // full, while one starting at 93 or 114 adds its own seven days. Without this test the shown
    // days could appear twice.
    if (shown.first < week.first || shown.first > week.first + 7)
        for (int d = shown.first; d <= shown.last; ++d)
            days.push_back(d);
    // An earlier shown week was appended after the later days, so the list has to be put back in
    // order.
    std::sort(days.begin(), days.end());
    return days;
}

// "05-01" of a day: the tab is narrow and its week caption says the year.
QString DayAndMonth(int day) {
    return QString::fromStdString(FormatDate(day).substr(0, 5));
}

// "wt. 05-01 obiad": the weekday, the date and the meal where one was given.
QString DayCaption(const PlanEntry& entry) {
    // The same index as in DayName, here into the short names.
    const int weekday = entry.dzien - WeekOf(entry.dzien).first;
    QString text =
        QString::fromUtf8(kWeekdays[weekday]) + QLatin1Char(' ') + DayAndMonth(entry.dzien);
    if (entry.posilek != Meal::None)
        text += QLatin1Char(' ') + FromCp1250(std::string(MealWord(entry.posilek)));
    return text;
}

} // namespace

PlanPart::PlanPart(const PartContext& context, QWidget* stripBefore)
    : ui_(context.ui), window_(context.window), kolekcja_(context.kolekcja),
      current_(context.current), katalog_(context.katalog), messages_(context.messages),
      week_(WeekOf(Today())) {
    TabSheet3 = new PlanTab(ui_.PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    ui_.PageControl1->addTab(TabSheet3, QStringLiteral("P&lan"));
    // The tab starts as an empty plan; LoadCooksFiles fills it later.
    TabSheet3->SetRows({});

    DodajDoPlanu1 = MenuAction(&window_, QStringLiteral("Dodaj do &planu"), "DodajDoPlanu1");
    DodajDoPlanu1->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    Ulubiony1 = MenuAction(&window_, QStringLiteral("U&lubiony"), "Ulubiony1");
    Ulubiony1->setCheckable(true);
    ListaZPlanu1 =
        MenuAction(&window_, QStringLiteral("L&ista zakup\u00F3w z planu"), "ListaZPlanu1");
    CoUgotuje1 = MenuAction(&window_, QStringLiteral("&Co ugotuj\u0119?"), "CoUgotuje1");
    EksportujPlan1 = MenuAction(&window_, QStringLiteral("Eksportuj plan do k&alendarza\u2026"),
                                "EksportujPlan1");
    ui_.Przepis1->addSeparator();
    for (QAction* a : {DodajDoPlanu1, Ulubiony1, ListaZPlanu1, EksportujPlan1, CoUgotuje1})
        ui_.Przepis1->addAction(a);

    SpeedButton8 = StripButton(ui_.Panel2, QStringLiteral("Do pl&anu"), "SpeedButton8",
                               QStringLiteral("Dodaje przepis do planu posi\u0142k\u00F3w "
                                              "przy wybranej liczbie porcji"));
    SpeedButton9 = StripButton(ui_.Panel2, kStarOff, "SpeedButton9",
                               QStringLiteral("Ulubiony przepis: zebrane pod [Ulubione]"));
    SpeedButton9->setCheckable(true);
    // After the portions and the kitchen switch, before the gap before the comment button.
    const int gap = ui_.Panel2Layout->indexOf(ui_.Panel2Gap);
    // Both buttons go in at the same index, so the one inserted last stands first: "Do planu",
    // then the star, then the gap.
    ui_.Panel2Layout->insertWidget(gap, SpeedButton9);
    ui_.Panel2Layout->insertWidget(gap, SpeedButton8);
    // Tab goes through the strip in the order it is laid out.
    QWidget::setTabOrder(stripBefore ? stripBefore : ui_.SpinEdit1, SpeedButton8);
    // Each call links on from the one before it, so the order of the three calls matters: the
    // widget before the strip, SpeedButton8, SpeedButton9, SpeedButton7.
    QWidget::setTabOrder(SpeedButton8, SpeedButton9);
    QWidget::setTabOrder(SpeedButton9, ui_.SpeedButton7);

    connect(DodajDoPlanu1, &QAction::triggered, this, &PlanPart::DodajDoPlanu1Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &PlanPart::DodajDoPlanu1Click);
    // Both star controls are checkable and flip their own check mark before the handler runs.
    // UpdatePlanCommands then sets both from favourites_, which also keeps the menu and the strip
    // alike.
    connect(Ulubiony1, &QAction::triggered, this, &PlanPart::Ulubiony1Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &PlanPart::Ulubiony1Click);
    connect(ListaZPlanu1, &QAction::triggered, this, &PlanPart::ListaZPlanu1Click);
    connect(CoUgotuje1, &QAction::triggered, this, &PlanPart::CoUgotuje1Click);
    connect(TabSheet3, &PlanTab::portionsEdited, this, &PlanPart::PlanPortionsChange);
    connect(TabSheet3, &PlanTab::entryOpened, this, &PlanPart::PlanEntryOpen);
    connect(TabSheet3, &PlanTab::weekMoved, this, &PlanPart::PlanWeekMove);
    connect(TabSheet3, &PlanTab::removeClicked, this, &PlanPart::PlanUsunClick);
    connect(TabSheet3, &PlanTab::clearClicked, this, &PlanPart::PlanWyczyscClick);
    connect(TabSheet3, &PlanTab::shoppingListClicked, this, &PlanPart::ListaZPlanu1Click);
    connect(TabSheet3, &PlanTab::shoppingTicked, this, &PlanPart::ShoppingTick);
    connect(EksportujPlan1, &QAction::triggered, this, &PlanPart::EksportujPlan1Click);
    // The tab counts in dates and the plan in day numbers, so week_ is converted wherever it is
    // handed over.
    TabSheet3->SetDays(DateOfDay(week_.first), DateOfDay(week_.last));
    connect(ui_.PageControl1, &QTabWidget::currentChanged, this, &PlanPart::PanelTabChanged);
    // A width the cook drags to is theirs, also while the plan is shown.
    connect(ui_.Splitter1, &QSplitter::splitterMoved, this, [this] { cooksPanelWidth_ = -1; });
    // No list has been read yet, so the star starts off whichever recipe is shown.
    UpdatePlanCommands();
}

// Widens the side panel while the plan tab is shown and puts it back afterwards. cooksPanelWidth_
// holds the width to return to, and -1 means the plan has not widened anything. With 1000 pixels
// in all, a strip needing 400 and a tab wanting 450, the page is due 500, so a panel of 300 grows
// to 450 and 300 is kept.
void PlanPart::PanelTabChanged() {
    QSplitter& splitter = *ui_.Splitter1;
    const QList<int> sizes = splitter.sizes();
    // The arithmetic below assumes exactly two panes, the panel and the page.
    if (sizes.size() != 2)
        return;
    const int total = sizes[0] + sizes[1];
    if (ui_.PageControl1->currentWidget() == TabSheet3) {
        // The plan's titles want more than the designed panel; the page keeps at least half, and
        // never less than the strip above it needs to show its captions whole.
        const int pageNeeds = std::max(total / 2, ui_.Panel2->sizeHint().width());
        const int wanted = std::min(TabSheet3->WantedWidth(), total - pageNeeds);
        // A panel already wide enough stays, and no width is kept, so leaving the tab changes
        // nothing. A window too narrow for the page makes `wanted` negative and ends here as well.
        if (sizes[0] >= wanted)
            return;
        cooksPanelWidth_ = sizes[0];
        splitter.setSizes({wanted, total - wanted});
    } else if (cooksPanelWidth_ >= 0) {
        // The page gets what is left of the present total, so a window resized meanwhile is still
        // filled.
        splitter.setSizes({cooksPanelWidth_, total - cooksPanelWidth_});
        cooksPanelWidth_ = -1;
    }
}

// While the plan has the panel widened, this gives the width from before, so the borrowed width is
// not taken for the cook's own.
int PlanPart::CooksPanelWidth() const {
    return cooksPanelWidth_ >= 0 ? cooksPanelWidth_ : ui_.Panel4->width();
}

// The function is called when a shopping list is made, so it answers for that moment; without one,
// kitchen amounts are off.
void PlanPart::SetKitchenAmounts(std::function<bool()> kitchenAmounts) {
    kitchenAmounts_ = std::move(kitchenAmounts);
}

// Called for each exported meal; without it the events carry an empty address.
void PlanPart::SetBookAddress(std::function<std::string(const std::string& tytul)> address) {
    bookAddress_ = std::move(address);
}

// The settings are kept by pointer and must outlive this part. They also supply the export folder,
// and without them neither that folder nor the avoided allergens are remembered. The table
// function may be missing; the ranking then gets a null table.
void PlanPart::SetAllergenRule(std::function<const NutritionTable*()> table,
                               MainSettings& settings) {
    nutrition_ = std::move(table);
    settings_ = &settings;
}

// Setting this loads nothing by itself: the function is asked inside LoadCooksFiles, which
// FollowDeviceBook repeats once the first load is done.
void PlanPart::SetDeviceBook(std::function<std::optional<DeviceBook>()> where) {
    deviceBook_ = std::move(where);
}

// This, ShoppingFilesNow and NamesFile all branch on book_, so switching book_ moves the plan, the
// names and the shopping files together. The staples stay in the program folder either way.
std::filesystem::path PlanPart::PlanFile() const {
    return book_ ? book_->book.DevicePlan(book_->device) : katalog_.PlanFile();
}

ShoppingFiles PlanPart::ShoppingFilesNow() const {
    return book_ ? book_->book.DeviceShopping(book_->device) : ShoppingFilesOf(katalog_);
}

std::filesystem::path PlanPart::NamesFile(BookNameList list) const {
    if (list == BookNameList::Favourites)
        return book_ ? book_->book.DeviceFavourites(book_->device) : katalog_.FavouritesFile();
    return book_ ? book_->book.DevicePantry(book_->device) : katalog_.PantryFile();
}

// Counts the leading entries without a device name, which is right because this device's entries
// stand first. {"", "", "tablet"} gives 2; without a book all names are empty and the whole plan
// counts. An entry inserted out of that order would break every save.
std::size_t PlanPart::MinePlanned() const {
    return std::size_t(std::find_if(planDevices_.begin(), planDevices_.end(),
                                    [](const std::string& d) { return !d.empty(); }) -
                       planDevices_.begin());
}

// A copy, so ids given to it do not reach plan_ until StorePlan puts it back.
std::vector<PlanEntry> PlanPart::MinePlan() const {
    return {plan_.begin(), plan_.begin() + std::ptrdiff_t(MinePlanned())};
}

// Replaces the tail of plan_ that belongs to other devices. The front must already hold this
// device's entries, so it runs after the own plan is loaded, and plan_ and planDevices_ are cut
// and extended together.
void PlanPart::ReadOtherDevicesPlans() {
    const std::size_t mine = MinePlanned();
    plan_.resize(mine);
    planDevices_.resize(mine);
    if (!book_)
        return;
    for (BookPlanEntry& e : MergedPlan(book_->book)) {
        // This device's entries already stand at the front, read from its own file; taking them
        // here would show them twice.
        if (e.device == book_->device)
            continue;
        // An entry that device has not given an id yet is known by its place there.
        if (e.entry.id.empty())
            e.entry.id = e.uid;
        plan_.push_back(std::move(e.entry));
        planDevices_.push_back(std::move(e.device));
    }
}

// Looks in the other devices' own files rather than the merged list, because the merged list does
// not say who holds a name. Without a book nobody else does.
std::vector<std::string> PlanPart::OtherHolders(BookNameList list, const std::string& name) const {
    std::vector<std::string> holders;
    if (!book_)
        return holders;
    for (const std::string& device : book_->book.Devices()) {
        const std::filesystem::path file = list == BookNameList::Favourites
                                               ? book_->book.DeviceFavourites(device)
                                               : book_->book.DevicePantry(device);
        if (device != book_->device && Holds(LoadNameList(file), name))
            holders.push_back(device);
    }
    return holders;
}

// Takes an index into plan_, not a row of the tab. Callers run it before they change the entry, so
// a refusal leaves the plan untouched.
void PlanPart::RefuseOtherDevices(std::size_t entry) const {
    if (!planDevices_[entry].empty())
        throw Error(OtherDeviceText("Ten wpis dodano", {planDevices_[entry]}));
}

void PlanPart::LoadPlanFile() {
    // Both lists are emptied first, so whichever way reading fails they stay equally long.
    plan_.clear();
    planDevices_.clear();
    try {
        plan_ = LoadPlan(PlanFile(), planSeen_);
        planDevices_.assign(plan_.size(), {});
    } catch (const PlanFileError& e) {
        plan_.clear();
        QString text = QString::fromUtf8(e.what());
        try {
            // A damaged plan is first set aside, and a new one may then be written in its place.
            // When that fails, planWritable_ goes off so the empty plan in memory cannot overwrite
            // the file.
            const auto aside = SetAsideDamaged(PlanFile());
            text += QStringLiteral(" Zachowano go jako %1; plan zaczyna si\u0119 od nowa.")
                        .arg(PathText(aside));
        } catch (const Error&) {
            planWritable_ = false;
            text += QStringLiteral(" Plan nie b\u0119dzie zapisywany, \u017Ceby go nie "
                                   "nadpisa\u0107.");
        }
        messages_.ShowError(text);
    } catch (const FileError&) {
        // The file may be sound but unreadable just now, so it is not set aside; saving is turned
        // off and the error goes on to be reported.
        planWritable_ = false;
        throw;
    }
}

void PlanPart::LoadCooksFiles() {
    // The book comes first because the file paths below depend on it. If asking for it fails,
    // book_ stays empty and the files in the program folder are used.
    book_.reset();
    messages_.Guarded([this] { book_ = deviceBook_ ? deviceBook_() : std::nullopt; });
    // Must precede LoadPlanFile, which may turn it off again.
    planWritable_ = true;
    // Each file on its own: one that cannot be read is reported and the others still count.
    messages_.Guarded([this] { LoadPlanFile(); });
    // Has to follow LoadPlanFile, since it keeps the entries found there and appends to them.
    // After a failed load the other devices' entries are still shown.
    messages_.Guarded([this] { ReadOtherDevicesPlans(); });
    // myFavourites_ is what this device may write; favourites_ is what is shown, merged over the
    // devices. Without a book the two are equal. The pantry below works the same way.
    messages_.Guarded([this] {
        myFavourites_ = LoadNameList(NamesFile(BookNameList::Favourites), favouritesSeen_);
        favourites_ = book_ ? MergedNames(book_->book, BookNameList::Favourites) : myFavourites_;
    });
    messages_.Guarded([this] {
        myPantry_ = LoadNameList(NamesFile(BookNameList::Pantry), pantrySeen_);
        pantry_ = book_ ? MergedNames(book_->book, BookNameList::Pantry) : myPantry_;
    });
    // The ticks carry the name of the list they belong to, which ShoppingTick later compares with
    // the file.
    messages_.Guarded([this] {
        shopping_ = LoadShoppingItems(ShoppingFilesNow().items);
        ticks_ = {shopping_.list, TicksOf(ShoppingFilesNow().ticks, shopping_.list)};
    });
    ShowShopping();
    // Set before the file is tried, so a missing or unreadable file leaves the usual staples.
    staples_ = DefaultStaples();
    messages_.Guarded([this] {
        std::error_code ec;
        if (std::filesystem::exists(katalog_.StaplesFile(), ec))
            staples_ = LoadNameList(katalog_.StaplesFile(), staplesSeen_);
    });
    ShowPlan();
    UpdatePlanCommands();
    loaded_ = true;
}

// Before the first load there is nothing to replace, and that load asks for the device book
// itself.
void PlanPart::FollowDeviceBook() {
    if (loaded_)
        LoadCooksFiles();
}

// Needs book_ to be set. Returns whether the shown favourites changed; a changed plan is redrawn
// here and not reported.
bool PlanPart::ReadBookLists() {
    // Every device's files are read again: another device's arrive without a version of ours.
    const std::vector<PlanEntry> planBefore = plan_;
    const std::vector<std::string> favouritesBefore = favourites_;
    try {
        // While saving is off, this device's part of the plan stays as it is in memory and just
        // the other devices' part is read again.
        if (planWritable_) {
            std::vector<PlanEntry> mine = LoadPlan(PlanFile(), planSeen_);
            plan_ = mine;
            planDevices_.assign(plan_.size(), {});
        }
        ReadOtherDevicesPlans();
        myFavourites_ = LoadNameList(NamesFile(BookNameList::Favourites), favouritesSeen_);
        favourites_ = MergedNames(book_->book, BookNameList::Favourites);
        myPantry_ = LoadNameList(NamesFile(BookNameList::Pantry), pantrySeen_);
        pantry_ = MergedNames(book_->book, BookNameList::Pantry);
    } catch (const Error&) {
        // Something left unreadable (often still arriving) keeps what is shown.
    }
    // The comparison spares the tab a redraw when the files brought nothing new.
    if (plan_ != planBefore)
        ShowPlan();
    if (favourites_ == favouritesBefore)
        return false;
    UpdatePlanCommands();
    return true;
}

// Picks up what another window or program saved since the last look and returns whether the
// favourites changed, so the caller knows when to refresh what is built on them.
bool PlanPart::ShowListsAsSaved() {
    const auto names = [](const std::filesystem::path& f, NamesVersion& s) {
        return LoadNameList(f, s);
    };
    if (book_) {
        std::error_code ec;
        // The staples are not part of the book, so this branch looks after them as well. If their
        // file is gone, the usual ones take the place of what was just read.
        if (ReadAgain(katalog_.StaplesFile(), staplesSeen_, staples_, names) &&
            !std::filesystem::exists(katalog_.StaplesFile(), ec))
            staples_ = DefaultStaples();
        return ReadBookLists();
    }
    const bool plan = planWritable_ && ReadAgain(katalog_.PlanFile(), planSeen_, plan_,
                                                 [](const std::filesystem::path& f,
                                                    PlanVersion& s) { return LoadPlan(f, s); });
    // Without a book each entry is this device's own, so the parallel list is simply rebuilt at
    // the plan's new length.
    planDevices_.assign(plan_.size(), {});
    const bool favourites =
        ReadAgain(katalog_.FavouritesFile(), favouritesSeen_, favourites_, names);
    // Without a book the own list and the shown one are the same.
    myFavourites_ = favourites_;
    ReadAgain(katalog_.PantryFile(), pantrySeen_, pantry_, names);
    myPantry_ = pantry_;
    std::error_code ec;
    // As at the start: without a file of their own, the staples are the usual ones.
    if (ReadAgain(katalog_.StaplesFile(), staplesSeen_, staples_, names) &&
        !std::filesystem::exists(katalog_.StaplesFile(), ec))
        staples_ = DefaultStaples();
    if (plan)
        ShowPlan();
    if (favourites)
        UpdatePlanCommands();
    return favourites;
}

void PlanPart::ShowPlan() {
    // An older plan, kept as a list, lands on the day it is first shown; written with the
    // next change.
    PlaceUndated(plan_, Today());
    // Parallel to plan_: marks the entries whose recipe the collection no longer has.
    const std::vector<bool> gone = GoneEntries(plan_, kolekcja_);
    std::vector<PlanTab::Row> rows;
    // Filled in the same loop as the rows, so row r stands for plan_[shown_[r]]. If the week holds
    // entries 3 and 0 in that order, shown_ is {3, 0} and a click on row 0 means entry 3.
    shown_.clear();
    for (const PlanDay& day : PlanByDays(plan_, week_))
        for (std::size_t i : day.entries) {
            shown_.push_back(i);
            QString caption = DayCaption(plan_[i]);
            // Another device's entry says whose it is.
            if (!planDevices_[i].empty())
                caption += QStringLiteral(" \u00B7 ") + QString::fromStdString(planDevices_[i]);
            rows.push_back({FromCp1250(plan_[i].tytul), plan_[i].porcje, gone[i], caption});
        }
    // The first day is written without its year and the last in full, which gives the week's year
    // once.
    TabSheet3->SetWeek(DayAndMonth(week_.first) + QStringLiteral(" \u2013 ") +
                       QString::fromStdString(FormatDate(week_.last)));
    TabSheet3->SetRows(rows);
}

// A row outside the list, such as -1 when nothing is selected, is ignored.
void PlanPart::PlanEntryOpen(int row) {
    if (row < 0 || row >= int(shown_.size()))
        return;
    const PlanEntry& entry = plan_[shown_[row]];
    const std::vector<std::size_t> found = RecipesNamed(kolekcja_, {entry.tytul});
    if (found.empty()) {
        messages_.Inform(QStringLiteral("Tego przepisu nie ma ju\u017C w zbiorze."));
        return;
    }
    // When several recipes share the title, the first one found is opened, with the planned
    // portions.
    emit recipeOpened(found.front(), entry.porcje);
}

void PlanPart::PlanWeekMove(int weeks) {
    // `weeks` may be negative: from days 100 to 106, -1 leads to 93 to 99.
    week_ = {week_.first + 7 * weeks, week_.last + 7 * weeks};
    // The shopping days follow the shown week until the cook picks others.
    TabSheet3->SetDays(DateOfDay(week_.first), DateOfDay(week_.last));
    // The notice spoke of an earlier action, so it goes when the cook moves on.
    TabSheet3->SetNotice({});
    ShowPlan();
}

DayRange PlanPart::ChosenDays() const {
    const auto [first, last] = TabSheet3->Days();
    // An end date before the start is raised to it, so 110 to 105 becomes the single day 110 and
    // the range is not empty.
    return {DayOfDate(first), std::max(DayOfDate(first), DayOfDate(last))};
}

// Expects the change already made in plan_ and planDevices_. The tab is redrawn before the save is
// tried, so it shows the change even when storing fails and the error goes to the caller's
// Guarded.
void PlanPart::StorePlan() {
    ShowPlan();
    if (!planWritable_)
        throw Error("Planu nie zapisano: jego plik by\u0142 uszkodzony i zosta\u0142 bez zmian.");
    // Only this device's entries are written; the other devices' stay as their files hold them.
    const std::size_t count = MinePlanned();
    std::vector<PlanEntry> mine = MinePlan();
    GivePlanIds(mine);
    const std::vector<PlanEntry> written = mine;
    SavePlanChange(PlanFile(), planSeen_, mine);
    plan_.erase(plan_.begin(), plan_.begin() + std::ptrdiff_t(count));
    plan_.insert(plan_.begin(), mine.begin(), mine.end());
    planDevices_.erase(planDevices_.begin(), planDevices_.begin() + std::ptrdiff_t(count));
    // The same number of empty names goes in as entries above, which keeps the two lists parallel
    // and the own entries first.
    planDevices_.insert(planDevices_.begin(), mine.size(), std::string());
    // The redraw also rebuilds shown_, whose indexes no longer fit once the own entries have
    // changed.
    if (mine != written)
        ShowPlan(); // with what another writer saved meanwhile
}

void PlanPart::UpdatePlanCommands() {
    const TPrzepis* recipe = current_.Get();
    // With no recipe shown this is false, so the star is cleared as well as disabled.
    const bool favourite = recipe && HasName(favourites_, recipe->tytul);
    for (QAction* a : {DodajDoPlanu1, Ulubiony1})
        a->setEnabled(recipe != nullptr);
    SpeedButton8->setEnabled(recipe != nullptr);
    SpeedButton9->setEnabled(recipe != nullptr);
    // Setting the check from code emits neither triggered nor clicked, so this does not run
    // Ulubiony1Click again.
    Ulubiony1->setChecked(favourite);
    SpeedButton9->setChecked(favourite);
    SpeedButton9->setText(favourite ? kStarOn : kStarOff);
}

void PlanPart::DodajDoPlanu1Click() {
    messages_.Guarded([this] {
        const TPrzepis* recipe = current_.Get();
        if (!recipe)
            return;
        if (!IsStorableTitle(recipe->tytul))
            throw Error("Tego przepisu nie mo\u017Cna doda\u0107 do planu: jego tytu\u0142 "
                        "zawiera koniec wiersza.");
        // Copied before the dialog: the collection may change while it is open.
        const std::string tytul = recipe->tytul;
        const int portions = PlanPortionsFor(*recipe);
        const int today = Today();
        const std::vector<int> days = OfferedDays(today, week_);
        QStringList labels;
        for (int d : days)
            labels.push_back(d == today ? DayName(d) + QStringLiteral(" (dzi\u015B)") : DayName(d));
        PlanDayDialog ask(&window_);
        ask.SetRecipe(FromCp1250(tytul) + QStringLiteral(", porcje: ") + QString::number(portions));
        // Today lies in the first week offered, so the search finds it and the dialog opens on it.
        ask.SetDays(labels, int(std::find(days.begin(), days.end(), today) - days.begin()));
        // The chosen index is checked against the list before use; a cancelled dialog or no chosen
        // day changes nothing.
        if (messages_.desktop().RunDialog(ask) != QDialog::Accepted || ask.Day() < 0 ||
            ask.Day() >= int(days.size()))
            return;
        const int day = days[std::size_t(ask.Day())];
        // At the end of this device's entries, which come first.
        const std::size_t added = MinePlanned();
        // The dialog's choice is held to 0 to 3 before it is turned into a Meal. The matching
        // empty device name goes in at the same index just below.
        plan_.insert(plan_.begin() + std::ptrdiff_t(added),
                     {tytul, portions, day, static_cast<Meal>(std::clamp(ask.Meal(), 0, 3))});
        planDevices_.insert(planDevices_.begin() + std::ptrdiff_t(added), std::string());
        // The tab moves to the week of the new entry, so the cook sees it arrive; the shopping
        // days move along, as in PlanWeekMove.
        if (WeekOf(day) != week_) {
            week_ = WeekOf(day);
            TabSheet3->SetDays(DateOfDay(week_.first), DateOfDay(week_.last));
        }
        // Copied before StorePlan, which replaces this device's entries and may leave another one
        // at that index.
        const PlanEntry entry = plan_[added];
        StorePlan();
        // Translates the plan index back to a row of the tab; no row is selected when it is not
        // among those shown.
        const auto row = std::find(shown_.begin(), shown_.end(), added);
        if (row != shown_.end())
            TabSheet3->SetCurrentRow(int(row - shown_.begin()));
        const QString notice = QStringLiteral("Dodano do planu: %1 (%2, porcje: %3)")
                                   .arg(PlaceName(entry), FromCp1250(entry.tytul))
                                   .arg(entry.porcje);
        TabSheet3->SetNotice(notice);
        // With the plan tab out of sight the notice is said beside the strip's button too.
        if (ui_.PageControl1->currentWidget() != TabSheet3 && SpeedButton8->isVisible())
            QToolTip::showText(SpeedButton8->mapToGlobal(QPoint(0, SpeedButton8->height())), notice,
                               SpeedButton8);
    });
}

void PlanPart::PlanPortionsChange(int row, int portions) {
    messages_.Guarded([&] {
        if (row < 0 || row >= int(shown_.size()))
            return;
        if (!planDevices_[shown_[row]].empty()) {
            // The tab already shows the edited number, so it is redrawn from plan_ before the
            // refusal below throws.
            ShowPlan(); // the portions as that device keeps them
            RefuseOtherDevices(shown_[row]);
        }
        // Out-of-range portions are pulled to the nearest bound, and the redraw in StorePlan shows
        // the number really kept.
        plan_[shown_[row]].porcje = std::clamp(portions, kPlanPortionsMin, kPlanPortionsMax);
        StorePlan();
    });
}

void PlanPart::PlanUsunClick() {
    messages_.Guarded([this] {
        const int row = TabSheet3->CurrentRow();
        if (row < 0 || row >= int(shown_.size()))
            return;
        // Comes before the erase, so another device's entry is refused with the plan still whole.
        RefuseOtherDevices(shown_[row]);
        plan_.erase(plan_.begin() + std::ptrdiff_t(shown_[row]));
        // Must erase the same index as the line above, or the entries after it would get the wrong
        // owners.
        planDevices_.erase(planDevices_.begin() + std::ptrdiff_t(shown_[row]));
        StorePlan();
    });
}

void PlanPart::PlanWyczyscClick() {
    messages_.Guarded([this] {
        if (plan_.empty())
            return;
        if (!messages_.Ask(QStringLiteral("Usun\u0105\u0107 wszystkie przepisy z planu?")))
            return;
        // This device's entries; the other devices' stay, said after.
        const std::size_t mine = MinePlanned();
        // With 3 own and 2 other entries, the first 3 places leave both lists and the 2 others
        // remain.
        plan_.erase(plan_.begin(), plan_.begin() + std::ptrdiff_t(mine));
        planDevices_.erase(planDevices_.begin(), planDevices_.begin() + std::ptrdiff_t(mine));
        StorePlan();
        if (!plan_.empty()) {
            std::vector<std::string> devices = planDevices_;
            devices.erase(std::unique(devices.begin(), devices.end()), devices.end());
            messages_.Inform(
                QString::fromUtf8("Wpisy dodane na innym urz\u0105dzeniu (" + Named(devices) +
                                  ") zosta\u0142y w planie; usun\u0105\u0107 je mo\u017Cna tam."));
        }
    });
}

void PlanPart::ListaZPlanu1Click() {
    messages_.Guarded([this] {
        // The list is for the days chosen in the tab: the shown week until the cook picks others.
        const std::vector<PlanEntry> chosen = EntriesInDays(plan_, ChosenDays());
        const ResolvedPlan resolved = ResolvePlan(chosen, kolekcja_);
        if (resolved.recipes.empty()) {
            // The reasons are tried from the widest to the narrowest: no plan at all, nothing in
            // the chosen days, and entries there whose recipes have all left the collection.
            messages_.Inform(
                plan_.empty()    ? QStringLiteral("Plan jest pusty: dodaj do niego przepisy "
                                                     "(\u201EDo planu\u201D).")
                : chosen.empty() ? QStringLiteral("W wybranych dniach planu nie ma "
                                                  "przepis\u00F3w.")
                                 : QStringLiteral("\u017Badnego przepisu z planu nie ma "
                                                  "ju\u017C w zbiorze."));
            return;
        }
        // Without the function the list is made with kitchen amounts off.
        const bool kitchen = kitchenAmounts_ && kitchenAmounts_();
        // What the cook has at home is listed apart, not dropped.
        const std::string name = StoreMergedList(katalog_, ShoppingFilesNow(), resolved, kolekcja_,
                                                 LocalToday(), kitchen, pantry_);
        // Shown as kept: a list made again starts with nothing ticked.
        shopping_ = LoadShoppingItems(ShoppingFilesNow().items);
        ticks_ = {shopping_.list, TicksOf(ShoppingFilesNow().ticks, shopping_.list)};
        ShowShopping();
        // Emitted last, when the list is written and the tab already shows it.
        emit shoppingListWritten(NotebookEntryPath(katalog_, name));
    });
}

void PlanPart::ShowShopping() {
    std::vector<PlanTab::ShoppingItem> toBuy, atHome;
    // One pass splits the items in two and keeps their order within each group. The tick is looked
    // up by the item's name, not by its text.
    for (const ShoppingItem& item : shopping_.items)
        (item.atHome ? atHome : toBuy)
            .push_back(
                {FromCp1250(item.nazwa), FromCp1250(item.text), IsTicked(ticks_, item.nazwa)});
    TabSheet3->SetShopping(QString::fromStdString(shopping_.list), toBuy, atHome);
}

void PlanPart::ShoppingTick(const QString& name) {
    messages_.Guarded([&] {
        // Another window or the tool made a list since: a tick here would drop that list's.
        const std::string kept = LoadShoppingTicks(ShoppingFilesNow().ticks).list;
        if (!kept.empty() && kept != ticks_.list) {
            shopping_ = LoadShoppingItems(ShoppingFilesNow().items);
            ticks_ = {shopping_.list, TicksOf(ShoppingFilesNow().ticks, shopping_.list)};
            ShowShopping();
            messages_.Inform(QStringLiteral("List\u0119 zakup\u00F3w zrobiono od nowa poza tym "
                                            "oknem: pokazano now\u0105 list\u0119, odhacz na "
                                            "niej."));
            return;
        }
        // Kept so that a failed save can be undone; the redraw then takes the tick off the screen
        // again, and the error goes on to Guarded.
        const ShoppingTicks before = ticks_;
        ToggleTick(ticks_, ToCp1250(name));
        try {
            SaveShoppingTicks(ShoppingFilesNow().ticks, ticks_);
        } catch (...) {
            ticks_ = before; // what is shown stays what is kept
            ShowShopping();
            throw;
        }
    });
}

void PlanPart::EksportujPlan1Click() {
    messages_.Guarded([this] {
        const DayRange days = ChosenDays();
        if (EntriesInDays(plan_, days).empty()) {
            messages_.Inform(QStringLiteral("W wybranych dniach planu nie ma przepis\u00F3w: "
                                            "nie ma czego zapisa\u0107 w kalendarzu."));
            return;
        }
        // The events are named by the entries' ids: those given now are kept with the plan,
        // so a later export updates the same events.
        std::vector<PlanEntry> mine = MinePlan();
        // `mine` serves to find out whether ids are lacking; StorePlan makes its own copy, gives
        // the ids and puts them into plan_. While saving is off StorePlan would throw, so it is
        // skipped and the export goes on.
        if (GivePlanIds(mine) && planWritable_)
            StorePlan();
        const QString offered = QStringLiteral("Plan posi\u0142k\u00F3w.ics");
        const QString start =
            settings_ ? FilePlaces(*settings_).StartFolderFor(FileKind::Export) : QString();
        const ChosenFile chosen = messages_.desktop().ExportFileName(
            &window_, start.isEmpty() ? offered : QDir(start).filePath(offered),
            QStringLiteral("Kalendarz iCalendar (*.ics)"));
        if (chosen.name.isEmpty())
            return;
        if (settings_)
            FilePlaces(*settings_).RememberFolderFor(FileKind::Export, chosen.name);
        // The plan is read after the dialog: it may have changed while the dialog was open.
        const std::vector<CalendarMeal> meals =
            PlannedMeals(plan_, days, [this](const PlanEntry& entry) {
                return bookAddress_ ? bookAddress_(entry.tytul) : std::string();
            });
        // The quoted T and Z are copied literally; Z marks UTC in iCalendar, so the time must be
        // taken in UTC and not local.
        const std::string stamp = QDateTime::currentDateTimeUtc()
                                      .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                      .toStdString();
        // The path written can differ from the name typed, so the notice below shows this one.
        const std::filesystem::path file = CalendarFileFor(DialogFilePath(chosen.name));
        WriteFileAtomic(file, PlanCalendar(meals, stamp));
        TabSheet3->SetNotice(QStringLiteral("Zapisano w kalendarzu: %1 (posi\u0142k\u00F3w: %2).")
                                 .arg(PathText(file))
                                 .arg(meals.size()));
    });
}

void PlanPart::Ulubiony1Click() {
    messages_.Guarded([this] {
        const TPrzepis* recipe = current_.Get();
        if (!recipe)
            return;
        // With a book, a throw from ToggleFavouriteInBook skips the signal, since nothing changed
        // for its listeners.
        if (book_) {
            ToggleFavouriteInBook(recipe->tytul);
            emit favouritesChanged();
            return;
        }
        // favourites_ is changed before the save, so the old list is needed to undo it.
        // UpdatePlanCommands then also corrects the check mark that the click has already flipped.
        const std::vector<std::string> before = favourites_;
        ToggleName(favourites_, recipe->tytul);
        try {
            SaveNamesChange(katalog_.FavouritesFile(), favouritesSeen_, favourites_);
        } catch (...) {
            favourites_ = before; // what is shown stays what is stored
            UpdatePlanCommands();
            throw;
        }
        myFavourites_ = favourites_;
        UpdatePlanCommands();
        emit favouritesChanged();
    });
}

// Toggles the name in this device's list and rebuilds the merged one. A favourite that another
// device holds is refused even if this device holds it too, because removing it here would leave
// the star on.
void PlanPart::ToggleFavouriteInBook(const std::string& tytul) {
    try {
        if (HasName(favourites_, tytul)) {
            const std::vector<std::string> holders = OtherHolders(BookNameList::Favourites, tytul);
            if (!holders.empty())
                throw Error(OtherDeviceText("Ten ulubiony przepis dodano", holders));
        }
        // The toggle works on a copy, so a failed save leaves myFavourites_ matching the file.
        std::vector<std::string> mine = myFavourites_;
        ToggleName(mine, tytul);
        SaveNamesChange(NamesFile(BookNameList::Favourites), favouritesSeen_, mine);
        myFavourites_ = mine;
        favourites_ = MergedNames(book_->book, BookNameList::Favourites);
    } catch (...) {
        UpdatePlanCommands(); // the star shows what is stored
        throw;
    }
    UpdatePlanCommands();
}

// Example: this device holds sól and mąka, another holds ryż, and sól, ryż and masło are ticked.
// Sól stays, mąka goes, masło joins, and ryż is not copied because the shown pantry has it
// already. Were ryż unticked, it would stay and the returned text would name the other device.
std::optional<std::string> PlanPart::KeepPantryInBook(const std::vector<std::string>& ticked) {
    // What the cook ticked anew joins this device's pantry; what was unticked leaves it, and
    // stays where another device holds it.
    std::vector<std::string> mine;
    for (const std::string& name : myPantry_)
        if (Holds(ticked, name))
            mine.push_back(name);
    for (const std::string& name : ticked)
        if (!Holds(mine, name) && !Holds(pantry_, name))
            mine.push_back(name);
    std::vector<std::string> holders;
    // Must run while pantry_ is still the list the cook saw, before it is merged again below. A
    // device holding several unticked names is listed once.
    for (const std::string& name : pantry_)
        if (!Holds(ticked, name))
            for (const std::string& device : OtherHolders(BookNameList::Pantry, name))
                if (!Holds(holders, device))
                    holders.push_back(device);
    // If this throws, myPantry_ and pantry_ keep their old contents.
    SaveNamesChange(NamesFile(BookNameList::Pantry), pantrySeen_, mine);
    myPantry_ = mine;
    pantry_ = MergedNames(book_->book, BookNameList::Pantry);
    if (holders.empty())
        return std::nullopt;
    // Returned rather than thrown: the save has succeeded, and CoUgotuje1Click reports this after
    // showing the recipes.
    return OtherDeviceText("Sk\u0142adnik spi\u017Carni dodano", holders);
}

// Positions fit the collection as it is now, so they should be asked for again after it changes.
std::vector<std::size_t> PlanPart::FavouriteRecipes() const {
    return RecipesNamed(kolekcja_, favourites_);
}

void PlanPart::CoUgotuje1Click() {
    messages_.Guarded([this] {
        // Made at the first use and kept; the window owns it. Its ingredients, ticks, staples and
        // allergens are set anew before each run.
        if (!cook_)
            cook_ = new CookDialog(&window_);
        std::vector<std::string> names = BuildSearchLists(kolekcja_, {}).ingredients;
        SortInPolishOrder(names);
        QStringList shown;
        for (const std::string& n : names)
            shown.push_back(FromCp1250(n));
        QSet<QString> ticked;
        for (const std::string& n : pantry_)
            ticked.insert(FromCp1250(n));
        cook_->SetIngredients(shown, ticked);
        cook_->SetStaples(FromCp1250(NamesText(staples_)));
        QStringList allergens;
        for (std::size_t i = 0; i < kAllergenCount; ++i)
            allergens.push_back(FromCp1250(AllergenName(static_cast<Allergen>(i))));
        // Without settings no allergen starts ticked.
        cook_->SetAllergens(allergens, settings_ ? settings_->ReadAvoidedAllergens() : 0u);
        if (cook_->exec() != QDialog::Accepted)
            return;
        // The table may be null, both when no function was given and when the function returns
        // none.
        const CookLeaveOut leaveOut{FoodRestrictions::AvoidingBits(cook_->Avoided()),
                                    nutrition_ ? nutrition_() : nullptr};
        // Reached when the dialog was accepted, so a cancelled one leaves the remembered allergens
        // alone.
        if (settings_)
            settings_->WriteAvoidedAllergens(leaveOut.food.avoided);
        std::vector<std::string> chosen;
        for (const QString& n : cook_->Ticked())
            chosen.push_back(ToCp1250(n));
        // The staples travel through the dialog as one text and are split into names again here.
        staples_ = NamesFromText(ToCp1250(cook_->Staples()));
        // The ticks and the staples are kept for the next time; a failure to keep them is
        // said after the recipes are listed, since the ranking does not depend on it.
        std::optional<std::string> keepError;
        // The pantry is saved before the staples; if it fails, the staples are not written this
        // time, but the ranking below still uses both as chosen.
        try {
            if (book_) {
                keepError = KeepPantryInBook(chosen);
            } else {
                pantry_ = chosen;
                myPantry_ = chosen;
                SaveNamesChange(katalog_.PantryFile(), pantrySeen_, pantry_);
            }
            SaveNamesChange(katalog_.StaplesFile(), staplesSeen_, staples_);
        } catch (const Error& e) {
            keepError = e.what();
        }
        // With a book, pantry_ may still hold a name the cook unticked because another device
        // keeps it, so the ranking goes by the ticks themselves.
        const std::vector<CookRank> ranks =
            RankAndMarkHits(kolekcja_, book_ ? chosen : pantry_, staples_, leaveOut);
        if (ranks.empty()) {
            // The text mentions allergens when some are avoided, since leaving out those recipes
            // may be why nothing is left.
            messages_.Inform(leaveOut.food.None()
                                 ? QStringLiteral("\u017Baden przepis nie u\u017Cywa "
                                                  "zaznaczonych sk\u0142adnik\u00F3w.")
                                 : QStringLiteral("\u017Baden przepis bez zaznaczonych "
                                                  "alergen\u00F3w nie u\u017Cywa zaznaczonych "
                                                  "sk\u0142adnik\u00F3w."));
        } else {
            // The two lists run parallel: note i tells what is missing for the recipe at position
            // i of the list.
            std::vector<std::size_t> positions;
            QStringList notes;
            for (const CookRank& rank : ranks) {
                positions.push_back(rank.recipe);
                notes.push_back(FromCp1250(MissingText(rank)));
            }
            emit recipesRanked(positions, notes);
        }
        // Thrown at the very end so that Guarded reports it with the ranking already shown.
        if (keepError)
            throw Error(*keepError);
    });
}

} // namespace solvarin
