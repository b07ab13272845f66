#include "ui/main/mainform.h"
#include "ui/common/path_text.h"
#include "ui/common/sharp_picture.h"
#include "ui/common/window_geometry.h"
#include "ui/main/mainform_extras.h"
#include "ui/main/mainform_plan.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include "ui/loading/odczytfrm.h"
#include "ui/main/category_list_model.h"
#include "ui/main/compact_tab_style.h"
#include "ui/main/desktop.h"
#include "ui/main/error_text.h"
#include "ui/main/focus_marker.h"
#include "ui/main/focus_order.h"
#include "ui/main/grid_delegate.h"
#include "ui/main/main_settings.h"
#include "ui/main/recipe_list_model.h"
#include "ui_mainform.h"

#include "core/database/database_loader.h"
#include "core/model/folder_setup.h"
#include "core/model/shown_files.h"
#include "core/notebook/notebook.h"
#include "core/text/errors.h"

using namespace solvarin;

namespace {

constexpr int kDesignWidth = 996;
constexpr int kDesignHeight = 611;
constexpr int kListView2Height = 217;
constexpr int kPanel4Width = 185;
constexpr int kTimer1DesignInterval = 1000;

} // namespace

Tmainform::Tmainform(MainformSetup setup, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::mainform>()),
      desktop_(setup.desktop ? std::move(setup.desktop) : std::make_shared<Desktop>()),
      settings_(std::make_unique<MainSettings>()),
      katalog_(setup.folder ? std::move(*setup.folder) : ProgramFolder(std::move(setup.katalog))) {
    ui_->setupUi(this);
    new FocusMarker(this);
    UseSharpPictures();
    setWindowTitle(QStringLiteral("Solvarin"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimer1DesignInterval);
    Timer1->start();
    SetUpLists();
    WireWidgets();
    WireMenu();
    odczytFrm_ = new TOdczytFrm(this);
    CreateKitchenControls();
    CreatePlanPart();
    CreateOwnRecipeActions();
    CreateExchangeActions();
    CreateCookingControls();
    CreateExtras();
    RestorePlacement();
}

Tmainform::~Tmainform() {
    // Hiding the children while the window goes settles a box still being edited; the
    // window's state is gone by then.
    ui_->SpinEdit1->SetSettle({});
    ui_->SpinEdit1->blockSignals(true);
    extras_.reset();
}

void Tmainform::UseSharpPictures() {
    const std::pair<QLabel*, const char*> pictures[] = {{ui_->Image1, ":/images/banner.png"},
                                                        {ui_->Image2, ":/images/filler.png"},
                                                        {ui_->Image3, ":/images/left.png"},
                                                        {ui_->Image4, ":/images/bottom1.png"},
                                                        {ui_->Image5, ":/images/bottom2.png"}};
    for (const auto& [label, path] : pictures)
        UseSharpPicture(label, QString::fromLatin1(path));
}

void Tmainform::SetUpLists() {
    categories_ = new CategoryListModel(this);
    categories_->SetIcons(QIcon(QStringLiteral(":/images/category.png")),
                          QIcon(QStringLiteral(":/images/lastsearch.png")),
                          QIcon(QStringLiteral(":/images/own-recipes.png")));
    recipes_ = new RecipeListModel(this);
    recipes_->SetIcons(QIcon(QStringLiteral(":/images/recipe.png")),
                       QIcon(QStringLiteral(":/images/own-recipe.png")));
    ui_->ListView1->setModel(categories_);
    ui_->ListView2->setModel(recipes_);
    // A refilled list starts at its top: the old scroll position would hide the first
    // recipes of the new one.
    connect(recipes_, &QAbstractItemModel::modelReset, ui_->ListView2,
            &QAbstractItemView::scrollToTop);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui_->ListView1),
                                    static_cast<QAbstractItemView*>(ui_->ListView2)}) {
        view->setItemDelegate(new GridDelegate(view));
        view->viewport()->setCursor(Qt::PointingHandCursor);
    }
    ui_->ListBox1->setItemDelegate(new GridDelegate(ui_->ListBox1, false));
    ui_->ListView1->header()->setStretchLastSection(true);
    // A caption longer than the panel is wide ("[Ostatnie wyszukiwanie]" at 185 pixels) goes
    // on to a second line beside its picture instead of being cut.
    ui_->ListView1->setWordWrap(true);
    ui_->ListView1->setTextElideMode(Qt::ElideNone);
    ui_->ListView2->header()->setStretchLastSection(true);
    // Every tab of the left panel stays in sight: with a larger desktop font the panel widens
    // to the tabs instead of hiding one behind scroll arrows. The tabs carry no pictures and
    // sit a little tighter, so at the usual font the three captions fit the design width.
    ui_->PageControl1->setUsesScrollButtons(false);
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(ui_->PageControl1);
    ui_->PageControl1->tabBar()->setStyle(tabStyle);
    ui_->Splitter1->setStretchFactor(0, 0);
    ui_->Splitter1->setStretchFactor(1, 1);
    ui_->Splitter2->setStretchFactor(0, 0);
    ui_->Splitter2->setStretchFactor(1, 1);
    ui_->Splitter3->setStretchFactor(0, 1);
    ui_->Splitter3->setStretchFactor(1, 0);
}

