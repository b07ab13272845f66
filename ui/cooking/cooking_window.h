#pragma once
// Cooking mode: one recipe, step by step, full screen, with timers.

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cooking/cooking_timers.h"
#include "core/cooking/durations.h"
#include "core/cooking/step_pauses.h"
#include "core/model/collection.h"
#include "core/render/ingredient_cells.h"

class QLabel;
class QPushButton;
class QTimer;

namespace solvarin {

class Chime;
class ScreenInhibitor;
class WrapLayout;

// The full-screen "Gotuj" window. It reads the recipe once, when it opens, and never changes
// the recipe, the page file or the notebook. Keys: Space, Right, Page Down forward; Left,
// Page Up back; 1-9 start the step's timers; Enter silences the timers that ring; Esc leaves.
// A click on the right half goes forward, on the left half back; large buttons do the same.
// While a timer rings a flashing band across the window names it and the chime repeats; any
// key or touch then only silences it.
class CookingWindow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        Measures measures = Measures::AsWritten;
        std::filesystem::path chime; // the timer's sound; silent when missing
        std::filesystem::path photo; // the recipe's photo for the first screen; none when empty
        CookingTimers::Clock clock;  // milliseconds; DeadlineClockMs when empty
        // A yes-or-no question put to the cook over `window` (cooking mode itself: leaving or
        // stopping a running timer); true for yes. A message box of its own when empty.
        std::function<bool(QWidget* window, const QString& question)> ask;
        bool keepScreenAwake = true;
        // Plays the timer's sound once; the chime file's sound when empty.
        std::function<void()> sound;
        // The dark look or the light one; the desktop's (its window colour) when not given.
        std::optional<bool> dark;
    };

    // The window on the recipe at its chosen portions; not yet shown.
    CookingWindow(const TPrzepis& recipe, const TKolekcja& dicts, Options options,
                  QWidget* parent = nullptr);
    ~CookingWindow() override;

    // Whether the recipe's photo is on screen (the first screen only).
    bool PhotoShown() const;
    // How many steps there are.
    int StepCount() const { return static_cast<int>(steps_.size()); }
    // The next and the previous step; nothing at either end.
    void NextStep();
    void PreviousStep();
    // Starts the timer of the shown step's n-th duration (from 0) that can be timed.
    void StartStepTimer(std::size_t n);
    // The countdowns refreshed; a timer that has reached zero rings and flashes.
    void RefreshTimers();
    // Every ringing timer silenced (as a touch on the strip does).
    void SilenceRinging();
    // The running and ringing timers.
    const CookingTimers& Timers() const { return timers_; }
    // Whether the screen saver was told to wait.
    bool ScreenKeptAwake() const;
    // Whether the dark look is shown; switches between the looks (as its button does).
    bool Dark() const { return dark_; }
    void SetDark(bool dark);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Step {
        QString html;                     // the words, mentions bold with their amounts
        std::string text;                 // Windows-1250, as the description has it
        std::vector<StepPause> durations; // in order, one per pause
    };

    void BuildSteps(const TPrzepis& recipe, const TKolekcja& dicts, Measures measures);
    QString IngredientsHtml(const TPrzepis& recipe, const TKolekcja& dicts,
                            Measures measures) const;
    void ShowStep();
    void RebuildStrip();
    void UpdateFonts();
    QString DurationWords(const Step& step, const FoundDuration& d) const;
    bool Ask(const QString& question);
    QWidget* BuildHeader(const TPrzepis& recipe);
    QLabel* BuildPhoto();
    void ShowPhotoOnFirstScreen();
    QWidget* BuildButtons();
    void ApplyLook();
    void RefreshAlarm(bool lit);
    void PlaySound();
    void PlaceAlarm();

    Options options_;
    std::vector<Step> steps_;
    int step_ = 0;
    CookingTimers timers_;
    std::map<int, QPushButton*> stripButtons_;
    int flash_ = 0;
    int sinceChime_ = 0; // ticks since the chime last sounded for a ringing timer
    bool dark_ = false;
    std::unique_ptr<Chime> chime_;
    std::unique_ptr<ScreenInhibitor> inhibitor_;

    QWidget* strip_ = nullptr;
    WrapLayout* stripLayout_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* ingredients_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* stepText_ = nullptr;
    QWidget* durationRow_ = nullptr;
    WrapLayout* durationLayout_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* portions_ = nullptr;
    QLabel* awake_ = nullptr;
    QLabel* photo_ = nullptr; // shown on the first screen only, when the recipe has a photo
    QImage photoImage_;
    QLabel* alarm_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* finish_ = nullptr;
    QPushButton* lookButton_ = nullptr;
    QTimer* tick_ = nullptr;
};

} // namespace solvarin
