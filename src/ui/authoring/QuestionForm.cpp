/*
 * Builds the count, key, type and exam-point controls that both question windows place, and keeps
 * their rules. The widgets are children of the owner window, while this QObject holds the type
 * list and the ExamPointList model. A type the user picks goes through typeChosen, and a type
 * chosen by code goes through showType. Both fix the count at 1 and the key at "1", and disable
 * those boxes, for a self-assessed type. Exam points live in m_points, and showPoints rebuilds the
 * list widget from them after each add, delete or clear. draft reads the boxes back and resolves
 * the type by the text the box shows.
 */
#include "ui/authoring/QuestionForm.h"

#include "core/AppState.h"
#include "ui/authoring/ExamPointPickerWindow.h"
#include "ui/shell/ModalRunner.h"
#include "ui/shell/PromptDialog.h"
#include "ui/shell/UiContext.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace vorlane::ui {

QuestionForm::QuestionForm(UiContext &context, QuestionAuthoring &authoring, Kind kind, QWidget *owner)
    : QObject(owner)
    , m_context(context)
    , m_authoring(authoring)
    , m_kind(kind)
    , m_owner(owner)
    , m_points(kind == Kind::Entry ? ExamPointList::Owner::Entry : ExamPointList::Owner::Editor)
{
    m_count = new QSpinBox(owner);
    m_count->setObjectName(QStringLiteral("optionCountBox"));
    m_count->setRange(MinOptionCount, MaxOptionCount);
    m_count->setValue(5);
    m_key = new QLineEdit(owner);
    m_key->setObjectName(QStringLiteral("keyEdit"));
    m_key->setMaxLength(MaxKeyLength);
    // Keys are stored in upper case: typed letters turn upper case at once.
    connect(m_key, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text == text.toUpper())
            return;
        const int cursor = m_key->cursorPosition();
        m_key->setText(text.toUpper());
        m_key->setCursorPosition(cursor);
    });
    m_type = new QComboBox(owner);
    m_type->setObjectName(QStringLiteral("typeBox"));
    // The editor's box also takes typed text, as it always has; save checks the name.
    m_type->setEditable(kind == Kind::Editor);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    // activated fires only on a choice made by the user, not on setCurrentIndex. loadTypes,
    // showType and clear therefore never run the change rule.
    connect(m_type, &QComboBox::activated, this, &QuestionForm::typeChosen);
    m_add = new QPushButton(tr("添加考点"), owner);
    m_add->setObjectName(QStringLiteral("addExamPointsButton"));
    connect(m_add, &QPushButton::clicked, this, &QuestionForm::addExamPoints);
    m_list = new QListWidget(owner);
    m_list->setObjectName(QStringLiteral("examPointList"));
    m_list->setToolTip(tr("点击\"Delete\"键可以删除考点"));
    // The form filters the list's key presses so that Delete removes a point.
    m_list->installEventFilter(this);
    m_listLabel = new QLabel(tr("对应考点："), owner);
}

bool QuestionForm::loadTypes()
{
    const auto types = m_authoring.types();
    if (!types) {
        m_context.prompt.ask(tr("错误"), types.reason(), PromptDialog::Single, PromptDialog::Error);
        return false;
    }
    m_types = *types;
    m_type->clear();
    for (const QuestionType &type : m_types)
        m_type->addItem(type.name, type.id);
    // The first type is selected. With no types the index stays -1, draft then reads an empty name
    // and gives typeId 0.
    if (!m_types.isEmpty())
        m_type->setCurrentIndex(0);
    return true;
}

void QuestionForm::typeChosen(int index)
{
    // The boxes are enabled first, so choosing a type that is not self-assessed undoes an earlier
    // lock. An index out of range leaves them enabled and changes nothing else.
    m_count->setEnabled(true);
    m_key->setEnabled(true);
    if (index < 0 || index >= m_types.size())
        return;
    if (isSelfAssessedType(m_types.at(index))) {
        // The count is remembered only when it is above 1, so moving between two self-assessed
        // types does not overwrite it with 1. For example, count 5 becomes 1 and is remembered;
        // choosing a choice type later sees 1 < 2 and restores 5.
        if (m_count->value() > 1)
            m_countBeforeLock = m_count->value();
        m_count->setValue(1);
        m_key->setText(QStringLiteral("1"));
        m_count->setEnabled(false);
        m_key->setEnabled(false);
        return;
    }
    // A choice needs options: the one a self-assessed type left would read "（A～A）".
    if (m_count->value() < 2)
        m_count->setValue(m_countBeforeLock);
    // The entry window empties the key, which may still hold the locked "1"; the editor keeps the
    // stored key.
    if (m_kind == Kind::Entry)
        m_key->clear();
}

