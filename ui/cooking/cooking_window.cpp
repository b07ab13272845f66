/*
 * Leads the cook through a recipe one step at a time, with countdown timers, an alarm and a hold
 * on the screen saver. The constructor cuts the recipe into steps once; after that step_ says
 * where the cook is, and ShowStep redraws the text and the timer buttons from it. Starting or
 * dismissing a timer is followed by RebuildStrip, which matches the strip's buttons to timers_.
 * While timers exist, a repeating tick calls RefreshTimers for the countdowns, the flashing and
 * the chime. Keys, clicks and buttons lead into these same methods.
 */
#include "ui/cooking/cooking_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "core/cooking/cooking_steps.h"
#include "core/cooking/deadline_clock.h"
#include "core/cooking/ingredient_mentions.h"
#include "core/render/page_rules.h"
#include "core/text/markup_text.h"
#include "core/text/text.h"
#include "core/words/word_forms.h"
#include "ui/common/cp1250_text.h"
#include "ui/common/path_text.h"
#include "ui/cooking/cooking_look.h"
#include "ui/cooking/screen_inhibitor.h"
#include "ui/cooking/wrap_layout.h"
#include "ui/music/chime.h"

namespace solvarin {

namespace {

// RefreshTimers counts in ticks, so the pace of the chime and of the flashing follows this value.
constexpr int kTickMs = 250;
// The chime sounds again every two seconds while a timer rings untouched.
constexpr int kChimeEveryTicks = 8;
// Stands for the amount's colour in a step's words until the look is known.
const QString kAmountColour = QStringLiteral("#amountcolour");

// "na 1 porcję", "na 2 porcje", "na 5 porcji", "na 1 1/2 porcji"; empty without portions.
QString PortionsCaption(const TPrzepis& recipe) {
    // docelowa counts when it is set, otherwise porcje. With both zero the caption is empty and
    // BuildHeader hides its label.
    TIlosc portions = recipe.docelowa.IsZero() ? recipe.porcje : recipe.docelowa;
    if (portions.IsZero())
        return {};
    const std::optional<NumeralForm> form = NumeralFormFor(portions.ToFloat());
    const char* word = !form                        ? "porcji"
                       : *form == NumeralForm::m_lp ? "porcj\u0119"
                       : *form == NumeralForm::m_lm ? "porcje"
                                                    : "porcji";
    return QStringLiteral("na %1 %2")
        .arg(QString::fromStdString(portions.Written()), QString::fromUtf8(word));
}

// Only Yes gives true. No is the default button, so a stray Enter neither stops a timer nor ends
// the cooking.
bool AskInBox(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, QStringLiteral("Pytanie:"), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// For recipe text put into a rich-text label: a "<" or "&" in it shows as itself instead of
// starting markup.
QString Escaped(std::string_view cp1250) {
    return FromCp1250(cp1250).toHtmlEscaped();
}

// A label in a frameless scroll area: a long list or step scrolls instead of making the window
// taller than the screen (a window manager will not fill the screen with it then).
QScrollArea* Scrolled(QLabel* label) {
    auto* area = new QScrollArea(label->parentWidget());
    // The area takes over the label as its child, so the caller places only the area in a layout
    // and keeps its pointer to the label.
    area->setWidget(label);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without focus here, the arrow and page keys reach the window, where they change the step,
    // instead of scrolling.
    area->setFocusPolicy(Qt::NoFocus);
    // The window's own background shows through, as without the area.
    area->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget switches this on, so it has to be switched off after that call.
    label->setAutoFillBackground(false);
    return area;
}

QPushButton* FlatButton(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    // Keys belong to the window (Space goes forward), so no button holds the focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Builds the widgets first and paints them last, because ApplyLook and UpdateFonts reach into most
// of them. The clock is taken from options_, as the parameter has already been moved from; without
// one the timers run on DeadlineClockMs.
CookingWindow::CookingWindow(const TPrzepis& recipe, const TKolekcja& dicts, Options options,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), options_(std::move(options)),
      timers_(options_.clock ? options_.clock : CookingTimers::Clock(DeadlineClockMs)) {
    setObjectName(QStringLiteral("CookingWindow"));
    setWindowTitle(QStringLiteral("Gotuj: ") + FromCp1250(recipe.tytul));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    BuildSteps(recipe, dicts, options_.measures);

    auto* outer = new QVBoxLayout(this);
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("TimerStrip"));
    stripLayout_ = new WrapLayout(strip_);
    // Stays hidden until RebuildStrip finds a timer to show.
    strip_->hide();
    outer->addWidget(strip_);

    outer->addWidget(BuildHeader(recipe));

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    photo_ = BuildPhoto();
    left->addWidget(photo_);
    ingredients_ = new QLabel(IngredientsHtml(recipe, dicts, options_.measures), this);
    ingredients_->setObjectName(QStringLiteral("Ingredients"));
    ingredients_->setTextFormat(Qt::RichText);
    ingredients_->setWordWrap(true);
    ingredients_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    left->addWidget(Scrolled(ingredients_), 1);
    // Spare width is shared 1 to 2 between this column and the step's.
    body->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    counter_ = new QLabel(this);
    counter_->setObjectName(QStringLiteral("StepCounter"));
    right->addWidget(counter_);
    stepText_ = new QLabel(this);
    stepText_->setObjectName(QStringLiteral("StepText"));
    stepText_->setTextFormat(Qt::RichText);
    stepText_->setWordWrap(true);
    stepText_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(Scrolled(stepText_), 1);
    durationRow_ = new QWidget(this);
    durationLayout_ = new WrapLayout(durationRow_);
    right->addWidget(durationRow_);
    body->addLayout(right, 2);
    outer->addLayout(body, 1);

    hint_ = new QLabel(QStringLiteral("Spacja, \u2192: dalej \u00B7 \u2190: wstecz \u00B7 "
                                      "1\u20139: minutnik \u00B7 Enter: wycisz \u00B7 "
                                      "Esc: koniec gotowania"),
                       this);
    hint_->setObjectName(QStringLiteral("Hint"));
    hint_->setWordWrap(true);
    outer->addWidget(BuildButtons());
    outer->addWidget(hint_);

    // Over everything else, across the window, while a timer rings.
    alarm_ = new QLabel(this);
    // The band belongs to no layout, so it can lie across the other widgets; PlaceAlarm sets its
    // position and size by hand.
    alarm_->setObjectName(QStringLiteral("TimerAlarm"));
    alarm_->setTextFormat(Qt::RichText);
    alarm_->setAlignment(Qt::AlignCenter);
    alarm_->setWordWrap(true);
    alarm_->setAutoFillBackground(true);
    alarm_->hide();

    // Made but not started: StartStepTimer sets it going, and RebuildStrip stops it when the last
    // timer is gone.
    tick_ = new QTimer(this);
    tick_->setInterval(kTickMs);
    connect(tick_, &QTimer::timeout, this, &CookingWindow::RefreshTimers);

    if (options_.keepScreenAwake)
        inhibitor_ =
            std::make_unique<ScreenInhibitor>(QStringLiteral("Gotowanie wed\u0142ug przepisu"));
    // Asks whether the hold is really active, not whether it was wanted, so the sign does not
    // promise what the desktop refused.
    awake_->setVisible(ScreenKeptAwake());
    // Without a given choice the look follows the desktop: a window colour with a lightness below
    // 128, on a scale of 0 to 255, starts dark. Has to be settled before ApplyLook, which picks
    // the colours by it.
    dark_ = options_.dark.value_or(palette().color(QPalette::Window).lightness() < 128);
    ApplyLook();
    UpdateFonts();
}

QWidget* CookingWindow::BuildHeader(const TPrzepis& recipe) {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(FromCp1250(recipe.tytul), header);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setWordWrap(true);
    row->addWidget(title_, 1);
    portions_ = new QLabel(PortionsCaption(recipe), header);
    portions_->setObjectName(QStringLiteral("Portions"));
    portions_->setVisible(!portions_->text().isEmpty());
    row->addWidget(portions_);
    awake_ = new QLabel(QStringLiteral("\u2600 ekran nie zga\u015Bnie"), header);
    awake_->setObjectName(QStringLiteral("AwakeSign"));
    awake_->setToolTip(QStringLiteral("Wygaszacz ekranu czeka, dop\u00F3ki gotujesz."));
    row->addWidget(awake_);
    return header;
}

// Only reads the picture. UpdateFonts later scales it into the label, and ShowPhotoOnFirstScreen
// decides whether it is seen. Without a path, or when reading fails, photoImage_ stays null and
// the label stays hidden.
QLabel* CookingWindow::BuildPhoto() {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Photo"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    if (options_.photo.empty())
        return label;
    // The photo is the program's own full.jpg, bounded in size when it was made.
    QImageReader reader(PathText(options_.photo));
    // Turns the picture as its stored orientation asks; it has an effect only when set before
    // read().
    reader.setAutoTransform(true);
    photoImage_ = reader.read();
    return label;
}

// isHidden rather than isVisible: the answer holds even while the window itself is not yet on the
// screen.
bool CookingWindow::PhotoShown() const {
    return !photo_->isHidden();
}

QWidget* CookingWindow::BuildButtons() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Buttons"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const auto add = [bar, row](const char* name, const QString& text) {
        QPushButton* b = FlatButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    back_ = add("Wstecz", QStringLiteral("\u25C0 Wstecz"));
    forward_ = add("Dalej", QStringLiteral("Dalej \u25B6"));
    row->addStretch(1);
    // The caption depends on the look, so ApplyLook writes it.
    lookButton_ = add("Wyglad", QString());
    finish_ = add("Zakoncz", QStringLiteral("Zako\u0144cz"));
    connect(back_, &QPushButton::clicked, this, &CookingWindow::PreviousStep);
    connect(forward_, &QPushButton::clicked, this, &CookingWindow::NextStep);
    // Goes through closeEvent like every other way of closing, so running timers are still asked
    // about.
    connect(finish_, &QPushButton::clicked, this, &QWidget::close);
    connect(lookButton_, &QPushButton::clicked, this, [this] { SetDark(!dark_); });
    return bar;
}

void CookingWindow::SetDark(bool dark) {
    dark_ = dark;
    ApplyLook();
}

void CookingWindow::ApplyLook() {
    setStyleSheet(CookingStyleSheet(dark_ ? DarkCookingLook() : LightCookingLook()));
    // The button names the look it leads to, not the present one: "Jasny" while the window is
    // dark.
    lookButton_->setText(dark_ ? QStringLiteral("Jasny") : QStringLiteral("Ciemny"));
    lookButton_->setToolTip(dark_ ? QStringLiteral("Jasne t\u0142o, ciemne litery")
                                  : QStringLiteral("Ciemne t\u0142o, jasne litery"));
    // The step's amounts take the look's colour.
    ShowStep();
}

// Deleting what the members own needs ScreenInhibitor and Chime as complete types, which the
// includes above provide.
CookingWindow::~CookingWindow() = default;

bool CookingWindow::ScreenKeptAwake() const {
    return inhibitor_ && inhibitor_->Active();
}

// Cuts each step at its ingredient mentions and joins the pieces again as HTML, the mentions in
// bold. pos is the first byte not yet copied: in "Dodaj sól." a mention with begin 6 and length 3
// gives "Dodaj ", then bold "sól", and pos 9 leaves ".". The mentions must come in order and not
// overlap, or m.begin - pos would wrap round.
void CookingWindow::BuildSteps(const TPrzepis& recipe, const TKolekcja& dicts, Measures measures) {
    for (const std::string& text : RecipeSteps(recipe)) {
        Step step;
        // The plain text is kept beside the HTML because the durations' positions count its bytes,
        // not those of the marked-up form.
        step.text = text;
        step.durations = StepPauses(text);
        std::size_t pos = 0;
        for (const PlacedMention& p : MentionsWithAmounts(text, recipe, dicts, measures)) {
            const Mention& m = p.mention;
            step.html += Escaped(std::string_view(text).substr(pos, m.begin - pos));
            step.html += QStringLiteral("<b>") +
                         Escaped(std::string_view(text).substr(m.begin, m.length)) +
                         QStringLiteral("</b>");
            // The colour goes in as a placeholder: steps are built once, but the look can change
            // while cooking.
            if (!p.amount.empty())
                // The number and its unit never end up on two lines.
                step.html += QStringLiteral(" <span style=\"color:") + kAmountColour +
                             QStringLiteral("\">(") +
                             Escaped(p.amount).replace(u' ', QChar(0x00A0)) +
                             QStringLiteral(")</span>");
            pos = m.begin + m.length;
        }
        // The rest after the last mention, or the whole text when there is none. pos may equal the
        // length, which gives an empty piece.
        step.html += Escaped(std::string_view(text).substr(pos));
        steps_.push_back(std::move(step));
    }
}

QString CookingWindow::IngredientsHtml(const TPrzepis& recipe, const TKolekcja& dicts,
                                       Measures measures) const {
    QString html = QStringLiteral("<p><b>Sk\u0142adniki</b></p>");
    const TIlosc factor = ScalingFactor(recipe);
    // Without ingredient lines, the list is drawn from the description, split at ", " and shown as
    // written, with no scaling. An empty text splits into one empty item, which the trimmed() test
    // drops, so only the heading is left.
    if (recipe.skladniki.empty()) {
        const std::string embedded = EmbeddedIngredientText(DescriptionOf(recipe));
        const QStringList items = FromCp1250(embedded).split(QStringLiteral(", "));
        for (const QString& item : items)
            if (!item.trimmed().isEmpty())
                html += QStringLiteral("<p>") + item.toHtmlEscaped() + QStringLiteral("</p>");
        return html;
    }
    for (const TSkladnik& line : recipe.skladniki) {
        const IngredientCells cells = LineCells(line, factor, dicts, measures);
        QString amount = FromCp1250(cells.quantity);
        if (!cells.unit.empty())
            amount += u' ' + FromCp1250(cells.unit);
        html += QStringLiteral("<p>");
        if (!amount.isEmpty())
            html += QStringLiteral("<b>") + amount.toHtmlEscaped() + QStringLiteral("</b> ");
        html += Escaped(cells.name);
        // Markup is removed before escaping, so that MarkupToPlain sees the note's own characters
        // and not HTML entities.
        if (!line.uwagi.empty())
            html += QStringLiteral(" <i>") + Escaped(MarkupToPlain(line.uwagi)) +
                    QStringLiteral("</i>");
        html += QStringLiteral("</p>");
    }
    return html;
}

// d must come from this same step, since its begin and length are positions in step.text.
// Windows-1250 has one byte to a character, so the cut cannot split a letter.
QString CookingWindow::DurationWords(const Step& step, const FoundDuration& d) const {
    return FromCp1250(std::string_view(step.text).substr(d.begin, d.length));
}

// Redraws whatever depends on step_ or on the look; called after each move and from ApplyLook.
void CookingWindow::ShowStep() {
    // The last step's buttons and labels go first. Deleting a layout item does not delete its
    // widget, so both are deleted.
    while (QLayoutItem* item = durationLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    ShowPhotoOnFirstScreen();
    back_->setEnabled(step_ > 0);
    forward_->setEnabled(step_ + 1 < StepCount());
    if (steps_.empty()) {
        counter_->setText(QStringLiteral("brak krok\u00F3w"));
        stepText_->setText(QStringLiteral("Ten przepis nie ma opisu przygotowania."));
        durationRow_->hide();
        return;
    }
    const Step& step = steps_[static_cast<std::size_t>(step_)];
    // step_ counts from 0, the cook from 1.
    counter_->setText(QStringLiteral("krok %1 z %2").arg(step_ + 1).arg(steps_.size()));
    const CookingLook& look = dark_ ? DarkCookingLook() : LightCookingLook();
    stepText_->setText(QString(step.html).replace(kAmountColour, look.amount.name()));
    // Numbers only the durations that get a button. Waits and optional times become plain labels
    // and take no number: a wait, 10 minutes and 5 minutes give buttons 1 and 2, with n 0 and 1.
    // StartStepTimer counts by the same test, so the two must be changed together.
    std::size_t timed = 0;
    for (const StepPause& pause : step.durations) {
        const FoundDuration& d = pause.duration;
        const QString words = DurationWords(step, d);
        if (d.wait || pause.optional) {
            // Symbols from the fonts every desktop has (DejaVu): a clock face for a wait.
            auto* label = new QLabel(QStringLiteral("\u25F7 ") + words, durationRow_);
            label->setToolTip(pause.optional ? QStringLiteral("Czas do wyboru, bez minutnika")
                                             : QStringLiteral("Czas oczekiwania, bez minutnika"));
            durationLayout_->addWidget(label);
            continue;
        }
        const std::size_t n = timed++;
        // The words show both ends of a range; the button counts the lower one.
        auto* button =
            FlatButton(QStringLiteral("%1 \u25B6 %2").arg(n + 1).arg(words), durationRow_);
        button->setObjectName(QStringLiteral("StepTimer%1").arg(n + 1));
        QString tip = QStringLiteral("Uruchom minutnik: %1")
                          .arg(QString::fromStdString(CountdownText(d.seconds)));
        if (d.upper > 0)
            tip += QStringLiteral(" (najwy\u017Cej %1)")
                       .arg(QString::fromStdString(CountdownText(d.upper)));
        button->setToolTip(tip);
        // n is looked up again in the step on show at the click. That is the right step, because
        // these buttons are deleted whenever another is shown.
        connect(button, &QPushButton::clicked, this, [this, n] { StartStepTimer(n); });
        durationLayout_->addWidget(button);
    }
    // Tests all durations, not just the timed ones: a step with nothing but waits still shows its
    // row.
    durationRow_->setVisible(!step.durations.empty());
    // The labels and buttons just made get their sizes here.
    UpdateFonts();
}

// From the second step on, the photo gives its room to the ingredient list. A recipe without steps
// stays at 0 and keeps it.
void CookingWindow::ShowPhotoOnFirstScreen() {
    photo_->setVisible(step_ == 0 && !photoImage_.isNull());
}

// Stops at the last step instead of starting over, so a repeated key press or click there changes
// nothing.
void CookingWindow::NextStep() {
    if (step_ + 1 < StepCount()) {
        ++step_;
        ShowStep();
    }
}

void CookingWindow::PreviousStep() {
    if (step_ > 0) {
        --step_;
        ShowStep();
    }
}

// n counts from 0 among the timed durations, so button 1 and key 1 both give 0. An n past the last
// one runs out of the loop and starts nothing, which is why the number keys need no check of their
// own.
void CookingWindow::StartStepTimer(std::size_t n) {
    if (steps_.empty())
        return;
    const Step& step = steps_[static_cast<std::size_t>(step_)];
    std::size_t timed = 0;
    for (const StepPause& pause : step.durations) {
        const FoundDuration& d = pause.duration;
        if (d.wait || pause.optional)
            continue;
        if (timed++ == n) {
            // The step's number and words are fixed now, so the timer keeps its name when the cook
            // has moved on to another step.
            const QString label =
                QStringLiteral("krok %1: %2").arg(step_ + 1).arg(DurationWords(step, d));
            timers_.Start(d.seconds, label.toStdString());
            // Also shows the first countdown at once, without waiting for a tick.
            RebuildStrip();
            tick_->start();
            return;
        }
    }
}

// Brings the strip in line with timers_; to be called after every Start or Dismiss. Buttons are
// matched by the timer's id, so those of timers still present are kept and not made anew.
void CookingWindow::RebuildStrip() {
    // Buttons of timers that are gone leave; new timers get one.
    for (auto it = stripButtons_.begin(); it != stripButtons_.end();) {
        const bool alive =
            std::any_of(timers_.Timers().begin(), timers_.Timers().end(),
                        [&](const CookingTimers::Timer& t) { return t.id == it->first; });
        if (alive) {
            ++it;
        } else {
            delete it->second;
            // erase gives the next entry, which is why the loop has no step of its own.
            it = stripButtons_.erase(it);
        }
    }
    for (const CookingTimers::Timer& t : timers_.Timers()) {
        if (stripButtons_.count(t.id) != 0)
            continue;
        auto* button = FlatButton(QString(), strip_);
        button->setObjectName(QStringLiteral("RunningTimer%1").arg(t.id));
        // A styled window does not hand its children's fonts down; the strip's type is given.
        button->setFont(strip_->font());
        // The handler keeps the id and not t, a reference into a list that changes as timers come
        // and go.
        const int id = t.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            // Decided at the click, not when the button was made: a timer that has reached 0 is
            // dismissed at once, one still counting only after a Yes.
            const bool ringing = timers_.RemainingSeconds(id) == 0;
            if (!ringing && !Ask(QStringLiteral("Zatrzyma\u0107 ten minutnik?")))
                return;
            timers_.Dismiss(id);
            RebuildStrip();
        });
        stripLayout_->addWidget(button);
        stripButtons_[t.id] = button;
    }
    strip_->setVisible(!timers_.Timers().empty());
    // The refresh below still runs once after the tick has stopped; with no timers left, it hides
    // the alarm band.
    if (timers_.Timers().empty())
        tick_->stop();
    RefreshTimers();
}

void CookingWindow::RefreshTimers() {
    const std::vector<int> rang = timers_.Update();
    // Sounds at once when a timer ends, then at every eighth call while one rings. Each sound
    // resets the count, so a second timer ending in between starts the wait afresh. The count does
    // not move while nothing rings.
    if (!rang.empty() || (timers_.AnyRinging() && ++sinceChime_ >= kChimeEveryTicks)) {
        PlaySound();
        sinceChime_ = 0;
    }
    ++flash_;
    // Changes at every second call: flash_ 4 and 5 are lit, 6 and 7 are not, so at the tick's pace
    // each colour lasts half a second. The band and the buttons share the value and flash
    // together.
    const bool lit = (flash_ / 2) % 2 == 0;
    RefreshAlarm(lit);
    for (const CookingTimers::Timer& t : timers_.Timers()) {
        QPushButton* button = stripButtons_[t.id];
        if (button == nullptr)
            continue;
        const QString label = QString::fromStdString(t.label);
        if (t.ringing) {
            button->setText(QStringLiteral("\u266A %1: KONIEC (dotknij)").arg(label));
            // A style sheet replaces the font set on the button, so it carries the strip's.
            const QString type =
                QStringLiteral("font-weight:bold;font-size:%1px;").arg(strip_->font().pixelSize());
            button->setStyleSheet((lit ? QStringLiteral("background:#d40000;color:white;")
                                       : QStringLiteral("background:#ffd000;color:black;")) +
                                  type);
        } else {
            button->setText(QStringLiteral("%1  %2").arg(
                label, QString::fromStdString(CountdownText(timers_.RemainingSeconds(t.id)))));
            button->setStyleSheet(QString());
        }
    }
}

// A sound given in the options takes the chime's place. Otherwise the chime is made and loaded at
// its first use and then kept, so cooking without timers never loads it.
void CookingWindow::PlaySound() {
    if (options_.sound) {
        options_.sound();
        return;
    }
    if (!chime_) {
        chime_ = std::make_unique<Chime>();
        chime_->Load(options_.chime);
    }
    chime_->Play();
}

// Gathers all ringing timers into one text; an empty text means that none rings, and the band goes
// away.
void CookingWindow::RefreshAlarm(bool lit) {
    QString html;
    for (const CookingTimers::Timer& t : timers_.Timers()) {
        if (!t.ringing)
            continue;
        html += QStringLiteral("<p><b>\u266A KONIEC: %1</b><br>minutnik %2</p>")
                    .arg(QString::fromStdString(t.label).toHtmlEscaped(),
                         QString::fromStdString(CountdownText(t.seconds)));
    }
    if (html.isEmpty()) {
        alarm_->hide();
        return;
    }
    html += QStringLiteral("<p style=\"font-size:small\">Dotknij ekranu albo naci\u015Bnij "
                           "klawisz, \u017Ceby wyciszy\u0107.</p>");
    // Runs at every tick, while the text changes only when a timer starts or stops ringing; the
    // colours below alternate each time.
    if (alarm_->text() != html)
        alarm_->setText(html);
    const CookingLook& look = dark_ ? DarkCookingLook() : LightCookingLook();
    alarm_->setStyleSheet(QStringLiteral("#TimerAlarm { background: %1; color: %2; "
                                         "border: 6px solid %2; }")
                              .arg((lit ? look.alarm : look.alarmOther).name(),
                                   (lit ? look.alarmText : look.alarmOtherText).name()));
    // Placed and raised only on the way from hidden to shown; later changes of size are followed
    // by resizeEvent.
    if (!alarm_->isVisible()) {
        PlaceAlarm();
        alarm_->show();
        alarm_->raise();
    }
}

void CookingWindow::PlaceAlarm() {
    if (alarm_ == nullptr)
        return;
    // The middle of the window, edge to edge: seen from across the kitchen.
    const int h = std::max(height() * 2 / 5, 120);
    // In a window 900 high the band is 360 high and begins at 270, with letters of 75 pixels.
    alarm_->setGeometry(0, (height() - h) / 2, width(), h);
    QFont f = alarm_->font();
    f.setPixelSize(std::max(height() / 12, 16));
    alarm_->setFont(f);
}

void CookingWindow::SilenceRinging() {
    // The ids are gathered first, because dismissing a timer changes the list being walked.
    std::vector<int> ringing;
    for (const CookingTimers::Timer& t : timers_.Timers())
        if (t.ringing)
            ringing.push_back(t.id);
    for (int id : ringing)
        timers_.Dismiss(id);
    RebuildStrip();
}

void CookingWindow::keyPressEvent(QKeyEvent* event) {
    // While a timer rings, the first key only silences it.
    if (timers_.AnyRinging()) {
        SilenceRinging();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        NextStep();
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        PreviousStep();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SilenceRinging();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        // The codes of the digit keys follow one another, so key 3 gives 2, the third button. A
        // digit without a button does nothing.
        if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
            StartStepTimer(static_cast<std::size_t>(event->key() - Qt::Key_1));
            return;
        }
        QWidget::keyPressEvent(event);
    }
}

void CookingWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (timers_.AnyRinging()) {
        SilenceRinging();
        return;
    }
    // The left half goes back and the right half forward: in a window 1000 wide, x = 499 goes back
    // and 500 forward.
    if (event->position().x() < width() / 2.0)
        PreviousStep();
    else
        NextStep();
}

bool CookingWindow::Ask(const QString& question) {
    return options_.ask ? options_.ask(this, question) : AskInBox(this, question);
}

void CookingWindow::closeEvent(QCloseEvent* event) {
    // Refusing leaves the window as it was, since the tick and the hold on the screen are given up
    // only below, once closing is certain.
    if (timers_.AnyRunning()) {
        if (!Ask(QStringLiteral("Minutniki wci\u0105\u017C odliczaj\u0105. "
                                "Zako\u0144czy\u0107 gotowanie?"))) {
            event->ignore();
            return;
        }
    }
    tick_->stop();
    // The screen saver may start again as soon as cooking ends.
    inhibitor_.reset();
    event->accept();
}

void CookingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateFonts();
    PlaceAlarm();
}

// Sizes are fractions of h, which does not fall below 480, so a small window keeps readable type.
// With h = 1020 the step is set in 60 pixels, the counter in 34 and the ingredients in 30.
void CookingWindow::UpdateFonts() {
    // Type that reads from the stove: sizes follow the window's height.
    const int h = std::max(height(), 480);
    auto sized = [](QWidget* w, int px, bool bold) {
        QFont f = w->font();
        // At h = 480 the hint would get 480 / 50 = 9 pixels; this lifts it to 12.
        f.setPixelSize(std::max(px, 12));
        f.setBold(bold);
        w->setFont(f);
    };
    sized(title_, h / 22, true);
    sized(ingredients_, h / 34, false);
    // A picture to recognise the dish by, leaving the list most of the column.
    if (!photoImage_.isNull())
        photo_->setPixmap(QPixmap::fromImage(
            photoImage_.scaled(width() / 3, h / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    sized(counter_, h / 30, false);
    sized(stepText_, h / 17, false);
    sized(hint_, h / 50, false);
    sized(portions_, h / 26, true);
    sized(awake_, h / 50, false);
    // Targets for a knuckle or an elbow, not a fingertip.
    for (QPushButton* b : {back_, forward_, finish_}) {
        sized(b, h / 22, true);
        // With h = 960 each is at least 240 by 80 pixels.
        b->setMinimumSize(h / 4, h / 12);
    }
    sized(lookButton_, h / 40, false);
    sized(strip_, h / 34, true);
    // The buttons do not take the strip's font by themselves, so each is set. children() lists the
    // layout too, which the cast leaves out.
    for (QObject* child : strip_->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            sized(w, h / 34, true);
    for (QObject* child : durationRow_->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            sized(w, h / 30, false);
}

} // namespace solvarin
