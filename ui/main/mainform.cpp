/*
 * Builds the main window out of parts, wires them together and carries it from start to close. The
 * parts work on the same collection, current recipe, folder, settings and messages, handed to them
 * in one PartContext; the hooks and signals set here bring a change in one part to the others. The
 * first show loads the folder and selects a recipe, and each selection then runs through
 * ListView2Change: save the comment, show the page, update the commands. Closing asks, saves the
 * comment and stores the placement. The short handlers near the end only pass calls on to their
 * part.
 */
#include "ui/main/mainform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>

#include "core/model/kept_collection.h"
#include "ui/common/path_text.h"
#include "ui/common/sharp_picture.h"
#include "ui/common/window_geometry.h"
#include "ui/loading/odczytfrm.h"
#include "ui/main/book_part.h"
#include "ui/main/compact_tab_style.h"
#include "ui/main/cooking_part.h"
#include "ui/main/desktop.h"
#include "ui/main/focus_marker.h"
#include "ui/main/focus_order.h"
#include "ui/main/grid_delegate.h"
#include "ui/main/kitchen_part.h"
#include "ui/main/main_settings.h"
#include "ui/main/music_links_part.h"
#include "ui/main/notebook_part.h"
#include "ui/main/nutrition_part.h"
#include "ui/main/output_part.h"
#include "ui/main/outside_changes_part.h"
#include "ui/main/own_recipes_part.h"
#include "ui/main/page_part.h"
#include "ui/main/part_context.h"
#include "ui/main/photo_part.h"
#include "ui/main/plan_part.h"
#include "ui/main/recipe_lists_part.h"
#include "ui/main/recipe_moves.h"
#include "ui/main/window_messages.h"
#include "ui/main/words_part.h"
#include "ui/music/music_switch.h"
#include "ui_mainform.h"

#include "core/book/book_folder.h"
#include "core/database/database_loader.h"
#include "core/model/folder_setup.h"
#include "core/model/shown_files.h"
#include "core/notebook/notebook.h"
#include "core/render/browser_copy.h"
#include "core/render/page_photo.h"
#include "core/text/errors.h"
#include "core/text/system_reason.h"

using namespace solvarin;

namespace {

// Used when nothing is stored; the panel width is also the least the left panel may have.
constexpr int kDesignWidth = 996;
constexpr int kDesignHeight = 611;
constexpr int kListView2Height = 217;
constexpr int kPanel4Width = 185;

} // namespace

// The order of the body counts: the parts take the form's widgets, the settings and the messages,
// so these are made first, and the wiring needs every part to exist. Only the window's own
// placement is restored here. The panel sizes wait for the first show, because a splitter has no
// size to divide before that.
Tmainform::Tmainform(MainformSetup setup, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::mainform>()),
      desktop_(setup.desktop ? std::move(setup.desktop) : std::make_shared<Desktop>()),
      katalog_(setup.folder ? std::move(*setup.folder) : ProgramFolder(std::move(setup.katalog))) {
    // Kept in the program folder, so made once the folder is known.
    settings_ = std::make_unique<MainSettings>(katalog_);
    ui_->setupUi(this);
    new FocusMarker(this);
    UseSharpPictures();
    setWindowTitle(QStringLiteral("Solvarin"));
    messages_ = std::make_unique<WindowMessages>(*desktop_, *this);
    SetUpPanels();
    CreateParts();
    ConnectParts();
    RestorePlacement();
}

// The parts go in exactly the reverse order of CreateParts, so that none outlives what it was
// built on: the plan, for example, was given the kitchen's check box and goes before the kitchen.
// A new part needs its line in both places.
Tmainform::~Tmainform() {
    // The page view outlives the parts its hooks reach.
    ui_->WebBrowser1->SetBeforeNavigate({});
    ui_->WebBrowser1->SetExternalHandler({});
    ui_->WebBrowser1->SetFileCheck({});
    book_.reset();
    outside_.reset();
    music_.reset();
    cooking_.reset();
    words_.reset();
    photo_.reset();
    own_.reset();
    plan_.reset();
    output_.reset();
    notebook_.reset();
    nutrition_.reset();
    kitchen_.reset();
    page_.reset();
    lists_.reset();
    // Every file of the cook's is written by now and nothing points into the records any
    // more: the process's end frees them at no cost, where taking them apart here would not.
    solvarin::KeepUntilExit(kolekcja_);
}

