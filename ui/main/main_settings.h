#pragma once
// The main window's stored settings: placement, the two panel sizes, the music, kitchen and
// nutrition switches, the allergens left out of "Co ugotuję?", the two web addresses and the
// shared book folder. Stored in the program folder's settings file under the executable's name
// (an INI file), group "Tmainform"; every value is decimal text.

#include <QRect>
#include <QSettings>
#include <memory>
#include <optional>

namespace solvarin {

class ProgramFolder;

// Where and how the window stood when it was last closed.
struct WindowPlacement {
    QRect normal;           // the window's geometry when neither maximised nor minimised
    bool maximized = false; // shown maximised ("ShowCmd" 3)
};

// Every read gives the default when the value is absent or not a number; every write is
// flushed at once. A settings file that is no regular file (a FIFO, a device) is never opened:
// every read gives the default and nothing is written.
class MainSettings {
public:
    // The settings of the running executable in `folder`. Settings an earlier version kept in
    // the config base are moved there first, once, unless the folder has its own already; a
    // move that fails leaves them where they were and starts on the defaults.
    explicit MainSettings(const ProgramFolder& folder);
    ~MainSettings();
    MainSettings(const MainSettings&) = delete;
    MainSettings& operator=(const MainSettings&) = delete;

    // "play": above 0 the music is on.
    int ReadPlay(int defaultValue) const;
    // Writes "play".
    void WritePlay(int value);

    // "ListView2_Height": the height of the recipe list.
    int ReadListView2Height(int defaultValue) const;
    // "Panel4_Width": the width of the left panel.
    int ReadPanel4Width(int defaultValue) const;
    // Writes "ListView2_Height" and "Panel4_Width".
    void WriteSizes(int listView2Height, int panel4Width);

    // The stored placement; nullopt when "NormPos" is absent or not four numbers.
    std::optional<WindowPlacement> ReadPlacement() const;
    // Writes the placement values ("NormPos", "ShowCmd", ...).
    void WritePlacement(const WindowPlacement& placement, int pixelsPerInch);

    // "MiaryKuchenne": the kitchen-amounts switch, off when absent or 0.
    bool ReadKitchenAmounts() const;
    // Writes "MiaryKuchenne" as 1 or 0.
    void WriteKitchenAmounts(bool on);

    // "WartosciOdzywcze": the nutrition block switch, on when absent or not a number.
    bool ReadNutrition() const;
    // Writes "WartosciOdzywcze" as 1 or 0.
    void WriteNutrition(bool on);

    // "CoUgotujeBez": the allergens "Co ugotuję?" leaves out, one bit each in the label's
    // order; 0 when absent or not a number.
    unsigned ReadAvoidedAllergens() const;
    // Writes "CoUgotujeBez".
    void WriteAvoidedAllergens(unsigned bits);

    // "ProgramPage": the program's web address as stored; empty when absent.
    QString ReadProgramPage() const;
    // "SecondPage": the second web address as stored; empty when absent.
    QString ReadSecondPage() const;

    // "Folder_<kind>": the folder the cook last chose a file of this kind in ("Import",
    // "Export", "Photo", "BookFolder"; FilePlaces names them); empty when absent.
    QString ReadLastFolder(const QString& kind) const;
    // Writes "Folder_<kind>".
    void WriteLastFolder(const QString& kind, const QString& folder);

    // "BookFolder": the shared book folder the cook chose, as stored; empty when none.
    QString ReadBookFolder() const;
    // Writes "BookFolder"; empty: no book.
    void WriteBookFolder(const QString& folder);

private:
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QString& value);
    void Sync();
    int ReadInt(const QString& key, int defaultValue) const;
    void WriteInt(const QString& key, int value);

    std::unique_ptr<QSettings> settings_; // null when the file is no regular file
    int folderHandle_ = -1;               // the settings' folder, open while its name is no text
};

} // namespace solvarin