void Tmainform::WireWidgets() {
    connect(ui_->ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tmainform::ListView1Change);
    connect(ui_->ListView2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tmainform::ListView2Change);
    connect(ui_->SpinEdit1, &PortionsSpinBox::textEdited, this, &Tmainform::SpinEdit1Change);
    ui_->SpinEdit1->SetSettle([this](const QString& text) { return SettledPortionsText(text); });
    connect(ui_->Splitter3, &QSplitter::splitterMoved, this, &Tmainform::UpdateCommentFocus);
    ui_->komentarz->setTabChangesFocus(true);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &Tmainform::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &Tmainform::SpeedButton2Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &Tmainform::SpeedButton3Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &Tmainform::SpeedButton4Click);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &Tmainform::SpeedButton5Click);
    connect(ui_->SpeedButton6, &QToolButton::clicked, this, &Tmainform::SpeedButton6Click);
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, &Tmainform::SpeedButton7Click);
    connect(ui_->Image10, &QToolButton::clicked, this, &Tmainform::Image10Click);
    connect(ui_->PageControl1, &QTabWidget::currentChanged, this, &Tmainform::PageControl1Change);
    connect(ui_->ListBox1, &QListWidget::itemSelectionChanged, this, &Tmainform::ListBox1Click);
    connect(ui_->ListBox1, &QListWidget::itemActivated, this, &Tmainform::ListBox1Click);
    ui_->ListBox1->installEventFilter(this);
    ui_->WebBrowser1->SetBeforeNavigate([this](const QString& address, bool& cancel) {
        WebBrowser1BeforeNavigate2(address, cancel);
    });
    ui_->WebBrowser1->SetExternalHandler([this](const QUrl& url) { OpenExternal(url); });
    ui_->WebBrowser1->SetFileCheck([this](const std::filesystem::path& file) {
        std::optional<std::filesystem::path> shown;
        Guarded([&] { shown = ShownFile(katalog_, file); });
        return shown;
    });
    connect(ui_->ListView2, &QAbstractItemView::clicked, this, &Tmainform::ListView2Clicked);
    connect(ui_->ListView2, &QAbstractItemView::activated, this, &Tmainform::ListView2Clicked);
    connect(Timer1, &QTimer::timeout, this, &Tmainform::Timer1Timer);
}

void Tmainform::WireMenu() {
    connect(ui_->Wylij1, &QAction::triggered, this, &Tmainform::SpeedButton6Click);
    connect(ui_->Drukuj1, &QAction::triggered, this, &Tmainform::SpeedButton4Click);
    connect(ui_->Zapisz1, &QAction::triggered, this, &Tmainform::SpeedButton3Click);
    connect(ui_->Koniec1, &QAction::triggered, this, &Tmainform::Koniec1Click);
    connect(ui_->Kopiuj1, &QAction::triggered, this, &Tmainform::SpeedButton5Click);
    connect(ui_->Szukaj1, &QAction::triggered, this, &Tmainform::SpeedButton1Click);
    connect(ui_->Otwrznotes1, &QAction::triggered, this, &Tmainform::Otwrznotes1Click);
    connect(ui_->Aktywny1, &QAction::triggered, this, &Tmainform::Aktywny1Click);
    connect(ui_->Informacje1, &QAction::triggered, this, &Tmainform::Informacje1Click);
}

void Tmainform::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

