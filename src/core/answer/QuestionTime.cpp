#include "core/answer/QuestionTime.h"

#include <algorithm>
#include <limits>

namespace vorlane {

namespace {

// A clock set back while a question was on screen adds nothing rather than taking time away.
qint64 visit(qint64 from, qint64 to)
{
    return std::max<qint64>(0, to - from);
}

} // namespace

void QuestionTime::reset()
{
    m_seconds.clear();
    m_shown.clear();
    m_shownSince = 0;
}

void QuestionTime::show(const QString &questionId, qint64 clockSeconds)
{
    if (!m_shown.isEmpty())
        m_seconds[m_shown] += visit(m_shownSince, clockSeconds);
    m_shown = questionId;
    m_shownSince = clockSeconds;
}

int QuestionTime::secondsOn(const QString &questionId, qint64 clockSeconds) const
{
    qint64 seconds = m_seconds.value(questionId);
    if (!m_shown.isEmpty() && questionId == m_shown)
        seconds += visit(m_shownSince, clockSeconds);
    return int(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
}

} // namespace vorlane