void QuestionForm::showType(int typeId, bool lockSelfAssessed)
{
    // Types are searched by id in list order. showType never enables the boxes, so those states
    // are left as they were unless a self-assessed lock applies.
    for (int i = 0; i < m_types.size(); ++i) {
        if (m_types.at(i).id != typeId)
            continue;
        m_type->setCurrentIndex(i);
        if (lockSelfAssessed && isSelfAssessedType(m_types.at(i))) {
            m_count->setValue(1);
            m_key->setText(QStringLiteral("1"));
            m_count->setEnabled(false);
            m_key->setEnabled(false);
        }
        return;
    }
    // A type the subject does not list: the box shows its number, and saving asks for a type.
    m_type->setCurrentIndex(-1);
    if (m_type->isEditable())
        m_type->setEditText(QString::number(typeId));
}

void QuestionForm::addExamPoints()
{
    // The picker is not opened when the list has no room; the reason comes from ExamPointList.
    if (const Status room = m_points.canAdd(); !room) {
        m_context.prompt.ask(tr("提示"), room.reason(), PromptDialog::Single, PromptDialog::Information);
        return;
    }
    // The picker receives the keys already in the list.
    ExamPointPickerWindow picker(m_context, ExamPointPickerWindow::SelectionPage, m_points.keys(), m_owner);
    // Points are added only when the picker is accepted.
    if (m_context.modal.run(picker) == QDialog::Accepted) {
        m_points.add(picker.picked());
        showPoints();
    }
}

void QuestionForm::setExamPoints(const QList<ExamPointLine> &points)
{
    m_points.setPoints(points);
    showPoints();
}

void QuestionForm::showPoints()
{
    m_list->clear();
    for (const ExamPointLine &point : m_points.points()) {
        auto *item = new QListWidgetItem(point.line, m_list);
        // Each row carries its key in Qt::UserRole. Rows are rebuilt in m_points order, so a row
        // number can be passed straight to removeAt.
        item->setData(Qt::UserRole, point.key);
    }
}

bool QuestionForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        const int row = m_list->currentRow();
        // Something is removed only when the current row is also selected, so a current but
        // deselected row is kept.
        if (row >= 0 && m_list->currentItem() && m_list->currentItem()->isSelected()) {
            m_points.removeAt(row);
            showPoints();
        }
        // Delete is consumed even when nothing was removed, so the list itself never handles it.
        // Other events pass on to the base filter.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void QuestionForm::clear()
{
    m_key->clear();
    m_points.clear();
    showPoints();
    // setCurrentIndex does not emit activated, so typeChosen does not run here and the count keeps
    // its value and enabled state.
    if (m_type->count() > 0)
        m_type->setCurrentIndex(0);
}

void QuestionForm::unlock()
{
    m_count->setEnabled(true);
    m_key->setEnabled(true);
}

void QuestionForm::relock()
{
    const int index = m_type->currentIndex();
    // The lock is applied again only when the box's text still equals the name at its index. In
    // the editable editor box, a typed name that differs leaves the boxes enabled.
    if (index >= 0 && index < m_types.size() && m_type->currentText() == m_types.at(index).name)
        showType(m_types.at(index).id, true);
}

Result<QuestionDraft> QuestionForm::draft() const
{
    QuestionDraft draft;
    draft.optionCount = m_count->value();
    draft.key = normalisedKey(m_key->text());
    draft.examPoints = m_points.keys();
    const QString name = m_type->currentText().trimmed();
    // An empty name is not an error here: the draft goes out with typeId 0, and the save check
    // reports the missing type.
    if (name.isEmpty()) {
        draft.typeId = 0; // the check asks for a type
        return draft;
    }
    const auto type = m_authoring.typeNamed(name);
    // An unknown name fails the whole draft with typeNamed's status.
    if (!type)
        return type.status();
    draft.typeId = type->id;
    return draft;
}

} // namespace vorlane::ui