void Tmainform::CreateParts() {
    // KitchenPart shows what a part does with this: it stores references to the window's members,
    // not copies. Those members must therefore exist before the first part and stay until the last
    // one is gone.
    const PartContext context{*ui_, *this, kolekcja_, current_, katalog_, *messages_, *settings_};
    lists_ = std::make_unique<RecipeListsPart>(context);
    page_ = std::make_unique<PagePart>(context);
    odczytFrm_ = new TOdczytFrm(this);
    kitchen_ = std::make_unique<KitchenPart>(context);
    nutrition_ = std::make_unique<NutritionPart>(context);
    notebook_ = std::make_unique<NotebookPart>(context);
    output_ = std::make_unique<OutputPart>(context);
    // Needs the kitchen part made already, since it takes that part's check box.
    plan_ = std::make_unique<PlanPart>(context, kitchen_->Switch());
    own_ = std::make_unique<OwnRecipesPart>(context);
    photo_ = std::make_unique<PhotoPart>(context);
    words_ = std::make_unique<WordsPart>(context);
    cooking_ = std::make_unique<CookingPart>(context);
    music_ = std::make_unique<MusicLinksPart>(context);
    outside_ = std::make_unique<OutsideChangesPart>(context);
    book_ = std::make_unique<BookPart>(context);
}

// Runs once, after CreateParts. The hooks ask the other part at the moment they are called and
// hold no value of their own, so a switch flipped between two outputs counts at once and nothing
// has to be passed along when it changes.
void Tmainform::ConnectParts() {
    const auto measures = [this] { return kitchen_->OutputMeasures(); };
    const auto pageFileProblem = [this] { return page_->PageFileProblem(); };
    lists_->SetFavourites([this] { return plan_->FavouriteRecipes(); });
    lists_->SetNutritionTable([this] { return nutrition_->Table(); });
    page_->SetPageOptions([this](std::size_t position) {
        // Three parts contribute to one page: the kitchen's measures and scaling note come first,
        // the nutrition part adds to them, and the photo is set on the result. Building the
        // options anew at a later step would lose what the earlier ones put in.
        PageOptions options = nutrition_->WithNutrition(kitchen_->PageOptionsFor(position));
        options.photo = photo_->PagePhotoFor(position);
        return options;
    });
    notebook_->SetMeasures(measures);
    notebook_->SetPageFileProblem(pageFileProblem);
    output_->SetMeasures(measures);
    output_->SetPageFileProblem(pageFileProblem);
    output_->SetPhotoFolders([this] { return BookFolders(); });
    plan_->SetKitchenAmounts([this] { return kitchen_->KitchenAmounts(); });
    plan_->SetAllergenRule([this] { return nutrition_->Table(); }, *settings_);
    // False means that the comment of the recipe shown could not be saved, so the page must not be
    // left yet, as in ListView2Change.
    own_->SetLeaveShownRecipe([this] { return page_->SaveCurrentComment(); });
    cooking_->SetMeasures(measures);
    cooking_->SetPhoto([this](std::size_t position) { return photo_->FullPhotoFor(position); });

    connect(lists_.get(), &RecipeListsPart::recipeSelectionChanged, this,
            &Tmainform::ListView2Change);
    connect(lists_.get(), &RecipeListsPart::recipeClicked, this, [this](std::size_t position) {
        messages_->Guarded([&] { page_->ShowAgain(position); });
    });
    connect(page_.get(), &PagePart::portionsChosen, kitchen_.get(), &KitchenPart::ForgetScaling);
    connect(kitchen_.get(), &KitchenPart::renderAgain, this,
            [this] { messages_->Guarded([this] { page_->RenderAgainIfShown(); }); });
    connect(nutrition_.get(), &NutritionPart::renderAgain, this,
            [this] { messages_->Guarded([this] { page_->RenderAgainIfShown(); }); });
    connect(kitchen_.get(), &KitchenPart::scaled, this,
            [this](long long boxNumber, const QString& exact) {
                // The portions are handed over before the redraw, so that the page drawn next
                // already has them.
                page_->ShowScaledPortions(boxNumber, exact);
                messages_->Guarded([this] { page_->RenderAgainInPlace(); });
            });
    connect(notebook_.get(), &NotebookPart::tabOpened, page_.get(), &PagePart::DisablePortions);
    connect(plan_.get(), &PlanPart::favouritesChanged, lists_.get(),
            &RecipeListsPart::RefillFavouritesIfChosen);
    connect(plan_.get(), &PlanPart::recipeOpened, this, [this](std::size_t position, int portions) {
        messages_->Guarded([&] {
            lists_->ReselectQuietly(position);
            page_->Choose(position);
            // Set last, once the page stands on the planned recipe; set earlier, the number would
            // be applied to the recipe shown before.
            ui_->SpinEdit1->setValue(portions);
        });
    });
    connect(plan_.get(), &PlanPart::recipesRanked, lists_.get(), &RecipeListsPart::ShowRanked);
    connect(plan_.get(), &PlanPart::shoppingListWritten, this,
            [this](const std::filesystem::path& entry) {
                messages_->Guarded([&] {
                    // The notebook's tab handler runs first and the written list is opened second,
                    // so the list is what the cook ends up seeing.
                    notebook_->PageControl1Change();
                    page_->ShowPage(entry);
                });
            });
    connect(own_.get(), &OwnRecipesPart::collectionChanged, this, &Tmainform::ShowAfterChange);
    connect(words_.get(), &WordsPart::wordsChanged, this,
            [this] { messages_->Guarded([this] { page_->RenderAgainIfShown(); }); });
    connect(photo_.get(), &PhotoPart::photoChanged, this, [this](std::size_t position) {
        // The photo of a recipe that is not shown leaves the page alone. For the current one the
        // view drops the content it holds before the redraw; the other way round the fresh page
        // would be dropped.
        if (!current_.Is(position))
            return;
        ui_->WebBrowser1->ForgetShownContent();
        messages_->Guarded([this] { page_->RenderAgainIfShown(); });
    });
    connect(own_.get(), &OwnRecipesPart::otherVersionKept, this,
            [this] { messages_->Guarded([this] { outside_->ShowOwnRecipesAsSaved(); }); });
    ConnectOutsideChanges();
    ConnectBook();

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &Tmainform::SpeedButton1Click);
    connect(ui_->Szukaj1, &QAction::triggered, this, &Tmainform::SpeedButton1Click);
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, &Tmainform::SpeedButton7Click);
    connect(ui_->Koniec1, &QAction::triggered, this, &Tmainform::Koniec1Click);
    ui_->WebBrowser1->SetBeforeNavigate([this](const QString& address, bool& cancel) {
        WebBrowser1BeforeNavigate2(address, cancel);
    });
    ui_->WebBrowser1->SetExternalHandler([this](const QUrl& url) { messages_->OpenExternal(url); });
    ui_->WebBrowser1->SetFileCheck([this](const std::filesystem::path& file) {
        std::optional<std::filesystem::path> shown;
        // `shown` is set only when ShownFile returns, so a failure ends like a file that may not
        // be shown: the view gets an empty answer. BookFolders is asked on each call and thus
        // follows a change of the book.
        messages_->Guarded([&] { shown = ShownFile(katalog_, file, BookFolders()); });
        return shown;
    });
    // The start without a book; the bookFolderChanged handler in ConnectBook sets the list again
    // once a book's folder is known.
    ui_->WebBrowser1->SetShownFolders(ShownFolders(katalog_));
    ui_->WebBrowser1->SetBrowserCopy([this](const std::filesystem::path& page) {
        std::optional<std::filesystem::path> copy;
        messages_->Guarded([&] { copy = WriteBrowserCopy(katalog_, page, BookFolders()); });
        return copy;
    });
}

