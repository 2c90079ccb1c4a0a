/*
 * Shows where a graded paper lost its points and offers to practise the exam points behind them.
 * The constructor runs diagnosePaper once for the subject and table, puts the totals in the
 * summary and fills four tabs through lossTable, one for each breakdown of the diagnosis. If the
 * diagnosis fails, the window shows only the reason and the practise button stays off.
 * practiseLostPoints turns the lost exam points into at most a practice list's worth of question
 * ids and hands them to the context's practice opener. openPaperDiagnosis runs the dialog modally
 * for the length of one call.
 */
#include "ui/forecast/PaperDiagnosisWindow.h"

#include "core/AppState.h"
#include "core/forecast/MasteryMap.h"
#include "core/practice/QuestionList.h"
#include "ui/forecast/ForecastOpeners.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorlane::ui {

namespace {

// Builds a read-only table with one row per part: name, question count, missed count, points lost,
// and the share of the possible points kept. what labels the first column and name becomes the
// table's object name.
QTableWidget *lossTable(
    const QList<forecast::LostPoints> &parts, const QString &what, const char *name, QWidget *parent)
{
    auto *table = new QTableWidget(int(parts.size()), 5, parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(
        { what, QObject::tr("题数"), QObject::tr("错题"), QObject::tr("失分"), QObject::tr("得分率") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (int r = 0; r < parts.size(); ++r) {
        const forecast::LostPoints &part = parts.at(r);
        // Rate is points kept over points possible, rounded: possible 50 and lost 12 give 100 × 38
        // / 50 = 76, shown as "76%". A part with nothing possible gets a dash rather than a
        // division by zero.
        const QString rate = part.possible > 0
            ? QStringLiteral("%1%").arg(qRound(100 * (part.possible - part.lost) / part.possible))
            : QStringLiteral("—");
        // Points lost are shown with up to four significant digits, so 12.5 stays 12.5 and 3.3333
        // shows as 3.333.
        const QString cells[] = { part.name, QString::number(part.questions), QString::number(part.missed),
            QString::number(part.lost, 'g', 4), rate };
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    return table;
}

} // namespace

PaperDiagnosisWindow::PaperDiagnosisWindow(
    UiContext &context, int subject, const QString &table, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("paperDiagnosisWindow"));
    setWindowTitle(tr("失分分析"));
    resize(context.state.compactLayout() ? QSize(700, 480) : QSize(820, 580));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("diagnosisSummary"));
    m_summary->setWordWrap(true);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("diagnosisTabs"));
    m_practise = new QPushButton(tr("练习失分考点"), this);
    m_practise->setObjectName(QStringLiteral("diagnosisPractise"));
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("diagnosisClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_practise);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    connect(m_practise, &QPushButton::clicked, this, &PaperDiagnosisWindow::practiseLostPoints);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The whole analysis happens here, once; nothing later in the window reads the paper again.
    const Result<forecast::PaperDiagnosis> diagnosis = forecast::diagnosePaper(context.db, subject, table);
    if (!diagnosis) {
        m_summary->setText(tr("无法分析这张试卷：%1").arg(diagnosis.reason()));
        m_practise->setEnabled(false);
        return;
    }
    m_diagnosis = *diagnosis;
    m_summary->setText(tr("满分 %1 分，失分 %2 分。按考点练习会列出这些考点的全部题目，不只是做错的，"
                          "因为考试会抽到别的题。一道题涉及几个考点时，每个考点都记它的失分。")
                           .arg(m_diagnosis.possible, 0, 'g', 4)
                           .arg(m_diagnosis.lost, 0, 'g', 4));
    m_tabs->addTab(lossTable(m_diagnosis.bySection, tr("题型"), "diagnosisBySection", m_tabs), tr("按题型"));
    m_tabs->addTab(lossTable(m_diagnosis.byChapter, tr("章节"), "diagnosisByChapter", m_tabs), tr("按章节"));
    m_tabs->addTab(lossTable(m_diagnosis.byLaw, tr("法规"), "diagnosisByLaw", m_tabs), tr("按法规"));
    m_tabs->addTab(
        lossTable(m_diagnosis.byExamPoint, tr("考点"), "diagnosisByExamPoint", m_tabs), tr("按考点"));
    // The button is off when no exam point lost points, because its practice list would then be
    // empty.
    m_practise->setEnabled(!m_diagnosis.lostExamPoints().isEmpty());
}

QStringList PaperDiagnosisWindow::lostPointQuestions() const
{
    // Collects every question of the lost exam points, not only the missed ones, capped at
    // MaxQuestionIds. A failed query gives an empty list.
    const Result<QStringList> ids = forecast::questionsOfExamPoints(
        m_context.db, m_diagnosis.lostExamPoints(), QuestionListQuery::MaxQuestionIds);
    return ids ? *ids : QStringList();
}

void PaperDiagnosisWindow::practiseLostPoints()
{
    const QStringList ids = lostPointQuestions();
    const PracticeRequest request { PracticeKind::Article, QuestionListQuery::questions(ids),
        tr("练习失分考点：%1 题").arg(ids.size()) };
    // If the context has no practice opener, the click does nothing beyond the visibility check
    // below.
    if (m_context.open.practice
        && m_context.open.practice(m_context, this, request) == PracticeOutcome::NothingToPractise)
        m_context.prompt.ask(
            tr("提示"), tr("失分的考点没有可以练习的题。"), PromptDialog::Single, PromptDialog::Information);
    // The practice run may leave this window hidden, so it is shown again afterwards.
    if (!isVisible())
        show();
}

void openPaperDiagnosis(UiContext &context, QWidget *owner, int subject, const QString &table)
{
    // The dialog lives only for this call, so each opening computes the diagnosis afresh.
    PaperDiagnosisWindow window(context, subject, table, owner);
    context.modal.run(window);
}

} // namespace vorlane::ui
