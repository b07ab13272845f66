#pragma once
// The loading window: on screen while one database file is read.

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class OdczytFrm;
}

// Frameless, centred, shown and hidden once per file; the counter is painted as it grows.
class TOdczytFrm : public QWidget {
    Q_OBJECT
public:
    // Created hidden; lives for the whole run.
    explicit TOdczytFrm(QWidget* parent = nullptr);
    ~TOdczytFrm() override;

    // Shows the window centred with the counter at 0 and the busy cursor.
    void BeginFile(const QString& file);
    // Shows the counter so far and lets the window paint.
    void ShowCounter(int32_t counter);
    // Shows the file's final counter, then hides the window and restores the cursor.
    void EndFile(int32_t counter);

    // The counter as shown in "Odczytano :".
    QString CounterText() const;

signals:
    // A file's reading begins (emitted after the window is shown).
    void fileBegun(const QString& file);
    // A file's reading ended with this counter (emitted before the window is hidden).
    void fileEnded(const QString& file, int counter);

private:
    void CentreOnScreen();

    std::unique_ptr<Ui::OdczytFrm> ui_;
    QString file_;
    bool busy_ = false;
};