QMessageBox::StandardButton Tmainform::ShowMessage(const QString& text, const QString& caption,
                                                   QMessageBox::Icon icon,
                                                   QMessageBox::StandardButtons buttons) {
    return desktop_->Message(this, MessageRequest{text, caption, icon, buttons});
}

void Tmainform::ShowError(const QString& text) {
    ShowMessage(ErrorBoxText(text), kErrorCaption, QMessageBox::Critical, QMessageBox::Ok);
}

// --- Placement and sizes ---------------------------------------------------------------------

void Tmainform::RestorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::optional<WindowPlacement> placement = settings_->ReadPlacement();
    bool onScreen = false;
    if (placement)
        for (const QScreen* s : QGuiApplication::screens())
            onScreen = onScreen || s->availableGeometry().intersects(placement->normal);
    if (placement && onScreen) {
        setGeometry(placement->normal);
        if (placement->maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    resize(kDesignWidth, kDesignHeight);
    if (screen)
        CentreOnScreen(*this, screen);
}

void Tmainform::RestoreSizes() {
    const auto place = [](QSplitter* splitter, int first) {
        const int total = TotalSize(*splitter);
        if (total <= 0)
            return;
        first = std::clamp(first, 0, total);
        splitter->setSizes({first, total - first});
    };
    // Never narrower than designed, nor than its tabs need at the desktop's font.
    const int narrowest = std::max(kPanel4Width, ui_->PageControl1->minimumSizeHint().width());
    ui_->Panel4->setMinimumWidth(narrowest);
    place(ui_->Splitter1, std::max(settings_->ReadPanel4Width(kPanel4Width), narrowest));
    place(ui_->Splitter2, settings_->ReadListView2Height(kListView2Height));
    SetCommentWidth(0);
}

void Tmainform::StorePlacementAndSizes() {
    settings_->WritePlacement(WindowPlacement{normalGeometry(), isMaximized()}, logicalDpiX());
    settings_->WriteSizes(ui_->ListView2->height(), ui_->Panel4->width());
}

// --- Lifecycle -------------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RestoreSizes();
    FormShow();
}

void Tmainform::FormShow() {
    if (settings_->ReadPlay(-1) == -1)
        settings_->WritePlay(100);
    DisableOutputCommands();
    Guarded([this] { PrepareFolders(katalog_); });
    // What a killed run was writing is of no use to anyone and would show up as entries.
    RemoveLeftoverTempFiles(katalog_);
    solvarin::LoadProgramFolder(katalog_, kolekcja_, LoadingWindowObserver());
    BuildCategoryList();
    LoadCooksFiles();
    WatchCooksFiles();
    SelectRandomEntries();
    ApplyStoredMusic();
}

LoadObserver Tmainform::LoadingWindowObserver() {
    LoadObserver observer;
    observer.begin = [this](const std::filesystem::path& file) {
        odczytFrm_->BeginFile(PathText(file));
    };
    observer.progress = [this](int32_t counter) { odczytFrm_->ShowCounter(counter); };
    observer.end = [this](int32_t counter) { odczytFrm_->EndFile(counter); };
    // The other files are still read: the cook learns which one is cut short, and why.
    observer.failed = [this](const std::string& message) { ShowError(QString::fromUtf8(message)); };
    return observer;
}

void Tmainform::LoadDatabase(const std::filesystem::path& file) {
    solvarin::LoadDatabase(file, kolekcja_, LoadingWindowObserver());
}

void Tmainform::FormActivate() {
    ui_->ListView1->viewport()->update();
}

void Tmainform::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tmainform::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void Tmainform::FormCloseQuery(bool& canClose) {
    settings_->WritePlay(extras_->music->SettingToStore());
    canClose =
        ShowMessage(QStringLiteral("Koniec pracy?"), QStringLiteral("Pytanie:"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (!canClose)
        return;
    // The comment typed for the recipe shown last is kept; if it cannot be, the window stays
    // open so that the cook can copy it.
    if (!SaveCurrentComment()) {
        canClose = false;
        return;
    }
    StorePlacementAndSizes();
}

void Tmainform::Koniec1Click() {
    close();
}

bool Tmainform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            ListBox1KeyDown(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tmainform::focusNextPrevChild(bool next) {
    const QList<QWidget*> order = VisualFocusOrder(centralWidget());
    QWidget* target = NextInFocusOrder(order, focusWidget(), next);
    if (!target)
        return QMainWindow::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
