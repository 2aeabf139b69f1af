/*
 * Queues notices for one window and, where the caller may be held, waits in a nested event loop
 * for the answer. The front of the queue is the notice on the screen; reply() removes it and emits
 * its serial, by which the right waiter knows its answer.
 */
#include "common/notices.h"

#include <QEventLoop>

#include <algorithm>
#include <optional>

namespace nuvra {

void Notices::ShowMSG(const QString& text) {
    const Notice notice{.text = text, .isQuestion = false, .serial = ++m_lastSerial};
    if (mayHoldCaller())
        awaitReply(notice);
    else if (m_queue.size() < QueueLimit && std::ranges::count(m_queue, text, &Notice::text) == 0)
        enqueue(notice);
}

bool Notices::AskMSG(const QString& text) {
    if (!m_windows.isActive(WindowStack::MainWindow) || !mayHoldCaller()) return false;
    return awaitReply({.text = text, .isQuestion = true, .serial = ++m_lastSerial});
}

void Notices::reply(bool yes) {
    if (m_queue.empty()) return;
    const int serial = m_queue.front().serial;
    m_queue.pop_front();
    if (m_queue.empty()) m_windows.closed(WindowName);
    emit replied(serial, yes);
    emit currentChanged();
}

void Notices::enqueue(const Notice& notice) {
    m_queue.push_back(notice);
    if (m_queue.size() > 1) return;
    m_windows.opened(WindowName);
    emit currentChanged();
}

bool Notices::awaitReply(const Notice& notice) {
    std::optional<bool> answer;
    QEventLoop loop;
    connect(this, &Notices::replied, &loop, [&](int serial, bool yes) {
        // Several callers can wait at once in nested loops, so each ignores the answers to other
        // notices.
        if (serial != notice.serial) return;
        answer = yes;
        loop.quit();
    });
    enqueue(notice);
    // A handler of currentChanged may have replied within enqueue(). A quit() before exec() has no
    // effect, so the loop would then wait for an answer already given.
    if (!answer) loop.exec();
    return answer.value_or(false); // no answer: the program is ending
}

} // namespace nuvra
