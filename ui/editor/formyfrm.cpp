/*
 * Collects the four forms of one word missing from the dictionary, either a unit or an ingredient
 * name. The constructor fills the boxes with a proposal, and from then on each change of text
 * renders the recipe line again through UpdatePreview. PrzyciskiAccepted closes the dialog only
 * once the forms pass its checks. Unit and Ingredient both build on Entry, so the preview, the
 * last check and the result see the same converted text.
 */
#include "ui/editor/formyfrm.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/database/database_writer.h"
#include "core/database/own_recipes.h"
#include "core/render/form_proposal.h"
#include "ui/common/cp1250_text.h"
#include "ui_formyfrm.h"

using namespace solvarin;

// `kolekcja` is kept by reference and must outlive the dialog, since each preview reads it; `line`
// and `known` are copied.
TFormyFrm::TFormyFrm(const TKolekcja& kolekcja, const TSkladnik& line, bool unit,
                     const NewWords& known, QWidget* parent, bool asRead)
    : QDialog(parent), ui_(std::make_unique<Ui::FormyFrm>()), kolekcja_(kolekcja), line_(line),
      unit_(unit), known_(known) {
    ui_->setupUi(this);
    ui_->Przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    const std::string& word = unit ? line.jednostka : line.nazwa;
    setWindowTitle(unit ? QStringLiteral("Nowa jednostka") : QStringLiteral("Nowy składnik"));
    ui_->Naglowek->setText(
        (unit ? QStringLiteral("Jednostki „%1” nie ma jeszcze w słowniku.")
              : QStringLiteral("Składnika „%1” nie ma jeszcze w słowniku."))
            .arg(FromCp1250(word)) +
        QStringLiteral(" Podaj jej formy po liczbach 1, 2, 5 i 1/2; propozycja pochodzi od słowa o "
                       "podobnej końcówce."));
    // Both kinds end up in a TSlwJednostka, so one piece of code fills the boxes; `asRead` matters
    // only for an ingredient name.
    TSlwJednostka proposal;
    bool sure = false;
    if (unit) {
        const FormsProposal<TSlwJednostka> p = ProposeUnitForms(kolekcja, word);
        proposal = p.forms;
        sure = p.sure;
    } else {
        const FormsProposal<TSlwSkladnik> p = asRead
                                                  ? ProposeCountedForms(kolekcja, word, line.ilosc)
                                                  : ProposeIngredientForms(kolekcja, word);
        proposal = {p.forms.nazwa, p.forms.m_lp, p.forms.m_lm, p.forms.d_lm, p.forms.d_lp};
        sure = p.sure;
    }
    ui_->Mlp->setText(FromCp1250(proposal.m_lp));
    ui_->Mlm->setText(FromCp1250(proposal.m_lm));
    ui_->Dlm->setText(FromCp1250(proposal.d_lm));
    ui_->Dlp->setText(FromCp1250(proposal.d_lp));
    // Connected after the boxes are filled, so the setText calls above don't each render a
    // preview; the UpdatePreview call below makes the first one.
    for (QLineEdit* edit : {ui_->Mlp, ui_->Mlm, ui_->Dlm, ui_->Dlp})
        connect(edit, &QLineEdit::textChanged, this, &TFormyFrm::UpdatePreview);
    // Has to follow the heading's setText above, because it appends to that text.
    if (!sure)
        MarkEveryField(unit);
    connect(ui_->Przyciski, &QDialogButtonBox::accepted, this, &TFormyFrm::PrzyciskiAccepted);
    connect(ui_->Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdatePreview();
    ui_->Mlp->setFocus();
}

// Defined here because the unique_ptr needs the complete Ui::FormyFrm to delete it, and the header
// only declares that class.
TFormyFrm::~TFormyFrm() = default;

void TFormyFrm::MarkEveryField(bool unit) {
    ui_->Naglowek->setText(
        ui_->Naglowek->text() +
        (unit ? QStringLiteral(" Żadna znana jednostka nie podpowiada jej form: wpisano samo "
                               "słowo, sprawdź każdą formę.")
              : QStringLiteral(" Żaden znany składnik nie podpowiada jego form: wpisano samo "
                               "słowo, sprawdź każdą formę.")));
    // The style sheet is itself the mark: FieldsToCheck reads it back, so any other style set on
    // these boxes would count as one. textEdited fires for typing but not for setText.
    for (QLineEdit* edit : {ui_->Mlp, ui_->Mlm, ui_->Dlm, ui_->Dlp}) {
        edit->setStyleSheet(QStringLiteral("background: #fbe9a8;"));
        edit->setToolTip(QStringLiteral("Sprawdź tę formę"));
        // The cook's own typing is the check: the mark goes with it.
        connect(edit, &QLineEdit::textEdited, edit, [edit] {
            edit->setStyleSheet(QString());
            edit->setToolTip(QString());
        });
    }
}

QStringList TFormyFrm::FieldsToCheck() const {
    QStringList marked;
    for (const QLineEdit* edit : {ui_->Mlp, ui_->Mlm, ui_->Dlm, ui_->Dlp})
        if (!edit->styleSheet().isEmpty())
            marked << edit->objectName();
    return marked;
}

// The name is taken from the line unchanged; only the forms are converted and folded.
TSlwJednostka TFormyFrm::Entry() const {
    const std::string& word = unit_ ? line_.jednostka : line_.nazwa;
    const auto form = [](const QLineEdit* edit) { return FoldWhiteSpace(ToCp1250(edit->text())); };
    return {word, form(ui_->Mlp), form(ui_->Mlm), form(ui_->Dlm), form(ui_->Dlp)};
}

TSlwJednostka TFormyFrm::Unit() const {
    return Entry();
}

TSlwSkladnik TFormyFrm::Ingredient() const {
    const TSlwJednostka e = Entry();
    return {e.nazwa, e.m_lp, e.m_lm, e.d_lm, e.d_lp};
}

QString TFormyFrm::Preview() const {
    return ui_->Podglad->text();
}

// Takes the word being edited from the boxes and the line's other word from `known_`. For a new
// ingredient whose unit was given before, findUnit supplies that unit's forms; when no name
// matches, PreviewLine gets a null pointer instead.
void TFormyFrm::UpdatePreview() {
    const auto findUnit = [this]() -> const TSlwJednostka* {
        for (const TSlwJednostka& e : known_.jednostki)
            if (e.nazwa == line_.jednostka)
                return &e;
        return nullptr;
    };
    const auto findName = [this]() -> const TSlwSkladnik* {
        for (const TSlwSkladnik& e : known_.skladniki)
            if (e.nazwa == line_.nazwa)
                return &e;
        return nullptr;
    };
    const TSlwJednostka unit = Unit();
    const TSlwSkladnik name = Ingredient();
    const std::array<std::string, 4> lines =
        PreviewLine(kolekcja_, line_, unit_ ? &unit : findUnit(), unit_ ? findName() : &name);
    QStringList shown;
    for (const std::string& l : lines)
        shown.push_back(FromCp1250(l));
    ui_->Podglad->setText(shown.join(u'\n'));
}

void TFormyFrm::PrzyciskiAccepted() {
    // Stops at the first failing box and puts the cursor there. The code page is checked on the
    // raw text, before Unit converts it, so the message can name the character as typed.
    for (QLineEdit* edit : {ui_->Mlp, ui_->Mlm, ui_->Dlm, ui_->Dlp}) {
        const std::string missing = FirstNotInCp1250(edit->text().toStdString());
        if (edit->text().trimmed().isEmpty() || !missing.empty()) {
            ui_->Komunikat->setText(
                missing.empty() ? QStringLiteral("Wpisz wszystkie cztery formy.")
                                : QStringLiteral("Znak „%1” nie mieści się w stronie kodowej "
                                                 "Windows-1250.")
                                      .arg(QString::fromStdString(missing)));
            edit->setFocus();
            return;
        }
    }
    if (const auto problem = FindUnstorable(Unit(), unit_ ? "Jednostka" : "Składnik")) {
        ui_->Komunikat->setText(
            QString::fromStdString(problem->field + ": " + problem->reason + "."));
        return;
    }
    accept();
}
