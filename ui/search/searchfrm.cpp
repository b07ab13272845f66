#include "ui/search/searchfrm.h"

#include "core/nutrition/food_restrictions.h"
#include "core/nutrition/portion_nutrition.h"
#include "core/text/text.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/sharp_picture.h"
#include "ui/common/window_geometry.h"
#include "ui/search/pick_list.h"
#include "ui_searchfrm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

void TSearchfrm::FitRightColumn() {
    // The chosen time or calorie band is read in the closed box: the right column and the
    // dialog grow by what its longest entry needs.
    int extra = 0;
    for (QComboBox* box : {ui_->ComboBox14, ui_->ComboBox13}) {
        const QComboBox::SizeAdjustPolicy policy = box->sizeAdjustPolicy();
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        extra = std::max(extra, box->sizeHint().width() - box->width());
        box->setSizeAdjustPolicy(policy);
    }
    if (extra <= 0)
        return;
    for (QComboBox* box : {ui_->ComboBox11, ui_->ComboBox14, ui_->ComboBox13}) {
        box->resize(box->width() + extra, box->height());
        QWidget* frame = box->parentWidget();
        frame->resize(frame->width() + extra, frame->height());
    }
    setFixedSize(width() + extra, height());
}

void TSearchfrm::AddFoodChoices() {
    // Under the check box, left of the buttons: the designed places of the rest stay.
    ComboBox15 = new QComboBox(this);
    ComboBox15->setObjectName(QStringLiteral("ComboBox15"));
    ComboBox15->setGeometry(55, 214, 155, 21);
    ComboBox15->addItem(QStringLiteral("bez alergenu\u2026"));
    for (std::size_t i = 0; i < solvarin::kAllergenCount; ++i)
        ComboBox15->addItem(QStringLiteral("bez: ") +
                            solvarin::FromCp1250(AllergenName(static_cast<solvarin::Allergen>(i))));
    ComboBox15->setToolTip(QStringLiteral("Pomija przepisy z wybranym alergenem, a tak\u017Ce "
                                          "te ze sk\u0142adnikiem spoza tabeli warto\u015Bci"));
    ComboBox16 = new QComboBox(this);
    ComboBox16->setObjectName(QStringLiteral("ComboBox16"));
    ComboBox16->setGeometry(215, 214, 135, 21);
    ComboBox16->addItem(QStringLiteral("dieta\u2026"));
    for (std::size_t i = 0; i < solvarin::kDietCount; ++i)
        ComboBox16->addItem(solvarin::FromCp1250(DietName(static_cast<solvarin::Diet>(i))));
    ComboBox16->setToolTip(QStringLiteral("Tylko przepisy tej diety: ka\u017Cdy sk\u0142adnik "
                                          "znany z tabeli warto\u015Bci"));
    for (QComboBox* box : {ComboBox15, ComboBox16})
        solvarin::WidenPopup(*box);
    QWidget::setTabOrder(ui_->CheckBox1, ComboBox15);
    QWidget::setTabOrder(ComboBox15, ComboBox16);
}

TSearchfrm::TSearchfrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::Searchfrm>()) {
    ui_->setupUi(this);
    solvarin::UseSharpPicture(ui_->Image1, QStringLiteral(":/images/search.png"));
    setFixedSize(536, 237);
    // The places are in pixels, so the text keeps one pixel size on every screen.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // The check box's text is longer than its designed width in most fonts; the room up to
    // the buttons is free.
    ui_->CheckBox1->resize(std::max(ui_->CheckBox1->width(), ui_->CheckBox1->sizeHint().width()),
                           ui_->CheckBox1->height());
    solvarin::WidenPopup(*ui_->ComboBox13);
    solvarin::WidenPopup(*ui_->ComboBox14);
    FitRightColumn();
    AddFoodChoices();

    // Esc and the close box already reject; Button3 keeps its caption, but its shortcut would
    // make Alt+A ambiguous with SpeedButton2's, and an ambiguous shortcut clicks nothing.
    ui_->Button3->setShortcut(QKeySequence());

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TSearchfrm::Button2Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TSearchfrm::Button2Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TSearchfrm::SpeedButton2Click);
    connect(ui_->Button3, &QPushButton::clicked, this, &TSearchfrm::SpeedButton2Click);

    // Key preview: the dialog sees each key before the control that has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

TSearchfrm::~TSearchfrm() = default;

void TSearchfrm::SetCollection(solvarin::TKolekcja& kolekcja) {
    kolekcja_ = &kolekcja;
}

