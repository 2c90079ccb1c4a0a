#include "ui/widgets/RichTextViews.h"

#include "document/RichTextDocument.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

namespace vorlane::ui {

namespace {

// QTextBrowser reads the pages its links name itself, past the document: a view that is handed
// a name to open refuses it like any other resource.
class RichTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        return type == QTextDocument::ImageResource ? document()->resource(type, name) : QVariant(QString());
    }
};

} // namespace

QTextBrowser *newRichTextView(const QString &appDir, QWidget *parent)
{
    auto *view = new RichTextBrowser(parent);
    view->setDocument(new document::RichTextDocument(appDir, view));
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    return view;
}

QTextEdit *newRichTextEdit(const QString &appDir, QWidget *parent)
{
    auto *edit = new QTextEdit(parent);
    edit->setDocument(new document::RichTextDocument(appDir, edit));
    return edit;
}

QString plainToolTip(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace vorlane::ui
