#include "ExamFixture.h"

#include "core/BlankText.h"
#include "core/exam/ExamPaper.h"
#include "core/exam/PaperGenerator.h"
#include "core/practice/PracticeSession.h"

#include <QRandomGenerator>

using namespace vorlane;
using namespace vorlane::exam;
using vorlane::test::ExamBank;

namespace {

struct BlankCase
{
    const char *text;
    bool blank;
};

// Rich text is blank when a reader would see nothing in it; plain blanks of every kind count.
const BlankCase Explanations[] = {
    { "", true },
    { "   ", true },
    { "\n", true },
    { "\r\n\t", true },
    { "\u3000", true },
    { "<p></p>", true },
    { "<p>&nbsp;</p>\n<br/>", true },
    { "<html><head><title>t</title></head><body> </body></html>", true },
    { "<p>解析</p>", false },
    { "见教材", false },
    { "<img src=\"data:image/png;base64,AA==\"/>", false },
};

TEST(BlankText, RichTextIsBlankWhenNothingShows)
{
    for (const BlankCase &c : Explanations)
        EXPECT_EQ(isBlankHtml(QString::fromUtf8(c.text)), c.blank) << c.text;
    EXPECT_TRUE(isBlankText(QStringLiteral(" \n\u3000")));
    // Plain text is read as it stands: a "<b>" typed in a note is something to read.
    EXPECT_FALSE(isBlankText(QStringLiteral("<b>")));
}

// Practice and the exam decide the same whether 解析 is offered. The exam asked SQL's trim(),
// which strips only spaces: an explanation of a line break enabled 解析 there and not in practice.
TEST(BlankText, PracticeAndExamOfferTheExplanationAlike)
{
    ExamBank bank;
    bank.addType(1, 61, QStringLiteral("单选"), 60, 1);
    const qsizetype count = std::size(Explanations);
    for (qsizetype i = 0; i < count; ++i) {
        const QString id = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'));
        bank.addQuestion(id, 61, QStringLiteral("100101"));
        bank.exec(QStringLiteral("UPDATE tab_exer SET jx=?1 WHERE A1=?2"),
            { QString::fromUtf8(Explanations[i].text), id });
    }
    bank.exec(QStringLiteral("INSERT INTO tab_exer (A1, A15, jx) VALUES ('QN', '<p>QN</p>', NULL)"));
    bank.exec(
        QStringLiteral("INSERT INTO tab_answ (A1, A2, A2_1, A10, A13) VALUES ('QN','A',4,'100101',61)"));
    bank.setPlan(60, 7200);
    QRandomGenerator random(3);
    const Result<PaperIdentity> made = PaperGenerator(bank.db(), bank.clock, random).generate(1);
    ASSERT_TRUE(made.ok()) << made.reason().toStdString();
    ExamPaper paper(bank.db(), bank.clock);
    ASSERT_TRUE(paper.open(*made).ok());
    ASSERT_EQ(paper.questionCount(), count + 1);

    PracticeSession practice(bank.db(), bank.clock);
    for (int position = 1; position <= paper.questionCount(); ++position) {
        const PaperQuestion &question = paper.question(position);
        const qsizetype index = question.id == QLatin1String("QN") ? -1 : question.id.mid(1).toInt();
        const bool blank = index < 0 || Explanations[index].blank;
        const Result<QuestionBody> body = practice.loadBody(question.id);
        ASSERT_TRUE(body.ok());
        EXPECT_EQ(question.hasExplanation, !blank) << qPrintable(question.id);
        EXPECT_EQ(body->hasExplanation, !blank) << qPrintable(question.id);
    }
}

} // namespace
