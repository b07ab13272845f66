// "Co ugotuję?" from the keyboard: Down in the filter box goes on into the list.

#include "ui/plan/cook_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace solvarin {
namespace {

TEST(CookDialogKeys, DownInTheFilterMovesIntoTheShownNames) {
    struct Case {
        const char* behaviour;
        const char* filter;
        bool intoList;       // where the focus is after Down
        const char* current; // the list's current name then; empty for no move
    };
    const Case cases[] = {
        {"no filter: the first name", "", true, "burak"},
        {"the current name hidden: the first shown one", "ml", true, "mleko"},
        {"the current name shown: it stays current", "a", true, "burak"},
        {"nothing shown: the filter keeps the focus", "xyz", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        CookDialog dialog;
        dialog.SetIngredients({"burak", "mąka", "mleko"}, {});
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* filter = dialog.findChild<QLineEdit*>("Edit1");
        auto* list = dialog.findChild<QListWidget*>("ListBox1");
        filter->setFocus();
        QTest::keyClicks(filter, QString::fromUtf8(c.filter));
        QTest::keyClick(filter, Qt::Key_Down);
        if (c.intoList) {
            EXPECT_EQ(QApplication::focusWidget(), list);
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_FALSE(list->currentItem()->isHidden());
            EXPECT_EQ(list->currentItem()->text(), QString::fromUtf8(c.current));
        } else {
            EXPECT_EQ(QApplication::focusWidget(), filter);
        }
    }
}

} // namespace
} // namespace solvarin
