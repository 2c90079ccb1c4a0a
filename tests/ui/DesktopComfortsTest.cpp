#include "ExamUiFixture.h"
#include "PracticeUiBank.h"
#include "ShellFixture.h"
#include "UiTest.h"

#include "core/practice/PracticeMarks.h"
#include "core/settings/DisplaySettings.h"
#include "ui/authoring/ExamPointPickerWindow.h"
#include "ui/authoring/QuestionEntryWindow.h"
#include "ui/exam/ExamWindow.h"
#include "ui/exam/StoredPapersWindow.h"
#include "ui/laws/LawsBrowserWindow.h"
#include "ui/practice/CatalogueGeometry.h"
#include "ui/practice/CatalogueWindow.h"
#include "ui/progress/ScoreChartPage.h"
#include "ui/progress/ScoreChartWindow.h"
#include "ui/progress/StudyPlanWindow.h"
#include "ui/settings/SystemSettingsWindow.h"
#include "ui/shell/CommandDispatcher.h"
#include "ui/shell/MenuWindow.h"
#include "ui/shell/Theme.h"
#include "ui/shell/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTranslator>

#include <cmath>

using namespace vorlane;
using namespace vorlane::test;

namespace {

// The darkest grey the screen shows where the widget is: its ink on a pale ground. From the
// screen, not from a fresh painting of the widget alone, which took the ink from the palette and
// so missed light ink that the style sheet gave.
int darkestShown(QWidget *widget)
{
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QImage picture
        = window->screen()
              ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
              .toImage();
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkest = qMin(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

} // namespace

// The comforts of the desktop: titles that can be read, Qt's own dialogs in Chinese, the night
// theme and the text size, the shared box's pictures and the menu on a dense screen.
class DesktopComfortsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_font = QApplication::font();
        m_palette = QApplication::palette();
        ui::applyTheme(*qApp); // titles were tiny only under the theme's pixel-sized font
    }

    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
    }

    // The titles were made by adding to pointSize() of a font sized in pixels (-1): about 3 px high.
    void titlesAreLargerThanTheTextAroundThem()
    {
        PracticeUiBank bank;
        ui::QuestionEntryWindow entry(bank.context, QStringLiteral("100101"), QStringLiteral("第一章"));
        ui::ExamPointPickerWindow picker(bank.context, ui::ExamPointPickerWindow::SelectionPage, {});
        ui::ExamPointPickerWindow usage(bank.context, ui::ExamPointPickerWindow::UsagePage, {});
        const int body = QFontInfo(QApplication::font()).pixelSize();
        const QList<QLabel *> titles { child<QLabel>(entry, "entryTitle"),
            child<QLabel>(picker, "pickerTitle"), child<QLabel>(usage, "pickerHelpTitle") };
        for (QLabel *title : titles) {
            const int shown = QFontInfo(title->font()).pixelSize();
            QVERIFY2(shown > body && shown < body * 2,
                qPrintable(QStringLiteral("%1: %2 px").arg(title->objectName()).arg(shown)));
            QVERIFY(title->font().bold());
        }
        QCOMPARE(ui::enlargedFont(QFont(QStringLiteral("x"), 10), 2).pointSize(), 12);
    }

    // Qt's own words (a text box's menu, the file dialog) come from its Chinese catalogue.
    void qtsOwnDialogsSpeakChinese()
    {
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        QVERIFY2(
            ui::installChineseTranslations(*qApp, QCoreApplication::applicationDirPath() + QLatin1Char('/')),
            "Qt's Chinese catalogue is missing: qt6-translations-l10n (scripts/bootstrap)");
        QLineEdit edit;
        edit.setText(QStringLiteral("abc"));
        edit.selectAll();
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList words;
        for (const QAction *action : menu->actions())
            words << action->text();
        const QString all = words.join(QLatin1Char('|'));
        QVERIFY2(
            all.contains(QStringLiteral("复制")) && all.contains(QStringLiteral("粘贴")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("Copy")), qPrintable(all));

        QFileDialog dialog(nullptr, QStringLiteral("导入试题"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        QStringList labels;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels << label->text();
        for (const QPushButton *button : dialog.findChildren<QPushButton *>())
            labels << button->text();
        const QString shown = labels.join(QLatin1Char('|'));
        QVERIFY2(shown.contains(QStringLiteral("文件名")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("File name")), qPrintable(shown));

        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            if (!before.contains(translator)) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        QLocale::setDefault(QLocale::c());
    }

    // The system settings switch the night theme and the text size at once and keep them.
    void nightThemeAndTextSizeApplyAtOnceAndAreKept()
    {
        PracticeUiBank bank;
        QTextBrowser question;
        question.setObjectName(QStringLiteral("upperPane"));
        QLabel other(QStringLiteral("其他文字"));
        question.ensurePolished();
        const int standard = QFontInfo(question.font()).pixelSize();
        {
            ui::SystemSettingsWindow settings(bank.context, false);
            auto *night = child<QCheckBox>(settings, "nightTheme");
            auto *size = child<QComboBox>(settings, "textSizeList");
            QVERIFY(!night->isChecked());
            QCOMPARE(size->count(), 3);
            night->setChecked(true);
            size->setCurrentIndex(2);
            QVERIFY(ui::nightThemeActive());
            question.ensurePolished();
            QApplication::processEvents();
            QCOMPARE(QFontInfo(question.font()).pixelSize(), readingPixelSize(TextSize::Larger));
            QVERIFY(QFontInfo(question.font()).pixelSize() > standard);
            QCOMPARE(QFontInfo(other.font()).pixelSize(), standard); // the rest keeps its size
            // Readable: light text on a dark ground.
            const QPalette palette = QApplication::palette();
            QVERIFY(palette.color(QPalette::Window).lightness() < 80);
            QVERIFY(palette.color(QPalette::WindowText).lightness() > 180);
            QVERIFY(palette.color(QPalette::Base).lightness() < 80);
            QVERIFY(palette.color(QPalette::Text).lightness() > 180);
        }
        QCOMPARE(loadDisplaySettings(bank.db()).value(), (DisplaySettings { TextSize::Larger, true }));
        QCOMPARE(bank.state.display, (DisplaySettings { TextSize::Larger, true }));
        // Opened again, it shows what is in force, and turning both back restores the day look.
        ui::SystemSettingsWindow again(bank.context, false);
        QVERIFY(child<QCheckBox>(again, "nightTheme")->isChecked());
        QCOMPARE(child<QComboBox>(again, "textSizeList")->currentIndex(), 2);
        child<QCheckBox>(again, "nightTheme")->setChecked(false);
        child<QComboBox>(again, "textSizeList")->setCurrentIndex(0);
        QVERIFY(!ui::nightThemeActive());
        QApplication::processEvents();
        QCOMPARE(QFontInfo(question.font()).pixelSize(), standard);
        QCOMPARE(loadDisplaySettings(bank.db()).value(), DisplaySettings {});
    }

    void theStudyPlanFitsASmallScreen_data()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

    // On the demo bank (five readiness sentences, three chart tabs) at 800x600 with the largest
    // text, the plan window and its 设定 and 关闭 stay on the screen, title bar included.
    void theStudyPlanFitsASmallScreen()
    {
        QFETCH(bool, night);
        const DisplaySettings look { TextSize::Larger, night };
        ui::applyTheme(*qApp, look);
        ShellFixture f;
        QVERIFY(f.useDemoBankCopy());
        f.state.display = look;
        f.state.screenLayout = ScreenLayout::Compact800;
        ui::StudyPlanWindow plan(*f.context);
        plan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        constexpr int TitleBar = 30;
        QVERIFY2(plan.height() + TitleBar <= 600 && plan.width() <= 800,
            qPrintable(QStringLiteral("%1x%2").arg(plan.width()).arg(plan.height())));
        for (const char *name : { "planSetSave", "planClose" }) {
            auto *button = child<QPushButton>(plan, name);
            QVERIFY(button && button->isVisible());
            QVERIFY2(plan.rect().contains(QRect(button->mapTo(&plan, QPoint(0, 0)), button->size())), name);
        }
        // Nothing squeezed below what it needs.
        QVERIFY(plan.height() >= plan.minimumSizeHint().height());
        ui::applyTheme(*qApp);
    }

    // The red of warnings (the stored papers' notice, the exam's status and score) is taken from
    // the look: the day's dark red was too dim on the night's ground.
    void warningsStayReadableInBothLooks()
    {
        auto luminance = [](const QColor &c) {
            auto channel
                = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        ShellFixture f;
        for (const bool night : { false, true }) {
            ui::applyTheme(*qApp, DisplaySettings { TextSize::Standard, night });
            ui::StoredPapersWindow papers(*f.context);
            auto *notice = child<QLabel>(papers, "papersNotice");
            QVERIFY(notice);
            notice->ensurePolished();
            papers.ensurePolished();
            const QColor ink = notice->palette().color(QPalette::WindowText);
            const QColor ground = papers.palette().color(QPalette::Window);
            const double lighter = qMax(luminance(ink), luminance(ground));
            const double darker = qMin(luminance(ink), luminance(ground));
            QVERIFY2((lighter + 0.05) / (darker + 0.05) >= 4.5,
                qPrintable(ink.name() + QStringLiteral(" on ") + ground.name()));
            QVERIFY2(
                ink.red() - ink.green() > 80 && ink.red() - ink.blue() > 80, qPrintable(ink.name())); // a red
        }
        ui::applyTheme(*qApp);
    }

    // Text that stands on a pale ground of its own keeps dark ink by night, where the night's
    // light ink made it all but vanish: the catalogue's totals on its picture's pale panel, and
    // the total under the pie on the chart page, which is white because it is printed and saved.
    void paleGroundsKeepDarkInkByNight()
    {
        ShellFixture f;
        QVERIFY(f.useDemoBankCopy());
        ui::applyTheme(*qApp, DisplaySettings { TextSize::Larger, true });
        ui::CatalogueWindow catalogue(*f.context);
        catalogue.show();
        ui::ScoreChartWindow charts(*f.context);
        charts.show();
        child<QAbstractButton>(charts, "chartKindDistribution")->click();
        ui::ScoreChartPage *pie = charts.page(ui::ScoreChartKind::Distribution);
        QCOMPARE(charts.shownPage(), pie);
        QVERIFY(QTest::qWaitForWindowExposed(&catalogue));
        QVERIFY(QTest::qWaitForWindowExposed(&charts));
        QApplication::processEvents();

        QList<QLabel *> labels = child<QWidget>(catalogue, "catalogueTotals")->findChildren<QLabel *>();
        QVERIFY(labels.size() >= 4);
        labels << pie->totalCaption() << child<QLabel>(*pie, "chartTotalValue");
        for (QLabel *label : std::as_const(labels)) {
            QVERIFY(label);
            const int darkest = darkestShown(label);
            QVERIFY2(darkest < 90, qPrintable(label->text() + QStringLiteral(": %1").arg(darkest)));
        }
        ui::applyTheme(*qApp);
    }

    // A failed save says so and the theme still changes for this session.
    void aFailedSaveOfTheLookIsReported()
    {
        PracticeUiBank bank;
        bank.exec(QStringLiteral("CREATE TEMP TRIGGER no_setting BEFORE INSERT ON tab_setting BEGIN "
                                 "SELECT RAISE(ABORT, 'refused'); END"));
        ui::SystemSettingsWindow settings(bank.context, false);
        bank.prompt.queueAnswer(ui::PromptDialog::Middle);
        child<QCheckBox>(settings, "nightTheme")->setChecked(true);
        QCOMPARE(bank.prompt.lastText(), QStringLiteral("保存设置失败！"));
        QCOMPARE(bank.prompt.lastIcon(), int(ui::PromptDialog::Error));
        ui::applyTheme(*qApp);
    }

    // The shared box finds its pictures in the resource folder: the shipped warning sign, not the
    // style's stand-in.
    void theBoxShowsTheShippedPicture()
    {
        PracticeUiBank bank;
        const QImage box = bank.prompt
                               .picture(QStringLiteral("提示"), QStringLiteral("试看"),
                                   ui::PromptDialog::Single, ui::PromptDialog::Warning)
                               .toImage();
        const QString file
            = QCoreApplication::applicationDirPath() + QStringLiteral("/pic/prompt_warning.png");
        const QImage shipped = QImage(file).scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!shipped.isNull(), qPrintable(file));
        // Where the picture is opaque, the box shows its pixels.
        int compared = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor want = shipped.pixelColor(x, y);
                if (want.alpha() < 255)
                    continue;
                const QColor got = box.pixelColor(14 + x, 36 + y);
                QVERIFY2(qAbs(got.red() - want.red()) < 24 && qAbs(got.green() - want.green()) < 24
                        && qAbs(got.blue() - want.blue()) < 24,
                    qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++compared;
            }
        QVERIFY(compared > 100);
    }

    // On a screen of twice the density the background is made of twice the pixels.
    // The shell's drawn pictures (banners with lettering, the box's title bar and icons) come in
    // a drawing of twice the size for a dense screen, shown at the same size as the plain one;
    // blown up from the plain one, their lettering was blurred.
    void theShellPicturesHaveDenseDrawings()
    {
        ShellFixture f;
        for (const char *name : { "about_banner.png", "about_side.png", "menu_banner.png",
                 "prompt_titlebar.png", "prompt_warning.png" }) {
            const QString file = f.state.appDir + QStringLiteral("pic/") + QLatin1String(name);
            const QPixmap plain = ui::densePicture(file, 1);
            QVERIFY2(!plain.isNull(), name);
            QCOMPARE(plain.devicePixelRatio(), 1.0);
            const QPixmap sharp = ui::densePicture(file, 2);
            QCOMPARE(sharp.devicePixelRatio(), 2.0);
            QCOMPARE(sharp.size(), plain.size() * 2);
            QCOMPARE(sharp.deviceIndependentSize().toSize(), plain.size());
        }
        // A picture without a dense drawing is shown as it is.
        const QPixmap bitmap = ui::densePicture(f.state.appDir + QStringLiteral("pic/vemoup.bmp"), 2);
        QVERIFY(!bitmap.isNull());
        QCOMPARE(bitmap.devicePixelRatio(), 1.0);
    }

    void theMenuBackgroundIsSharpOnADenseScreen()
    {
        QPixmap source(1600, 1200);
        source.fill(Qt::darkCyan);
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QPixmap cover = ui::coverPicture(source, QSize(800, 600), ratio);
            QCOMPARE(cover.size(), QSize(800, 600) * ratio);
            QCOMPARE(cover.devicePixelRatioF(), ratio);
            QCOMPARE(cover.deviceIndependentSize().toSize(), QSize(800, 600));
        }
    }

    // The help names every button by the words the windows show, and none they no longer show.
    void theHelpSpeaksTheProgramsOwnWords()
    {
        PracticeUiBank bank;
        QFile file(bank.state.appDir + QStringLiteral("htm/使用帮助.htm"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString help = QString::fromUtf8(file.readAll());

        QStringList words;
        ui::CommandDispatcher dispatcher;
        ui::MenuWindow menu(bank.context, dispatcher);
        for (const QString &word : menu.words())
            words << menu.item(word)->text();
        for (int area = 0; area < ui::catalogue::AreaCount; ++area)
            words << ui::catalogue::areaCaption(area);
        ui::PracticeWindow practice(bank.context, ui::PracticeVariant::chapter());
        ui::ExamWindow exam(bank.context);
        ui::LawsBrowserWindow laws(bank.context);
        for (QWidget *window : std::initializer_list<QWidget *> { &practice, &exam, &laws })
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                if (!button->text().isEmpty() && !button->text().contains(QLatin1Char('<'))
                    && !button->text().contains(QLatin1Char('>')))
                    words
                        << button->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(u' ');
        words.removeDuplicates();
        QStringList missing;
        for (const QString &word : std::as_const(words))
            if (!help.contains(word))
                missing << word;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        for (const char *old : { "新题练习", "错题练习", "复习练习", "相关法规" })
            QVERIFY2(!help.contains(QString::fromUtf8(old)), old);
        for (const char *feature :
            { "检查数据", "数据备份", "导入试题", "全文检索", "背题", "收藏", "夜间模式", "文字大小" })
            QVERIFY2(help.contains(QString::fromUtf8(feature)), feature);
    }

    // Return on a button reached with Tab presses it; elsewhere it is still the next question.
    void returnOnAFocusedExamButtonPressesIt()
    {
        ExamUiFixture f;
        ui::ExamWindow window(*f.context);
        QVERIFY(window.openPaper(f.makePaper(3)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *number = child<QLabel>(window, "examQuestionNumber");
        QCOMPARE(number->text(), QStringLiteral("1"));
        window.activateWindow();
        window.setFocus();
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(number->text(), QStringLiteral("2"));
        auto *pause = child<QPushButton>(window, "examPause");
        pause->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pause, Qt::Key_Return);
        QCOMPARE(pause->text(), QStringLiteral("继续考试")); // pressed, not moved on
        QCOMPARE(number->text(), QStringLiteral("2"));
        QTest::keyClick(pause, Qt::Key_Enter);
        QCOMPARE(pause->text(), QStringLiteral("暂停考试"));
    }

    // The review marks a question 收藏 by its button or F10; a paper being sat shows no such button.
    void theExamReviewMarksFavourites()
    {
        ExamUiFixture f;
        exam::PaperIdentity paper = f.makePaper(3);
        {
            ui::ExamWindow sitting(*f.context);
            QVERIFY(sitting.openPaper(paper));
            sitting.show();
            QVERIFY(!child<QPushButton>(sitting, "examFavourite")->isVisible());
            sitting.hide();
        }
        paper.mode = exam::PaperMode::Old;
        ui::ExamWindow review(*f.context);
        QVERIFY(review.openPaper(paper));
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        auto *favourite = child<QPushButton>(review, "examFavourite");
        QVERIFY(favourite->isVisible());
        QCOMPARE(favourite->text(), QStringLiteral("收藏"));
        const QString first = review.paper().question(1).id;
        QTest::mouseClick(favourite, Qt::LeftButton);
        QCOMPARE(favourite->text(), QStringLiteral("取消收藏"));
        QVERIFY(Favourites(*f.db, f.clock).contains(first).value());
        QTest::keyClick(&review, Qt::Key_PageDown);
        QCOMPARE(favourite->text(), QStringLiteral("收藏")); // the next question is not marked
        QTest::keyClick(&review, Qt::Key_F10);
        QCOMPARE(favourite->text(), QStringLiteral("取消收藏"));
        QTest::keyClick(&review, Qt::Key_PageUp);
        QTest::keyClick(&review, Qt::Key_F10);
        QVERIFY(!Favourites(*f.db, f.clock).contains(first).value());
        QCOMPARE(Favourites(*f.db, f.clock).under(QStringLiteral("1")).value(),
            QStringList { review.paper().question(2).id });
    }

    // Return on a button reached with Tab presses it; elsewhere it still answers and moves on.
    void returnOnAFocusedPracticeButtonPressesIt()
    {
        PracticeUiBank bank;
        bank.addQuestions(3);
        auto window = bank.openPractice();
        QVERIFY(window);
        auto *note = window->findChild<QPushButton *>(QStringLiteral("noteButton"));
        QString opened;
        bank.modal.setDriver([&](QDialog &dialog) {
            opened = dialog.objectName();
            dialog.reject();
        });
        window->activateWindow(); // focus reasons reach a window in front
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        note->setFocus(Qt::TabFocusReason);
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("noteWindow"));
        QCOMPARE(window->session().currentPos(), 1); // pressed, not moved on
        window->setFocus();
        QTest::keyClick(window.get(), Qt::Key_A);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(window->session().currentPos(), 2);
    }

    // A self-assessed answer reads as the words chosen: 会 / 不会, never "1".
    void selfAssessedAnswersReadAsTheWordsChosen()
    {
        PracticeUiBank bank;
        bank.addQuestion(QStringLiteral("s1"), QStringLiteral("100101"), 67, QStringLiteral("1"), 1, {}, 1);
        auto window = bank.openPractice();
        QVERIFY(window);
        auto *box = window->findChild<QComboBox *>(QStringLiteral("selfAssessedAnswer"));
        box->setCurrentIndex(0); // 不会
        click(window.get(), QStringLiteral("submitButton"));
        click(window.get(), QStringLiteral("answerButton"));
        QCOMPARE(
            window->findChild<QLineEdit *>(QStringLiteral("yourAnswer"))->text(), QStringLiteral("不会"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("rightAnswer"))->text(), QStringLiteral("会"));
    }

    // 收藏 in practice (and article practice, the same window): the button and F10, per question.
    void practiceMarksFavouritesByButtonAndKey()
    {
        PracticeUiBank bank;
        bank.addQuestions(2);
        auto window = bank.openPractice();
        QVERIFY(window);
        auto *favourite = window->findChild<QPushButton *>(QStringLiteral("favouriteButton"));
        QVERIFY(favourite && favourite->isVisible());
        QCOMPARE(favourite->text(), QStringLiteral("收藏"));
        click(window.get(), QStringLiteral("favouriteButton"));
        QCOMPARE(favourite->text(), QStringLiteral("取消收藏"));
        click(window.get(), QStringLiteral("nextButton"));
        QCOMPARE(favourite->text(), QStringLiteral("收藏"));
        window->activateWindow(); // the window's keys need it in front
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F10);
        QCOMPARE(favourite->text(), QStringLiteral("取消收藏"));
        QCOMPARE(Favourites(bank.db(), bank.clock).under(QStringLiteral("1")).value(),
            (QStringList { QStringLiteral("q001"), QStringLiteral("q002") }));
        click(window.get(), QStringLiteral("previousButton"));
        QCOMPARE(favourite->text(), QStringLiteral("取消收藏"));
        QTest::keyClick(window.get(), Qt::Key_F10);
        QVERIFY(!Favourites(bank.db(), bank.clock).contains(QStringLiteral("q001")).value());
    }

private:
    QFont m_font;
    QPalette m_palette;
};

VORLANE_UI_TEST(DesktopComfortsTest)
#include "DesktopComfortsTest.moc"
