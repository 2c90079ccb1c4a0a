/*
 * Builds value objects for the exam's five subjects and derives everything else from the subject
 * number: the menu command words, the type-table name, the chapter prefixes of its pool and its
 * Chinese numeral. Every instance comes out of fromNumber, which ofExam and all both call. The
 * bank title only affects shownTitle, hasOwnTitle and fullName. All three strip the numeral from
 * the front of the title through withoutNumeral, so a bank title that already starts with the
 * numeral does not show it twice.
 */
#include "core/Subject.h"

#include <QCoreApplication>

namespace vorlane {

Subject Subject::fromNumber(int number, const QString &title)
{
    Subject subject;
    subject.m_number = number;
    subject.m_title = title;
    return subject;
}

Subject Subject::ofExam(int number)
{
    // Only 0 is mapped to 1. Any other number outside 1..5 passes through and gives a subject that
    // is not valid.
    return fromNumber(number == 0 ? 1 : number);
}

QList<Subject> Subject::all(const QMap<int, QString> &titles)
{
    QList<Subject> subjects;
    for (int number = 1; number <= Count; ++number)
        subjects << fromNumber(number, titles.value(number));
    return subjects;
}

namespace {

// Subject 1 has the bare stem: the words came before the other subjects did.
QString commandWord(const char *stem, const Subject &subject)
{
    if (!subject.isValid())
        return QString();
    QString word = QLatin1String(stem);
    // For example, subject 3 with stem "lx" gives "lx3", while subject 1 keeps "lx".
    if (subject.number() != 1)
        word += QString::number(subject.number());
    return word;
}

} // namespace

QString Subject::practiceWord() const
{
    return commandWord("lx", *this);
}

QString Subject::examWord() const
{
    return commandWord("mnks", *this);
}

QString Subject::typeTable() const
{
    return isValid() ? QStringLiteral("tab_tx%1").arg(m_number) : QString();
}

QStringList Subject::poolPrefixes() const
{
    switch (m_number) {
    case 1:
        return { QStringLiteral("10") };
    case 2:
        return { QStringLiteral("20") };
    case 3:
        return { QStringLiteral("30") };
    case 4:
        return { QStringLiteral("06"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09") };
    // Subject 5 draws only from chapters "05"; without a pool of its own it could never be sat.
    case 5:
        return { QStringLiteral("05") };
    default:
        return {};
    }
}

QString Subject::numeral() const
{
    static const char16_t numerals[] = u"一二三四五";
    if (!isValid())
        return QString();
    // The isValid check keeps the index m_number - 1 within 0..4. For example, subject 2 picks the
    // second character, giving "科目二".
    return QCoreApplication::translate("Subject", "科目%1").arg(QChar(numerals[m_number - 1]));
}

namespace {

QString withoutNumeral(const QString &title, const QString &numeral)
{
    // For example, "科目一 综合知识" becomes "综合知识". A title that does not start with the numeral comes
    // back whole and untrimmed.
    return title.startsWith(numeral) ? title.mid(numeral.size()).trimmed() : title;
}

} // namespace

QString Subject::shownTitle() const
{
    const QString name = withoutNumeral(m_title, numeral());
    return name.isEmpty() ? numeral() : name;
}

bool Subject::hasOwnTitle() const
{
    return !withoutNumeral(m_title, numeral()).isEmpty();
}

QString Subject::fullName() const
{
    return hasOwnTitle() ? numeral() + QLatin1Char(' ') + shownTitle() : numeral();
}

} // namespace vorlane