void Tmainform::ConnectOutsideChanges() {
    OutsideChangesPart* outside = outside_.get();
    connect(outside, &OutsideChangesPart::ownRecipesMoved, this,
            [this](const RecipeMoves& moves, std::optional<std::size_t> shown) {
                // A re-read can shift recipes to other positions. The lists and the kitchen's
                // scaling note go by position, so both are told of the moves; `shown` is where the
                // current recipe stands now, empty when it has no place any more.
                lists_->FollowMoves(moves, shown);
                kitchen_->FollowMoves(moves, shown);
                plan_->ShowPlan(); // a recipe the plan names may have come or gone
                plan_->UpdatePlanCommands();
            });
    connect(outside, &OutsideChangesPart::shownRecipeRemoved, this,
            [this](const std::string& title) {
                // As after a removal here: its page and comment box go.
                page_->ShowRemoved(title);
                // The output commands work on the page shown, and that page has just gone; the
                // next navigation enables them again.
                output_->DisableOutputCommands();
            });
    connect(outside, &OutsideChangesPart::shownRecipeChanged, this,
            [this] { messages_->Guarded([this] { page_->RenderAgainIfShown(); }); });
    connect(outside, &OutsideChangesPart::listsMayHaveChanged, this, [this] {
        // Each step depends on the one before: the favourites are refilled only when the plan part
        // reports true for the saved lists, and the current recipe is selected again only when the
        // refill took place. Swapping the two calls would refill from the old favourites.
        if (plan_->ShowListsAsSaved() && lists_->RefillFavouritesIfChosen())
            lists_->ReselectQuietly(current_.Position());
    });
}

