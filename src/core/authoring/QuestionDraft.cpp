/*
 * Checks a question draft without touching the bank and converts entered text into the stored
 * forms. validateDraft runs its checks from the cheapest and broadest to the most specific:
 * rich-text shape, then required fields, then the type found among the given types, then the key
 * in the form the type's answer page expects, then the exam-point list. It returns the first
 * failure as a message for the user. normalisedKey and plainTextToHtml prepare the values that the
 * entry window and import put into a draft.
 */
#include "core/authoring/QuestionDraft.h"

#include "core/answer/AnswerEncoding.h"
#include "core/practice/PracticeSession.h"
#include "core/richtext/RichTextShape.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

namespace vorlane {

namespace {

const QuestionType *findType(const QList<QuestionType> &types, int id)
{
    for (const QuestionType &type : types) {
        if (type.id == id)
            return &type;
    }
    // A null result tells the caller the id is not among the given types.
    return nullptr;
}

Status checkChoiceKey(const QString &key, int optionCount, bool multiple)
{
    // The answer panel shows at most six options, so a key can only name A to F.
    const int letters = qMin(optionCount, OptionButtonCount);
    // E.g. optionCount 4 makes 'D' the last allowed letter; a count above the number of buttons is
    // capped at the last button's letter.
    const QChar last = QChar(u'A' + letters - 1);
    const auto wrong = [&] {
        return Status::failure(multiple
                ? QCoreApplication::translate(
                    "QuestionDraft", "多选题的答案应为不重复的大写字母（A～%1），按字母顺序填写！")
                      .arg(last)
                : QCoreApplication::translate("QuestionDraft", "单选题的答案应为一个大写字母（A～%1）！")
                      .arg(last));
    };
    // Only a multiple-choice key may be longer than one letter; the empty key is refused for both
    // kinds.
    if (key.isEmpty() || (!multiple && key.size() != 1))
        return wrong();
    QChar previous;
    for (const QChar c : key) {
        if (c < u'A' || c > last)
            return wrong();
        // Letters must rise strictly: "ACD" passes, while "CA" and "AA" are refused, so each valid
        // key has exactly one spelling.
        if (!previous.isNull() && c <= previous) // repeated or out of order: never matched
            return wrong();
        previous = c;
    }
    return {};
}

} // namespace

QString normalisedKey(const QString &typed)
{
    // E.g. " acd " becomes "ACD", which is the form checkChoiceKey accepts.
    return typed.trimmed().toUpper();
}

QString plainTextToHtml(const QString &text)
{
    // Trimming comes before escaping, and escaping before "<br>" is inserted, so the inserted tags
    // are never escaped.
    QString html = text.trimmed().toHtmlEscaped();
    // Windows line ends are joined first so that "\r\n" yields one break, not a break with a stray
    // "\r"; e.g. "a<b\r\nc" becomes "<p>a&lt;b<br>c</p>".
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(u'\n', QLatin1String("<br>"));
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

bool isSelfAssessedType(const QuestionType &type)
{
    // Either test is enough; a type named like a self-assessed one counts even if its answer page
    // differs.
    return isSelfAssessedTypeName(type.name) || answerPageForType(type.id) == int(AnswerKind::SelfAssessed);
}

Status validateDraft(const QuestionDraft &draft, const QList<QuestionType> &types)
{
    // Sizes and nesting as every view can show them at once; first, so that nothing else reads
    // a text of any size.
    if (const Status s
        = richtext::checkRichText(draft.bodyHtml, QCoreApplication::translate("QuestionDraft", "试题内容"));
        !s)
        return s;
    if (const Status s = richtext::checkRichText(
            draft.explanationHtml, QCoreApplication::translate("QuestionDraft", "试题解析"));
        !s)
        return s;
    if (const Status s
        = richtext::checkRichText(draft.stemHtml, QCoreApplication::translate("QuestionDraft", "题目"));
        !s)
        return s;
    if (isBlankHtml(draft.bodyHtml))
        return Status::failure(QCoreApplication::translate("QuestionDraft", "请填写试题内容！"));
    // Emptiness is judged after trimming, but the length limit below counts the key untrimmed.
    if (draft.key.trimmed().isEmpty())
        return Status::failure(QCoreApplication::translate("QuestionDraft", "请填写试题答案！"));
    if (draft.key.size() > MaxKeyLength)
        return Status::failure(
            QCoreApplication::translate("QuestionDraft", "试题答案最多%1个字符！").arg(MaxKeyLength));
    const QuestionType *type = findType(types, draft.typeId);
    if (!type)
        return Status::failure(QCoreApplication::translate("QuestionDraft", "请选择题型！"));
    // Checked before the key because checkChoiceKey derives the allowed letters from the count.
    if (draft.optionCount < MinOptionCount || draft.optionCount > MaxOptionCount)
        return Status::failure(QCoreApplication::translate("QuestionDraft", "待选答案个数应为%1到%2！")
                                   .arg(MinOptionCount)
                                   .arg(MaxOptionCount));

    if (isSelfAssessedType(*type)) {
        if (draft.optionCount != 1 || draft.key != QLatin1String("1"))
            return Status::failure(QCoreApplication::translate(
                "QuestionDraft", "“%1”题的待选答案个数应为1，答案应为“1”（实际答案请写在解析中）！")
                                       .arg(type->name));
    } else {
        switch (answerPageForType(type->id)) {
        case int(AnswerKind::SingleChoice):
            // The raw key is passed, so surrounding spaces or lower case make it fail.
            if (const Status s = checkChoiceKey(draft.key, draft.optionCount, false); !s)
                return s;
            break;
        case int(AnswerKind::MultipleChoice):
        case int(AnswerKind::IndefiniteChoice):
            if (const Status s = checkChoiceKey(draft.key, draft.optionCount, true); !s)
                return s;
            break;
        default: // answered on whatever page is shown: only the stored form is required
            if (draft.key != draft.key.trimmed())
                return Status::failure(
                    QCoreApplication::translate("QuestionDraft", "试题答案的前后不能有空格！"));
            break;
        }
    }

    // More than MaxExamPoints points would not fit the ten stored columns.
    if (draft.examPoints.size() > MaxExamPoints)
        return Status::failure(
            QCoreApplication::translate("QuestionDraft", "试题对应考点最多为%1条！").arg(MaxExamPoints));
    QSet<QString> seen;
    for (const QString &point : draft.examPoints) {
        if (point.trimmed().isEmpty())
            return Status::failure(QCoreApplication::translate("QuestionDraft", "考点不能为空！"));
        // Duplicates are compared case-folded, so "k1" after "K1" is refused.
        if (seen.contains(point.toCaseFolded()))
            return Status::failure(QCoreApplication::translate("QuestionDraft", "考点“%1”重复！").arg(point));
        seen.insert(point.toCaseFolded());
    }
    return {};
}

} // namespace vorlane
