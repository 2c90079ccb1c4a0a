/*
 * Maps question types to pages of the answer panel and models the panel as a plain
 * AnswerPanelState, so input can be read, restored and pressed without any widget. showPageForType
 * chooses the page. pressOption and panelKeyAction turn clicks and keys into option changes.
 * readAnswer turns the shown page's input into stored text: letters, "A"/"B", "0"/"1" or trimmed
 * fill text. restoreAnswer does the reverse, and displayAnswer and answerVerdict turn stored text
 * into the words the user reads. Each option page has its own array, so ticks on one option page
 * do not carry over to another.
 */
#include "core/answer/AnswerEncoding.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace vorlane {

namespace {
// Exists only to give tr() the "AnswerEncoding" translation context used by every text below.
struct AnswerEncodingText
{
    Q_DECLARE_TR_FUNCTIONS(AnswerEncoding)
};

// These bounds guard the indexing of the fixed arrays of six captions and the letters A to F.
bool isPage(int page)
{
    return page >= 0 && page < AnswerPageCount;
}

bool isOptionIndex(int index)
{
    return index >= 0 && index < OptionButtonCount;
}

} // namespace

int answerPageForType(int typeId)
{
    // Unlisted ids give NoAnswerPage. No type id maps to the fill-in, true/false or indefinite
    // pages here.
    switch (typeId) {
    case 61:
    case 63:
    case 64:
    case 65:
        return int(AnswerKind::SingleChoice);
    case 66:
        return int(AnswerKind::MultipleChoice);
    case 67:
    case 72:
    case 73:
    case 74:
        return int(AnswerKind::SelfAssessed);
    default:
        return NoAnswerPage;
    }
}

bool isHiddenAnswerType(int typeId)
{
    // Covers 71 to 74. Of these, 72 to 74 also have the self-assessed page, while 71 has no page.
    return typeId >= 71 && typeId <= 74;
}

const QStringList &selfAssessedTypeNames()
{
    // Matching is exact: contains compares whole names, case-sensitively, so no partial name
    // counts.
    static const QStringList names = {
        QStringLiteral("简答"),
        QStringLiteral("主观"),
        QStringLiteral("论述"),
        QStringLiteral("案例分析"),
        QStringLiteral("名词解释"),
        QStringLiteral("查找错误"),
        QStringLiteral("综合"),
        QStringLiteral("计算"),
    };
    return names;
}

bool isSelfAssessedTypeName(const QString &typeName)
{
    return selfAssessedTypeNames().contains(typeName);
}

QString hoverHintForPage(int page)
{
    switch (page) {
    case 0:
        return AnswerEncodingText::tr("选择一个选项作为正确答案");
    case 1:
        return AnswerEncodingText::tr("选择两个或者多个选项作为正确答案");
    case 2:
        return AnswerEncodingText::tr("填写正确答案，答案间用“,”隔开");
    case 3:
        return AnswerEncodingText::tr("根据判断选择“正确”或者“错误”");
    case 4:
        return AnswerEncodingText::tr("根据自己实际情况选择“会”或者“不会”");
    case 5:
        return AnswerEncodingText::tr("选择若干个选项作为正确答案");
    default:
        return {};
    }
}

QString pageCaption(int page)
{
    // Built on the first call and kept. Differs from sideLabel's array only at page 5.
    static const std::array<QString, AnswerPageCount> captions = {
        AnswerEncodingText::tr("单选"),
        AnswerEncodingText::tr("多选"),
        AnswerEncodingText::tr("填空"),
        AnswerEncodingText::tr("判断"),
        AnswerEncodingText::tr("主观"),
        AnswerEncodingText::tr("配伍"),
    };
    return isPage(page) ? captions[std::size_t(page)] : QString();
}

