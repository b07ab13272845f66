/*
 * Keeps the main window's values in one QSettings object that stays inside its group for life. The
 * constructor settles the file first: it moves earlier settings in, checks that the file may be
 * opened and finds a name Qt can open it by. When one of the last two steps fails there is no
 * QSettings, so reads fall back to their defaults and writes do nothing. The typed accessors all
 * go through Value and SetValue, and the public writers end with Sync.
 */
#include "ui/main/main_settings.h"

#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

#include "core/model/program_folder.h"
#include "core/model/settings_move.h"
#include "core/text/errors.h"
#include "ui/common/path_text.h"
#include "ui/common/settings_file.h"

namespace solvarin {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

// A name QSettings can open the file by. Qt holds file names as text, so a folder whose name
// is no text is reached through a handle opened by its bytes; empty when even the file's own
// name is no text.
QString OpenableName(const std::filesystem::path& file, int& folderHandle) {
    const QString text = PathText(file);
    // The text is usable only if turning it back gives the same path; bytes that are no text come
    // back different, and Qt would then open some other file.
    if (DialogFilePath(text) == file)
        return text;
    const QString name = PathText(file.filename());
    if (DialogFilePath(name) != file.filename())
        return QString();
    // O_PATH gives a handle that merely names the folder, so no read permission on it is needed.
    folderHandle = ::open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle < 0)
        return QString();
    // With handle 7 and a file a.ini this gives "/proc/self/fd/7/a.ini". The name works only while
    // the handle is open, so the caller keeps it.
    return QStringLiteral("/proc/self/fd/%1/").arg(folderHandle) + name;
}

} // namespace

MainSettings::MainSettings(const ProgramFolder& folder) {
    const std::filesystem::path file = SettingsFileOf(folder);
    if (const std::optional<std::filesystem::path> earlier = EarlierSettingsFileOfThisProgram()) {
        try {
            MoveEarlierSettings(*earlier, file);
        } catch (const FileError&) {
            // Settings are no cook's document: a failed move costs the placement and switches
            // of one start, never the start itself.
        }
    }
    // Asked after the move, which may just have put the file there.
    if (!SettingsFileMayBeOpened(file))
        return;
    const QString name = OpenableName(file, folderHandle_);
    if (name.isEmpty())
        return;
    settings_ = std::make_unique<QSettings>(name, QSettings::IniFormat);
    // The group is never ended, so the keys passed to Value and SetValue are relative to it.
    settings_->beginGroup(QStringLiteral("Tmainform"));
}

MainSettings::~MainSettings() {
    // QSettings writes what is pending when it is destroyed, perhaps through the folder handle, so
    // it has to go before the handle is closed.
    settings_.reset();
    if (folderHandle_ >= 0)
        ::close(folderHandle_);
}

QVariant MainSettings::Value(const QString& key) const {
    // The invalid QVariant turns into empty text, which no number reads from, so ReadInt gives its
    // default.
    return settings_ ? settings_->value(key) : QVariant();
}

void MainSettings::SetValue(const QString& key, const QString& value) {
    if (settings_)
        settings_->setValue(key, value);
}

void MainSettings::Sync() {
    if (settings_)
        settings_->sync();
}