void TSearchfrm::SetLists(const solvarin::SearchLists& lists) {
    lists_ = &lists;
}

void TSearchfrm::SetIndex(const solvarin::SearchIndex* index) {
    index_ = index;
}

void TSearchfrm::SetNutritionTable(const solvarin::NutritionTable* table) {
    nutrition_ = table;
}

solvarin::SearchCriteria TSearchfrm::Criteria() const {
    using solvarin::ChosenValue;
    solvarin::SearchCriteria criteria;
    criteria.name = solvarin::ToCp1250(ui_->Edit1->text());
    criteria.nameUnwritable = !solvarin::IsCp1250Writable(ui_->Edit1->text().toStdString());
    for (const QComboBox* list :
         {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3, ui_->ComboBox4, ui_->ComboBox5})
        criteria.ingredients.push_back(ChosenValue(*list).value_or(std::string()));
    criteria.allIngredients = ui_->Wszystkie1->isChecked();
    for (const QComboBox* list : {ui_->ComboBox7, ui_->ComboBox8, ui_->ComboBox9})
        criteria.categories.push_back(ChosenValue(*list).value_or(std::string()));
    criteria.allCategories = ui_->Wszystkie2->isChecked();
    criteria.cuisine = ChosenValue(*ui_->ComboBox11);
    criteria.timeBand = std::max(ui_->ComboBox14->currentIndex(), 0);
    criteria.calorieBand = std::max(ui_->ComboBox13->currentIndex(), 0);
    criteria.rating = ChosenValue(*ui_->ComboBox12);
    criteria.photos = ui_->Zdjecia->isChecked();
    criteria.entryDate = ui_->JvDateEdit1->Value();
    criteria.dateRelation = ui_->w->isChecked()    ? solvarin::DateRelation::W
                            : ui_->po->isChecked() ? solvarin::DateRelation::Po
                                                   : solvarin::DateRelation::Przed;
    criteria.replacePrevious = ui_->CheckBox1->isChecked();
    if (const int allergen = ComboBox15->currentIndex(); allergen > 0)
        criteria.food.Avoid(static_cast<solvarin::Allergen>(allergen - 1));
    if (const int diet = ComboBox16->currentIndex(); diet > 0)
        criteria.food.Require(static_cast<solvarin::Diet>(diet - 1));
    criteria.nutritionTable = nutrition_;
    return criteria;
}

void TSearchfrm::FormShow() {
    ui_->Edit1->clear();
    if (lists_ == nullptr)
        return;
    // Each value list is sorted once and copied into every pick list it feeds.
    const auto ingredients = solvarin::SortedEntries(lists_->ingredients);
    for (QComboBox* list :
         {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3, ui_->ComboBox4, ui_->ComboBox5})
        solvarin::FillPickList(*list, ingredients);
    const auto categories = solvarin::SortedEntries(lists_->categories);
    for (QComboBox* list : {ui_->ComboBox7, ui_->ComboBox8, ui_->ComboBox9})
        solvarin::FillPickList(*list, categories);
    solvarin::FillPickList(*ui_->ComboBox11, solvarin::SortedEntries(lists_->cuisines));
    solvarin::FillPickList(*ui_->ComboBox12, solvarin::SortedEntries(lists_->ratings));
}

void TSearchfrm::Button2Click() {
    if (kolekcja_ == nullptr)
        return;
    {
        const solvarin::BusyCursor busy;
        if (index_ != nullptr)
            solvarin::RunSearch(*kolekcja_, Criteria(), *index_);
        else
            solvarin::RunSearch(*kolekcja_, Criteria());
    }
    accept();
}

void TSearchfrm::SpeedButton2Click() {
    reject();
}

bool TSearchfrm::FormKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    Button2Click();
    return true;
}

void TSearchfrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreen();
        FormShow();
        ui_->Edit1->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

bool TSearchfrm::eventFilter(QObject* watched, QEvent* event) {
    // An open pick list is a window of its own: there Enter chooses the entry.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Taken once, at the widget that has the focus, so that one press runs one search.
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key()))
            return true;
    }
    // Tab into a pair of radio buttons lands on the chosen one, where the arrows then work.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* radio = qobject_cast<QRadioButton*>(watched);
        if (radio != nullptr && !radio->isChecked() &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (QRadioButton* other :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                if (other->isChecked()) {
                    other->setFocus(reason);
                    break;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchfrm::CentreOnScreen() {
    solvarin::CentreOnScreen(*this,
                             parentWidget() != nullptr ? parentWidget()->screen() : screen());
}