QString sideLabel(int page)
{
    static const std::array<QString, AnswerPageCount> names = {
        AnswerEncodingText::tr("单选"),
        AnswerEncodingText::tr("多选"),
        AnswerEncodingText::tr("填空"),
        AnswerEncodingText::tr("判断"),
        AnswerEncodingText::tr("主观"),
        AnswerEncodingText::tr("不定项"),
    };
    return isPage(page) ? stackedLabel(names[std::size_t(page)]) : QString();
}

QString stackedLabel(const QString &name)
{
    QString stacked;
    // For example, "单选" becomes "单\n选" with no trailing newline. An empty name gives an empty
    // text.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0)
            stacked += QLatin1Char('\n');
        stacked += name.at(i);
    }
    return stacked;
}

QString optionLetter(int index)
{
    // For example, index 2 gives 'A' + 2, which is "C".
    return isOptionIndex(index) ? QString(QChar(u'A' + index)) : QString();
}

QString trueFalseCaption(int index)
{
    if (index == 0)
        return AnswerEncodingText::tr("对");
    if (index == 1)
        return AnswerEncodingText::tr("错");
    return {};
}

const QStringList &selfAssessedItems()
{
    static const QStringList items = { AnswerEncodingText::tr("不会"), AnswerEncodingText::tr("会") };
    return items;
}

int AnswerPanelState::shownOptionCount() const
{
    // For example, optionCount 8 shows 6 options and optionCount -1 shows none.
    return qBound(0, optionCount, OptionButtonCount);
}

bool AnswerPanelState::isOptionShown(int index) const
{
    return index >= 0 && index < shownOptionCount();
}

std::array<bool, OptionButtonCount> *AnswerPanelState::optionsOfPage(int onPage)
{
    switch (onPage) {
    case int(AnswerKind::SingleChoice):
        return &singleOptions;
    case int(AnswerKind::MultipleChoice):
        return &multipleOptions;
    case int(AnswerKind::IndefiniteChoice):
        return &indefiniteOptions;
    default:
        return nullptr;
    }
}

const std::array<bool, OptionButtonCount> *AnswerPanelState::optionsOfPage(int onPage) const
{
    // The const overload reuses the non-const one. Looking up the pointer writes nothing.
    return const_cast<AnswerPanelState *>(this)->optionsOfPage(onPage);
}

void showPageForType(AnswerPanelState &state, int typeId)
{
    const int page = answerPageForType(typeId);
    // A type without a page leaves the current page and its inputs untouched.
    if (page != NoAnswerPage)
        state.page = page;
}

QString readAnswer(const AnswerPanelState &state)
{
    switch (state.page) {
    case int(AnswerKind::SingleChoice):
        // The first pressed shown option wins. A pressed option at or beyond the shown count is
        // ignored.
        for (int i = 0; i < state.shownOptionCount(); ++i)
            if (state.singleOptions[std::size_t(i)])
                return optionLetter(i);
        return {};
    case int(AnswerKind::MultipleChoice):
    case int(AnswerKind::IndefiniteChoice): {
        // Pages 1 and 5 always have an array, so the pointer is not null here.
        const auto &options = *state.optionsOfPage(state.page);
        QString letters;
        // Letters come out in A to F order whatever the press order. For example, pressing D and
        // then B reads "BD".
        for (int i = 0; i < state.shownOptionCount(); ++i)
            if (options[std::size_t(i)])
                letters += optionLetter(i);
        return letters;
    }
    case int(AnswerKind::FillIn):
        return state.fillText.trimmed();
    case int(AnswerKind::TrueFalse):
        if (state.trueFalse == 0)
            return QStringLiteral("A");
        if (state.trueFalse == 1)
            return QStringLiteral("B");
        return {};
    case int(AnswerKind::SelfAssessed):
        // Only 0 and 1 are answers; -1 (none) reads as empty.
        if (state.selfAssessed == 0 || state.selfAssessed == 1)
            return QString::number(state.selfAssessed);
        return {};
    default:
        return {};
    }
}