int MainSettings::ReadInt(const QString& key, int defaultValue) const {
    bool ok = false;
    // The whole text must be a number that fits an int: " 12 " reads as 12, while "12px" gives the
    // default.
    const int value = Value(key).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void MainSettings::WriteInt(const QString& key, int value) {
    SetValue(key, QString::number(value));
}

int MainSettings::ReadPlay(int defaultValue) const {
    return ReadInt(QStringLiteral("play"), defaultValue);
}

void MainSettings::WritePlay(int value) {
    WriteInt(QStringLiteral("play"), value);
    Sync();
}

bool MainSettings::ReadKitchenAmounts() const {
    return ReadInt(QStringLiteral("MiaryKuchenne"), 0) != 0;
}

void MainSettings::WriteKitchenAmounts(bool on) {
    WriteInt(QStringLiteral("MiaryKuchenne"), on ? 1 : 0);
    Sync();
}

bool MainSettings::ReadNutrition() const {
    return ReadInt(QStringLiteral("WartosciOdzywcze"), 1) != 0;
}

void MainSettings::WriteNutrition(bool on) {
    WriteInt(QStringLiteral("WartosciOdzywcze"), on ? 1 : 0);
    Sync();
}

unsigned MainSettings::ReadAvoidedAllergens() const {
    const int bits = ReadInt(QStringLiteral("CoUgotujeBez"), 0);
    // A negative number counts as no allergen; 5 means bits 0 and 2.
    return bits > 0 ? static_cast<unsigned>(bits) : 0u;
}

void MainSettings::WriteAvoidedAllergens(unsigned bits) {
    // The top bit is dropped so that the number stays positive as an int; ReadAvoidedAllergens
    // would take a negative one for 0.
    WriteInt(QStringLiteral("CoUgotujeBez"), static_cast<int>(bits & 0x7FFFFFFFu));
    Sync();
}

int MainSettings::ReadListView2Height(int defaultValue) const {
    return ReadInt(QStringLiteral("ListView2_Height"), defaultValue);
}

int MainSettings::ReadPanel4Width(int defaultValue) const {
    return ReadInt(QStringLiteral("Panel4_Width"), defaultValue);
}

void MainSettings::WriteSizes(int listView2Height, int panel4Width) {
    WriteInt(QStringLiteral("ListView2_Height"), listView2Height);
    WriteInt(QStringLiteral("Panel4_Width"), panel4Width);
    Sync();
}

std::optional<WindowPlacement> MainSettings::ReadPlacement() const {
    const QStringList parts = Value(QStringLiteral("NormPos")).toString().split(u',');
    // An absent value splits into a single empty part and is turned down here too.
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Left, top, right, bottom, the right and bottom edges exclusive.
    if (v[2] <= v[0] || v[3] <= v[1])
        return std::nullopt;
    WindowPlacement placement;
    // QRect's second corner lies inside the rectangle, hence the minus 1: "100,50,1096,661" gives
    // a window of 996 by 611.
    placement.normal = QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1));
    placement.maximized = ReadInt(QStringLiteral("ShowCmd"), kShowNormal) == kShowMaximized;
    return placement;
}

QString MainSettings::ReadProgramPage() const {
    return Value(QStringLiteral("ProgramPage")).toString();
}

QString MainSettings::ReadSecondPage() const {
    return Value(QStringLiteral("SecondPage")).toString();
}

QString MainSettings::ReadLastFolder(const QString& kind) const {
    return Value(QStringLiteral("Folder_") + kind).toString();
}

void MainSettings::WriteLastFolder(const QString& kind, const QString& folder) {
    SetValue(QStringLiteral("Folder_") + kind, folder);
    Sync();
}

QString MainSettings::ReadBookFolder() const {
    return Value(QStringLiteral("BookFolder")).toString();
}

void MainSettings::WriteBookFolder(const QString& folder) {
    SetValue(QStringLiteral("BookFolder"), folder);
    Sync();
}

void MainSettings::WritePlacement(const WindowPlacement& placement, int pixelsPerInch) {
    const QRect& r = placement.normal;
    WriteInt(QStringLiteral("FormVersion"), 0);
    WriteInt(QStringLiteral("Flags"), 0);
    WriteInt(QStringLiteral("ShowCmd"), placement.maximized ? kShowMaximized : kShowNormal);
    WriteInt(QStringLiteral("PixelsPerInch"), pixelsPerInch);
    SetValue(QStringLiteral("MinMaxPos"), QStringLiteral("-1,-1,-1,-1"));
    // Left plus width is the exclusive edge ReadPlacement expects; r.right() would be one less,
    // and the window would shrink by a pixel with each start.
    SetValue(QStringLiteral("NormPos"),
             QString::asprintf("%d,%d,%d,%d", r.left(), r.top(), r.left() + r.width(),
                               r.top() + r.height()));
    WriteInt(QStringLiteral("Visible"), 1);
    Sync();
}

} // namespace solvarin