void Tmainform::ConnectBook() {
    // The lambdas below hold this plain pointer, so they are good only while book_ keeps this very
    // object. Replacing book_ later would mean running this wiring again.
    BookPart* book = book_.get();
    book->SetLeaveShownRecipe([this] { return page_->SaveCurrentComment(); });
    lists_->SetTwoVersions([book](std::size_t position) { return book->HasTwoVersions(position); });
    photo_->SetBookRecipeDir([book](std::size_t position) { return book->RecipeDir(position); });
    own_->SetImportedPicture([this](std::size_t position, const std::string& bytes) {
        // The recipe is saved already: a picture that cannot be kept is said, nothing undone.
        messages_->Guarded(
            [&] { photo_->SavePhotoFor(position, QByteArray::fromStdString(bytes)); });
    });
    plan_->SetDeviceBook([book] { return book->ThisDevice(); });
    plan_->SetBookAddress([this, book](const std::string& tytul) {
        // Titles need not be unique. The first recipe with the title that also has a folder in the
        // book gives the address: if an own recipe and a book recipe share a title and the own one
        // comes first, it yields no folder and the search goes on to the second. With no such
        // recipe the address is empty.
        for (std::size_t i = 0; i < kolekcja_.przepisy.size(); ++i)
            if (kolekcja_.przepisy[i].tytul == tytul)
                if (const std::optional<std::filesystem::path> dir = book->RecipeDir(i))
                    return FileUrl(BookFolder::RecipeFile(*dir));
        return std::string();
    });
    // Lets the own-recipes part use its commands on book recipes too: `holds` tells which
    // positions belong to the book, and their editing, saving and removal are then carried out by
    // the book part.
    BookRecipeActions actions;
    actions.holds = [this](std::size_t position) { return kolekcja_.IsBookRecipe(position); };
    actions.beginEdit = [book](std::size_t position) { return book->BeginEdit(position); };
    actions.save = [book](const BookEdit& edit, const TPrzepis& recipe, const NewWords& words,
                          QWidget& over) { return book->SaveEdited(edit, recipe, words, over); };
    actions.remove = [book](std::size_t position) { book->Remove(position); };
    own_->SetBookRecipes(std::move(actions));
    SharedComments comments;
    // Shared comments are in use while the book has a root folder. The answer is worked out on
    // each call, so choosing or leaving a book needs no new hooks.
    comments.active = [book] { return book->Root().has_value(); };
    comments.load = [book](const std::string& title) { return book->DeviceComment(title); };
    comments.save = [book](const std::string& title, const std::string& text) {
        book->SaveDeviceComment(title, text);
    };
    comments.others = [book](const std::string& title) {
        return book->OtherDevicesComments(title);
    };
    page_->SetSharedComments(std::move(comments));
    connect(book, &BookPart::collectionChanged, this, &Tmainform::ShowAfterChange);
    connect(book, &BookPart::bookMoved, this,
            [this](const RecipeMoves& moves, std::optional<std::size_t> shown) {
                // The same steps as for ownRecipesMoved in ConnectOutsideChanges. A part that
                // starts to remember positions must be told in both handlers, or it will point at
                // the wrong recipe after one of them.
                lists_->FollowMoves(moves, shown);
                kitchen_->FollowMoves(moves, shown);
                plan_->ShowPlan();
                plan_->UpdatePlanCommands();
            });
    connect(book, &BookPart::shownRecipeRemoved, this, [this](const std::string& title) {
        page_->ShowRemoved(title);
        output_->DisableOutputCommands();
    });
    connect(book, &BookPart::shownRecipeChanged, this,
            [this] { messages_->Guarded([this] { page_->RenderAgainIfShown(); }); });
    connect(book, &BookPart::deviceFilesChanged, this, [this] {
        if (plan_->ShowListsAsSaved() && lists_->RefillFavouritesIfChosen())
            lists_->ReselectQuietly(current_.Position());
        // Stands outside the condition, because another device's comments can change while the
        // lists stay as they were.
        page_->ShowOthersCommentsAgain();
    });
    connect(book, &BookPart::bookFolderChanged, this,
            [this](const std::optional<std::filesystem::path>& root) {
                // A book's photos are pictures a page may show.
                std::vector<std::filesystem::path> folders = ShownFolders(katalog_);
                // The list starts from the program's own folders each time, so the folder of a
                // book that was given up is not carried over.
                if (root)
                    folders.push_back(*root);
                ui_->WebBrowser1->SetShownFolders(std::move(folders));
                // The plan and the lists are this device's files in the book now.
                plan_->FollowDeviceBook();
                lists_->RefillFavouritesIfChosen();
            });
}

