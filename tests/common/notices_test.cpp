/*
 * Checks the window that shows notices and questions, with a clock moved by hand and a real event
 * loop. A notice raised inside a timer joins a queue and returns at once, whereas a call from
 * elsewhere is held in that loop until its own notice is confirmed. What the operator does must
 * therefore be posted before the call that blocks.
 */
#include "common/ui/notice_window.h"
#include "tests/support/test_platform.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace nuvra {
namespace {

class NoticeWindow : public testing::Test {
protected:
    QString shownText() const { return window.isVisible() ? window.findChild<QLabel*>("Label1")->text() : "(closed)"; }

    QStringList shownButtons() const {
        QStringList captions;
        for (const auto* button : window.findChildren<QPushButton*>())
            if (button->isVisible()) captions += button->text();
        return captions;
    }

    void press(const char* button) { QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton); }

    /// What the operator does once a caller is being held.
    static void meanwhile(const std::function<void()>& action) { QTimer::singleShot(0, action); }

    void raiseFromTimer(const QString& text) {
        // The notice is raised while advance runs the callback, which is what makes it a timer's;
        // the local timer has fired before it is destroyed.
        Timer timer{clock, [&] { notices.ShowMSG(text); }};
        timer.startOnce(1s);
        clock.advance(1s);
    }

    ManualClock clock{at("2031-03-14 10:00:00")};
    WindowStack windows;
    Notices notices{clock, windows};
    QWidget mainWindow;
    FormMSG window{notices, &mainWindow};
};

} // namespace

TEST_F(NoticeWindow, NoticesOfTimersWaitTheirTurnWithoutHoldingAnything) {
    // The third text repeats the first, which is still on show, and is not queued again: after two
    // confirmations the window is closed.
    for (const char* text : {"first\rline", "<b>second", "first\rline"})
        raiseFromTimer(text);

    EXPECT_EQ(shownText(), "first\nline");
    EXPECT_THAT(shownButtons(), ElementsAre("Замечание принято"));
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    EXPECT_EQ(shownText(), "first\nline");

    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(shownText(), "<b>second");
    press("Command1");
    EXPECT_EQ(shownText(), "(closed)");
}

TEST_F(NoticeWindow, AnyOtherCallerIsHeldUntilItsOwnNoticeIsConfirmed) {
    raiseFromTimer("earlier");
    QStringList events;
    // The order is earlier, held, later: confirming the first lets held show, and later stays on
    // show after ShowMSG has returned.
    meanwhile([&] {
        raiseFromTimer("later");
        press("Command1");
        meanwhile([&] {
            events += shownText();
            press("Command1");
        });
    });
    notices.ShowMSG("held");
    events += "returned";

    EXPECT_THAT(events, ElementsAre("held", "returned"));
    EXPECT_EQ(shownText(), "later");
}

TEST_F(NoticeWindow, AQuestionIsAskedOnlyOverTheMainWindow) {
    // No answer is posted for the refused questions, so they must return at once; one that waited
    // would hang the test.
    EXPECT_FALSE(notices.AskMSG("before the main window?"));
    windows.opened("Form1");
    windows.opened("Form2");
    EXPECT_FALSE(notices.AskMSG("over a dialog?"));
    windows.closed("Form2");
    raiseFromTimer("notice");
    EXPECT_FALSE(notices.AskMSG("over a notice?"));
    press("Command1");
    EXPECT_EQ(shownText(), "(closed)");

    meanwhile([&] {
        EXPECT_THAT(shownButtons(), ElementsAre("Да", "Нет"));
        press("cmOk");
    });
    EXPECT_TRUE(notices.AskMSG("yes?"));
    // On a question Enter means no, unlike on a notice, where it confirms.
    meanwhile([&] { QTest::keyClick(&window, Qt::Key_Return); });
    EXPECT_FALSE(notices.AskMSG("a stray Enter?"));
}

} // namespace nuvra
