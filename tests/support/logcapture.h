/*
 * Takes over Qt's process-wide message handler for the lifetime of an object and keeps each
 * message as a line to search. Messages are not passed on to the earlier handler, which is put
 * back at the end.
 */
#pragma once
// Collects what the program writes to its diagnostic log during a test.
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace kelvara::test {

class LogCapture {
public:
    LogCapture()
    {
        // Set before the handler is installed, so that the first message already has a place to
        // go.
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        // The handler goes first, then the pointer it reads.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker l(&m_mutex);
        return m_lines;
    }
    bool contains(const QString &text) const
    {
        // Searches a copy taken under the lock, so the lock is not held during the search.
        for (const auto &line : lines())
            if (line.contains(text))
                return true;
        return false;
    }
    int count(const QString &text) const
    {
        int n = 0;
        for (const auto &line : lines())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    void clear()
    {
        QMutexLocker l(&m_mutex);
        m_lines.clear();
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (s_current) {
            QMutexLocker l(&s_current->m_mutex);
            s_current->m_lines << msg;
        }
    }
    static inline LogCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace kelvara::test
