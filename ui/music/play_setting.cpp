#include "play_setting.h"

#include <QSettings>
#include <QString>

namespace solvarin {

namespace {

const QString kPlayKey = QStringLiteral("Tmainform/play");
constexpr int kMissing = -1;
constexpr int kOn = 100;

} // namespace

void PlaySetting::CreateIfMissing() {
    if (ReadOr(kMissing) == kMissing) {
        Write(kOn);
    }
}

int PlaySetting::Read() const {
    return ReadOr(0);
}

void PlaySetting::Write(int value) {
    // Stored as decimal text, the way every value of the main window is kept.
    settings_.setValue(kPlayKey, QString::number(value));
    settings_.sync();
}

int PlaySetting::ReadOr(int fallback) const {
    bool ok = false;
    const int value = settings_.value(kPlayKey).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace solvarin
