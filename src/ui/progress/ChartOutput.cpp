/*
 * Prints a score chart or saves it as a bitmap or PNG picture. The platform's printers and dialogs
 * are reached through a set of hooks, so callers can pass other functions in their place.
 * ChartOutputHooks::platform wires the hooks to QPrinterInfo, QPrintDialog and QFileDialog, and
 * runs each dialog through the context's modal runner. printChart and saveChartPicture take those
 * hooks, the chart page and a prompt for failures. Both the file dialog and the save step tell PNG
 * from bitmap by comparing against the second entry of chartPictureFilters, so the order of that
 * list matters.
 */
#include "ui/progress/ChartOutput.h"

#include "ui/progress/ScoreChartPage.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vorlane::ui {

ChartOutputHooks ChartOutputHooks::platform(UiContext &context)
{
    ChartOutputHooks hooks;
    hooks.printerNames = [] { return QPrinterInfo::availablePrinterNames(); };
    // The lambdas capture the context by reference, so the returned hooks must not outlive the
    // UiContext they were made from.
    hooks.choosePrinter = [&context](QPrinter &printer, QWidget *parent) {
        QPrintDialog dialog(&printer, parent);
        return context.modal.run(dialog) == QDialog::Accepted;
    };
    // Returns an empty string when the dialog is cancelled and then leaves chosenFilter untouched;
    // saveChartPicture reads the empty name as a cancel.
    hooks.saveFileName = [&context](QWidget *parent, const QStringList &filters, QString *chosenFilter) {
        QFileDialog dialog(parent, QCoreApplication::translate("vorlane::ui::ChartOutput", "存为..."));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        // The suffix is added before the dialog asks about overwriting an existing file.
        dialog.setDefaultSuffix(QStringLiteral("bmp"));
        // When the user switches filter, the default suffix follows it: the second filter (PNG)
        // gives "png" and any other gives "bmp". The comparison is by translated text, so it
        // relies on being handed the list from chartPictureFilters.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString &filter) {
                dialog.setDefaultSuffix(
                    filter == filters.value(1) ? QStringLiteral("png") : QStringLiteral("bmp"));
            });
        if (context.modal.run(dialog) != QDialog::Accepted)
            return QString();
        *chosenFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().value(0);
    };
    return hooks;
}

QStringList chartPictureFilters()
{
    return { QCoreApplication::translate("vorlane::ui::ChartOutput", "Bitmaps图片 (*.bmp)"),
        QCoreApplication::translate("vorlane::ui::ChartOutput", "PNG图片 (*.png)") };
}

void printChart(ScoreChartPage &chart, const ChartOutputHooks &hooks, PromptDialog &prompt, QWidget *parent)
{
    // With no printer at all, only a warning is shown and no print dialog opens.
    if (hooks.printerNames().isEmpty()) {
        prompt.ask(QCoreApplication::translate("vorlane::ui::ChartOutput", "提示"),
            QCoreApplication::translate("vorlane::ui::ChartOutput", "没有发现打印机！"), PromptDialog::Single,
            PromptDialog::Warning);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(chart.chart()->title());
    if (!hooks.choosePrinter(printer, parent))
        return;
    QPainter painter;
    // printed carries success through both begin and end; a failed begin skips drawing and leads
    // straight to the error prompt.
    bool printed = printer.printerState() != QPrinter::Error && painter.begin(&printer);
    if (printed) {
        // The whole chart on the page, as large as its shape allows.
        const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        // For example, a 800×400 chart on a 4000×3000 page becomes 4000×2000, drawn from the top
        // left corner.
        const QSizeF size = QSizeF(chart.size()).scaled(QSizeF(page), Qt::KeepAspectRatio);
        chart.renderTo(painter, QRectF(QPointF(0, 0), size));
        // Both the result of end() and the printer's state after painting must be good for the
        // print to count as done.
        printed = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (!printed)
        prompt.ask(QCoreApplication::translate("vorlane::ui::ChartOutput", "错误"),
            QCoreApplication::translate("vorlane::ui::ChartOutput", "打印时发生错误！"), PromptDialog::Single,
            PromptDialog::Error);
}

void saveChartPicture(
    ScoreChartPage &chart, const ChartOutputHooks &hooks, PromptDialog &prompt, QWidget *parent)
{
    const QStringList filters = chartPictureFilters();
    // Starts as the bitmap filter, so a hook that never sets it leads to bitmap.
    QString chosen = filters.first();
    QString fileName = hooks.saveFileName(parent, filters, &chosen);
    if (fileName.isEmpty())
        return;
    // "scores.PNG" keeps its name because the suffix is compared in lower case; "scores" or
    // "scores.txt" becomes "scores.bmp" or "scores.txt.png", depending on the filter chosen.
    QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png")) {
        // A name typed without its kind gets the kind of the filter chosen.
        suffix = chosen == filters.at(1) ? QStringLiteral("png") : QStringLiteral("bmp");
        fileName += QLatin1Char('.') + suffix;
    }
    // The upper-case suffix is passed as the format name, so the kind of file written always
    // matches the name's ending.
    if (!chart.picture().save(fileName, suffix.toUpper().toLatin1().constData()))
        prompt.ask(QCoreApplication::translate("vorlane::ui::ChartOutput", "错误"),
            QCoreApplication::translate("vorlane::ui::ChartOutput", "无法保存文件！"), PromptDialog::Single,
            PromptDialog::Error);
}

} // namespace vorlane::ui