void restoreAnswer(AnswerPanelState &state, const QString &answer)
{
    switch (state.page) {
    case int(AnswerKind::SingleChoice):
    case int(AnswerKind::MultipleChoice):
    case int(AnswerKind::IndefiniteChoice): {
        const bool single = state.page == int(AnswerKind::SingleChoice);
        auto &options = *state.optionsOfPage(state.page);
        // All six buttons are set, so hidden ones are released. A single choice needs an exact
        // match. The other pages use contains, so "ABD" presses A, B and D, and a lowercase "abd"
        // presses none.
        for (int i = 0; i < OptionButtonCount; ++i) {
            const QString letter = optionLetter(i);
            options[std::size_t(i)]
                = state.isOptionShown(i) && (single ? answer == letter : answer.contains(letter));
        }
        return;
    }
    case int(AnswerKind::FillIn):
        state.fillText = answer;
        return;
    case int(AnswerKind::TrueFalse):
        // Anything but exactly "A" or "B", including an empty text, leaves the buttons unchosen at
        // -1.
        state.trueFalse = answer == QLatin1String("A") ? 0 : answer == QLatin1String("B") ? 1 : -1;
        return;
    case int(AnswerKind::SelfAssessed):
        state.selfAssessed = -1;
        // For example, "1" sets 会 (1). "2" or an empty text leaves -1.
        for (int i = 0; i < selfAssessedItems().size(); ++i)
            if (answer == QString::number(i))
                state.selfAssessed = i;
        return;
    default:
        return;
    }
}

void pressOption(AnswerPanelState &state, int index)
{
    // Indexes outside 0..5 do nothing. Indexes within that range act even when the option is
    // hidden.
    if (!isOptionIndex(index))
        return;
    const std::size_t at = std::size_t(index);
    switch (state.page) {
    case int(AnswerKind::SingleChoice):
        // Radio buttons: pressing one releases the others, and pressing it again keeps it down.
        state.singleOptions.fill(false);
        state.singleOptions[at] = true;
        return;
    case int(AnswerKind::MultipleChoice):
    case int(AnswerKind::IndefiniteChoice): {
        auto &options = *state.optionsOfPage(state.page);
        // Each press toggles, so pressing twice releases the option.
        options[at] = !options[at];
        return;
    }
    default:
        return;
    }
}

PanelKey panelKeyAction(int page, int qtKey, int *optionIndex)
{
    // Only pages 0 and 1 take keys, so the indefinite page 5 ignores A to F.
    if (page != int(AnswerKind::SingleChoice) && page != int(AnswerKind::MultipleChoice))
        return PanelKey::None;
    if (qtKey == Qt::Key_Backspace)
        return PanelKey::Previous;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return PanelKey::Next;
    // Qt's key codes for A to F are consecutive, so Key_C - Key_A gives 2, which is option C.
    // optionIndex may be null when only the action is wanted.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_F) {
        if (optionIndex)
            *optionIndex = qtKey - Qt::Key_A;
        return PanelKey::Option;
    }
    return PanelKey::None;
}

QString displayAnswer(int page, const QString &answer)
{
    // Other texts, for example "C", fall through unchanged, as do answers on every other page.
    if (page == int(AnswerKind::TrueFalse)) {
        if (answer == QLatin1String("A"))
            return trueFalseCaption(0);
        if (answer == QLatin1String("B"))
            return trueFalseCaption(1);
    }
    // Stored as "0" and "1", read as the words the user chose: 不会 and 会.
    if (page == int(AnswerKind::SelfAssessed)) {
        if (answer == QLatin1String("0"))
            return selfAssessedItems().at(0);
        if (answer == QLatin1String("1"))
            return selfAssessedItems().at(1);
    }
    return answer;
}

bool isRightAnswer(const QString &answer, const QString &key)
{
    return answer == key;
}

AnswerVerdict answerVerdict(int page, const QString &answer, const QString &key)
{
    // Rightness compares the stored texts, not their display forms.
    return { isRightAnswer(answer, key), displayAnswer(page, answer), displayAnswer(page, key) };
}

} // namespace vorlane