std::vector<std::filesystem::path> Tmainform::BookFolders() const {
    std::vector<std::filesystem::path> folders;
    // book_ is null before CreateParts has made it and again from the first reset in the
    // destructor on; a hook called then gets no folder. Otherwise the result holds one folder, or
    // none while no book is chosen.
    if (book_)
        if (const std::optional<std::filesystem::path> root = book_->Root())
            folders.push_back(*root);
    return folders;
}

void Tmainform::ShowAfterChange(std::optional<std::size_t> position) {
    // After a change the stored position may name another recipe: remove number 2 and the former
    // number 3 stands there. It is cleared before the list selects anything, because selecting
    // runs ListView2Change, which begins by saving the comment of the current recipe. The scaling
    // note goes for the same reason, as it is kept by position.
    current_.Clear();
    kitchen_->ForgetScaling();
    // Selecting the recipe shows it, through ListView2Change.
    if (!lists_->ShowAfterChange(position)) {
        // Nothing to show: the page and the comment box of the removed recipe go.
        page_->ShowNothing();
        output_->DisableOutputCommands();
    }
    // Needed for the branch above where nothing is selected and ListView2Change therefore does not
    // run.
    UpdateRecipeCommands();
}

void Tmainform::UpdateRecipeCommands() {
    // No recipe, no recipe commands; each part says which of its own apply.
    plan_->UpdatePlanCommands();
    own_->UpdateOwnRecipeCommands();
    photo_->UpdatePhotoCommands();
    cooking_->UpdateCookingCommand();
    book_->UpdateBookCommands();
}

void Tmainform::UseSharpPictures() {
    // Label and resource are paired by hand, so a picture label added to the form needs its own
    // row here.
    const std::pair<QLabel*, const char*> pictures[] = {{ui_->Image1, ":/images/banner.png"},
                                                        {ui_->Image2, ":/images/filler.png"},
                                                        {ui_->Image3, ":/images/left.png"},
                                                        {ui_->Image4, ":/images/bottom1.png"},
                                                        {ui_->Image5, ":/images/bottom2.png"}};
    for (const auto& [label, path] : pictures)
        UseSharpPicture(label, QString::fromLatin1(path));
}

void Tmainform::SetUpPanels() {
    ui_->ListBox1->setItemDelegate(new GridDelegate(ui_->ListBox1, false));
    // Every tab of the left panel stays in sight: with a larger desktop font the panel widens
    // to the tabs instead of hiding one behind scroll arrows. The tabs carry no pictures and
    // sit a little tighter, so at the usual font the three captions fit the design width.
    ui_->PageControl1->setUsesScrollButtons(false);
    auto* tabStyle = new CompactTabStyle;
    // setStyle does not take ownership, so the style gets the page control as its parent and is
    // deleted along with it.
    tabStyle->setParent(ui_->PageControl1);
    ui_->PageControl1->tabBar()->setStyle(tabStyle);
    // A pane with factor 0 keeps its size when the window is resized and the one with 1 takes up
    // the difference: the second pane in Splitter1 and Splitter2, the first in Splitter3.
    ui_->Splitter1->setStretchFactor(0, 0);
    ui_->Splitter1->setStretchFactor(1, 1);
    ui_->Splitter2->setStretchFactor(0, 0);
    ui_->Splitter2->setStretchFactor(1, 1);
    ui_->Splitter3->setStretchFactor(0, 1);
    ui_->Splitter3->setStretchFactor(1, 0);
}

QMessageBox::StandardButton Tmainform::ShowMessage(const QString& text, const QString& caption,
                                                   QMessageBox::Icon icon,
                                                   QMessageBox::StandardButtons buttons) {
    return messages_->Show(text, caption, icon, buttons);
}

void Tmainform::ShowError(const QString& text) {
    messages_->ShowError(text);
}

// --- Placement and sizes ---------------------------------------------------------------------

