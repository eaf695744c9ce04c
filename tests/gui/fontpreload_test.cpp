// The font configuration loads on a thread of its own; whatever the order of
// waiting and ending, that thread is joined and fonts stay usable.
#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

#include "gui/fontpreload.h"

TEST(FontPreload, JoinsItsThreadWhetherWaitedForOrNot) {
    { gui::FontPreload unwaited; }
    gui::FontPreload fonts;
    fonts.wait();
    fonts.wait();
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}