void Tmainform::RestorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::optional<WindowPlacement> placement = settings_->ReadPlacement();
    bool onScreen = false;
    // Touching one screen's free area, even partly, is enough. A window last closed on a monitor
    // that has since been unplugged touches none, so its placement is dropped and it opens at the
    // design size.
    if (placement)
        for (const QScreen* s : QGuiApplication::screens())
            onScreen = onScreen || s->availableGeometry().intersects(placement->normal);
    if (placement && onScreen) {
        // The normal geometry is set before the window is maximized, so that restoring it later
        // brings back this size and place.
        setGeometry(placement->normal);
        if (placement->maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QSize design(kDesignWidth, kDesignHeight);
    // Each side is limited by itself: on a free area of 1280 by 600 the design of 996 by 611
    // becomes 996 by 600, and the height test below then maximizes the window.
    resize(screen ? design.boundedTo(screen->availableGeometry().size()) : design);
    if (!screen)
        return;
    CentreOnScreen(*this, screen);
    // On a screen smaller than the design the frame would hang past its edges (the title bar
    // out of reach); the window manager fits a maximized window, frame and all.
    const QSize room = screen->availableGeometry().size();
    if (room.width() < design.width() || room.height() < design.height())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void Tmainform::RestoreSizes() {
    const auto place = [](QSplitter* splitter, int first) {
        const int total = TotalSize(*splitter);
        // A splitter that is not laid out yet has nothing to divide and is left alone.
        if (total <= 0)
            return;
        // A size stored on a larger screen may exceed the room there is now. With a total of 600,
        // a stored 217 gives 217 and 383, while a stored 700 is cut to 600 and leaves 0 for the
        // second pane.
        first = std::clamp(first, 0, total);
        splitter->setSizes({first, total - first});
    };
    // Never narrower than designed, nor than its tabs need at the desktop's font.
    const int narrowest = std::max(kPanel4Width, ui_->PageControl1->minimumSizeHint().width());
    ui_->Panel4->setMinimumWidth(narrowest);
    // A stored 150 is raised to the 185 of the design, or to more if the tabs need it, say 210
    // with a large font.
    place(ui_->Splitter1, std::max(settings_->ReadPanel4Width(kPanel4Width), narrowest));
    place(ui_->Splitter2, settings_->ReadListView2Height(kListView2Height));
    // No width is stored for the comment, so each start begins from 0.
    page_->SetCommentWidth(0);
}

void Tmainform::StorePlacementAndSizes() {
    // normalGeometry is the size to return to; plain geometry() would store the full screen for a
    // maximized window.
    settings_->WritePlacement(WindowPlacement{normalGeometry(), isMaximized()}, logicalDpiX());
    settings_->WriteSizes(ui_->ListView2->height(), plan_->CooksPanelWidth());
}

// --- Lifecycle -------------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    // Qt sends show events again, for instance after the window was hidden. The flag is set before
    // the loading, not after, because a message box during it runs the event loop and a second
    // event could start everything over.
    shown_ = true;
    RestoreSizes();
    FormShow();
}

void Tmainform::FormShow() {
    // The default of -1 stands for no stored value; something is written only when PlayToCreate
    // returns a number.
    if (const std::optional<int> play = MusicSwitch::PlayToCreate(settings_->ReadPlay(-1)))
        settings_->WritePlay(*play);
    // No recipe page is open yet. WebBrowser1BeforeNavigate2 turns the commands on with the first
    // navigation.
    output_->DisableOutputCommands();
    messages_->Guarded([this] { PrepareFolders(katalog_); });
    // What a killed run was writing is of no use to anyone and would show up as entries.
    RemoveLeftoverTempFiles(katalog_);
    // From here each step builds on those before it. The folder's recipes come first and the
    // stored book after them; the nutrition table precedes the category list because the lists
    // part asks for it through a hook. Watching for outside changes starts once the files have
    // been read, and the selection comes late because it shows a recipe through ListView2Change,
    // which needs all of this in place.
    solvarin::LoadProgramFolder(katalog_, kolekcja_, LoadingWindowObserver());
    book_->LoadStoredBook();
    nutrition_->LoadTable();
    lists_->BuildCategoryList();
    plan_->LoadCooksFiles();
    outside_->Watch();
    lists_->SelectRandomEntries();
    UpdateRecipeCommands();
    music_->ApplyStoredMusic();
}

// The callbacks hold `this`, so an observer must not be kept beyond the window's life; here each
// is made for a single load.
LoadObserver Tmainform::LoadingWindowObserver() {
    LoadObserver observer;
    observer.begin = [this](const std::filesystem::path& file) {
        odczytFrm_->BeginFile(PathText(file));
    };
    observer.progress = [this](int32_t counter) { odczytFrm_->ShowCounter(counter); };
    observer.end = [this](int32_t counter) { odczytFrm_->EndFile(counter); };
    // The other files are still read: the cook learns which one is cut short, and why.
    observer.failed = [this](const std::string& message) {
        messages_->ShowError(QString::fromUtf8(message));
    };
    return observer;
}

void Tmainform::LoadDatabase(const std::filesystem::path& file) {
    // Only the collection is handed over. The lists are not touched, so BuildCategoryList has to
    // follow, as it does in FormShow.
    solvarin::LoadDatabase(file, kolekcja_, LoadingWindowObserver());
}

void Tmainform::FormActivate() {
    ui_->ListView1->viewport()->update();
}

void Tmainform::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange both when the window gains activity and when it loses it; the
    // second test keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    // Closing must be allowed expressly; an ignored event leaves the window open with everything
    // still in place.
    bool canClose = false;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void Tmainform::FormCloseQuery(bool& canClose) {
    // Done before the question, so the music setting is stored even when the cook answers No.
    settings_->WritePlay(music_->SettingToStore());
    canClose =
        ShowMessage(QStringLiteral("Koniec pracy?"), QStringLiteral("Pytanie:"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!canClose)
        return;
    // The comment typed for the recipe shown last is kept; if it cannot be, the window stays
    // open so that the cook can copy it.
    if (!page_->SaveCurrentComment()) {
        canClose = false;
        return;
    }
    // Reached only when the window really closes; a cancelled close leaves the stored placement as
    // it was.
    StorePlacementAndSizes();
}

void Tmainform::Koniec1Click() {
    // Goes through closeEvent, so the menu command asks the same question and saves the same
    // things as the window's close button.
    close();
}

bool Tmainform::focusNextPrevChild(bool next) {
    // Worked out anew on each press of Tab, from the widgets as they are at that moment. When it
    // yields no target, Qt's own order is used.
    const QList<QWidget*> order = VisualFocusOrder(centralWidget());
    QWidget* target = NextInFocusOrder(order, focusWidget(), next);
    if (!target)
        return QMainWindow::focusNextPrevChild(next);
    // The reason is passed on because widgets act on it: a QLineEdit, for one, selects its text
    // when reached by Tab.
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// --- The handlers the form names, each forwarded to the part that keeps its feature ----------

void Tmainform::ListView2Change() {
    // The comment box still belongs to the recipe being left, so it is saved before Choose makes
    // another one current. If saving fails, the early return skips everything else, and the
    // commands stay right because the recipe has not changed.
    messages_->Guarded([this] {
        // The error box said why the comment was not written; staying on its recipe keeps the
        // typed text in the box until it can be saved (or the cook empties it).
        if (!page_->SaveCurrentComment())
            return lists_->ReselectQuietly(current_.Position());
        // With nothing selected the page stays as it is, and only the commands are updated.
        if (const std::optional<std::size_t> chosen = lists_->SelectedRecipe()) {
            page_->Choose(*chosen);
            book_->RecipeOpened(*chosen);
        }
        UpdateRecipeCommands();
    });
}

void Tmainform::BuildCategoryList() {
    lists_->BuildCategoryList();
}
void Tmainform::FillRecipeList(int mode) {
    lists_->FillRecipeList(mode);
}
std::vector<std::string> Tmainform::CategoryCaptions() const {
    return lists_->CategoryCaptions();
}
void Tmainform::ListView1Change() {
    lists_->ListView1Change();
}
void Tmainform::SpeedButton1Click() {
    lists_->Search();
}
void Tmainform::RenderRecipe(std::optional<std::size_t> p) {
    page_->RenderRecipe(p);
}
void Tmainform::ShowPage(const std::filesystem::path& path) {
    page_->ShowPage(path);
}
void Tmainform::SpinEdit1Change() {
    page_->SpinEdit1Change();
}
void Tmainform::SpeedButton7Click() {
    page_->SpeedButton7Click();
}
void Tmainform::CheckBox1Click(bool on) {
    kitchen_->CheckBox1Click(on);
}
void Tmainform::Przeliczwedlugskladnika1Click() {
    kitchen_->Przeliczwedlugskladnika1Click();
}
void Tmainform::WebBrowser1ContextPopup(const QPoint& pos) {
    kitchen_->WebBrowser1ContextPopup(pos);
}
bool Tmainform::ScaleByIngredient(std::size_t line, const QString& typed) {
    return kitchen_->ScaleByIngredient(line, typed);
}
bool Tmainform::KitchenAmounts() const {
    return kitchen_->KitchenAmounts();
}
void Tmainform::Wartosciodzywcze1Click(bool on) {
    nutrition_->Wartosciodzywcze1Click(on);
}
void Tmainform::DodajDoPlanu1Click() {
    plan_->DodajDoPlanu1Click();
}
void Tmainform::Ulubiony1Click() {
    plan_->Ulubiony1Click();
}
void Tmainform::CoUgotuje1Click() {
    plan_->CoUgotuje1Click();
}
void Tmainform::ListaZPlanu1Click() {
    plan_->ListaZPlanu1Click();
}
void Tmainform::PlanPortionsChange(int row, int portions) {
    plan_->PlanPortionsChange(row, portions);
}
void Tmainform::PlanUsunClick() {
    plan_->PlanUsunClick();
}
void Tmainform::PlanWyczyscClick() {
    plan_->PlanWyczyscClick();
}
// The reference leads into the plan part: it shows later edits of the plan and must not be kept
// beyond the window's life.
const std::vector<PlanEntry>& Tmainform::Plan() const {
    return plan_->Plan();
}
const std::vector<std::string>& Tmainform::Favourites() const {
    return plan_->Favourites();
}
void Tmainform::Dodajzdjecie1Click() {
    photo_->Dodajzdjecie1Click();
}
void Tmainform::Usunzdjecie1Click() {
    photo_->Usunzdjecie1Click();
}
void Tmainform::SavePhotoFor(std::size_t position, const QByteArray& bytes) {
    photo_->SavePhotoFor(position, bytes);
}

void Tmainform::Gotuj1Click() {
    cooking_->Gotuj1Click();
}
QWidget* Tmainform::CookingWindow() const {
    return cooking_->CookingWindow();
}
void Tmainform::PageControl1Change() {
    notebook_->PageControl1Change();
}
void Tmainform::ListBox1Click() {
    notebook_->ListBox1Click();
}
void Tmainform::SpeedButton2Click() {
    notebook_->SpeedButton2Click();
}
void Tmainform::ListBox1KeyDown(int key) {
    notebook_->ListBox1KeyDown(key);
}
void Tmainform::Otwrznotes1Click() {
    notebook_->Otwrznotes1Click();
}
void Tmainform::SpeedButton3Click() {
    output_->SpeedButton3Click();
}
void Tmainform::SpeedButton4Click() {
    output_->SpeedButton4Click();
}
void Tmainform::SpeedButton5Click() {
    output_->SpeedButton5Click();
}
void Tmainform::SpeedButton6Click() {
    output_->SpeedButton6Click();
}
void Tmainform::Informacje1Click() {
    music_->Informacje1Click();
}
void Tmainform::Image10Click() {
    music_->Image10Click();
}
void Tmainform::Aktywny1Click() {
    music_->Aktywny1Click();
}
void Tmainform::Timer1Timer() {
    music_->Timer1Timer();
}
void Tmainform::SetTimer1Interval(int ms) {
    music_->SetTimer1Interval(ms);
}
void Tmainform::Nowyprzepis1Click() {
    own_->Nowyprzepis1Click();
}
void Tmainform::Edytujprzepis1Click() {
    own_->Edytujprzepis1Click();
}
void Tmainform::Kopiujdomoich1Click() {
    own_->Kopiujdomoich1Click();
}
void Tmainform::Usunprzepis1Click() {
    own_->Usunprzepis1Click();
}
void Tmainform::Importujprzepis1Click() {
    own_->Importujprzepis1Click();
}
void Tmainform::Wklejprzepis1Click() {
    own_->Wklejprzepis1Click();
}

void Tmainform::Importujzestrony1Click() {
    own_->Importujzestrony1Click();
}
void Tmainform::Eksportuj1Click() {
    own_->Eksportuj1Click();
}
void Tmainform::Eksportujmoje1Click() {
    own_->Eksportujmoje1Click();
}
void Tmainform::Wspolnaksiazka1Click() {
    book_->Wspolnaksiazka1Click();
}
void Tmainform::Przeniesmoje1Click() {
    book_->Przeniesmoje1Click();
}

bool Tmainform::EditNewOwnRecipe(const TPrzepis& draft, const QString& caption,
                                 const std::vector<int>& markedRows) {
    return own_->EditNewOwnRecipe(draft, caption, markedRows);
}

void Tmainform::WebBrowser1BeforeNavigate2(const QString& address, bool& cancel) {
    // Called by the page view before each navigation, through the hook set in ConnectParts. The
    // output commands come on first, which ends their disabling at the start or after a removal;
    // the notebook part then sees the address and can stop the navigation through `cancel`.
    output_->EnableOutputCommands();
    notebook_->BeforeNavigate(address, cancel);
}
