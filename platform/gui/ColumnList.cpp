/*
 * Shows rows of text cells under column headings in a QTableWidget, with at most one row selected
 * and editing allowed column by column. The column settings live in two vectors beside the table;
 * cells take their alignment and flags from there when they are made, and changing a column
 * restyles the cells it already has. A table subclass remembers the cell under edit; the end of an
 * edit reaches onCellLostFocus, and a change of selection reaches onChange, through runHandler.
 */
#include "platform/gui/ColumnList.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

#include "platform/loop/EventLoop.h"

namespace plat {

namespace {

Qt::Alignment qtAlignment(ColumnList::Align a) {
    switch (a) {
        case ColumnList::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case ColumnList::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case ColumnList::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case ColumnList::Align::Default: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The table that knows which cell is edited and tells when its editor
// closes, however it closes (focus lost, Return, Escape, another cell made
// current): the view closes every editor through closeEditor.
class CellTable : public QTableWidget {
public:
    std::function<void(int, int)> editorClosed;
    // Follows its cell when rows come or go: with row 3 under edit, RemoveRow(1) leaves it at row
    // 2. It turns invalid when the cell's own row is removed.
    QPersistentModelIndex editing;

    QWidget* editor() const { return editing.isValid() ? indexWidget(editing) : nullptr; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        // The view also asks this for events that open no editor, so the cell is noted only when
        // an editor exists on it afterwards.
        const bool started = QTableWidget::edit(index, trigger, event);
        if (started && index.isValid() && indexWidget(index)) editing = index;
        return started;
    }
    void closeEditor(QWidget* editorWidget, QAbstractItemDelegate::EndEditHint hint) override {
        // Row and column are read first because the index is cleared next. Clearing must come
        // before the base call, which may open an editor on the next cell (Tab) and so set the
        // index again. Without a recorded cell the row is -1 and no handler is told.
        const int row = editing.isValid() ? editing.row() : -1;
        const int column = editing.isValid() ? editing.column() : -1;
        editing = QPersistentModelIndex();
        QTableWidget::closeEditor(editorWidget, hint);
        if (row >= 0 && editorClosed) {
            auto fn = editorClosed;  // the handler may let the list go
            runHandler([&] { fn(row, column); });
        }
    }
};

}  // namespace

struct ColumnList::ColumnImpl {
    CellTable* table = nullptr;
    std::vector<Align> align;
    std::vector<bool> editable;

    QTableWidgetItem* itemAt(int row, int column) const {
        if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount()) return nullptr;
        QTableWidgetItem* item = table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            table->setItem(row, column, item);
            style(item, column);
        }
        return item;
    }
    void style(QTableWidgetItem* item, int column) const {
        // The column may lie past both vectors: the constructor gives the table one column while
        // they stay empty until setColumns. Such a cell is left-aligned and read-only.
        const size_t c = size_t(column);
        item->setTextAlignment(qtAlignment(c < align.size() ? align[c] : Align::Default));
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (c < editable.size() && editable[c]) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
    }
    // itemAt styles only the cells it makes, hence the second pass over the whole column.
    void restyleColumn(int column) {
        for (int r = 0; r < table->rowCount(); ++r) itemAt(r, column);  // made when missing
        for (int r = 0; r < table->rowCount(); ++r) style(table->item(r, column), column);
    }
};

ColumnList::ColumnList(Window& window, int left, int top, int width, int height)
    : Control(window, new CellTable, left, top, width, height), d_(std::make_unique<ColumnImpl>()) {
    CellTable* t = static_cast<CellTable*>(nativeHandle());
    d_->table = t;
    t->setColumnCount(1);
    t->verticalHeader()->hide();
    t->horizontalHeader()->show();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The last column takes the width that is left, which is why setColumnWidths passes it over.
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setMinimumSectionSize(1);  // narrow columns keep their width
    t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSortingEnabled(false);
    t->setShowGrid(true);
    t->setDragEnabled(false);
    // The scroll bar then counts rows, which lets the scroll position methods use its value as a
    // row number.
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                       QAbstractItemView::EditKeyPressed);
    QObject::connect(t, &QTableWidget::itemSelectionChanged, t, [this] {
        if (!onChange) return;
        // Runs for selections made by code too, such as setListIndex. The copy keeps the function
        // alive should the handler replace onChange.
        auto fn = onChange;
        runHandler(fn);
    });
    t->editorClosed = [this](int row, int column) {
        if (onCellLostFocus) onCellLostFocus(row, column);
    };
}

ColumnList::~ColumnList() {
    // The callback captures this list, so it is cut before the members go; with a null handle the
    // table is not touched.
    if (nativeHandle()) d_->table->editorClosed = nullptr;
}

void ColumnList::setColumns(const std::vector<std::string>& headings) {
    // One column stays even without headings. The resizes below keep the settings of the columns
    // that remain and make new ones Default and read-only: going from 3 to 5 leaves 0 to 2 as they
    // were.
    const int n = std::max<int>(1, int(headings.size()));
    d_->table->setColumnCount(n);
    d_->align.resize(size_t(n), Align::Default);
    d_->editable.resize(size_t(n), false);
    QStringList labels;
    for (const auto& h : headings) labels << QString::fromStdString(h);
    d_->table->setHorizontalHeaderLabels(labels);
}

int ColumnList::ColumnCount() const { return d_->table->columnCount(); }

std::string ColumnList::heading(int column) const {
    QTableWidgetItem* h = d_->table->horizontalHeaderItem(column);
    return h ? h->text().toStdString() : std::string();
}

void ColumnList::setColumnWidths(const std::vector<int>& pixels) {
    const int n = d_->table->columnCount();
    // With three columns and widths 80, 120, 60 the loop sets columns 0 and 1 and leaves the 60
    // unused; negative widths become 0.
    for (int c = 0; c < n - 1 && c < int(pixels.size()); ++c) d_->table->setColumnWidth(c, std::max(0, pixels[size_t(c)]));
}

int ColumnList::columnWidth(int column) const { return d_->table->columnWidth(column); }

void ColumnList::setColumnAlignment(int column, Align align) {
    if (column < 0 || column >= ColumnCount()) return;
    d_->align[size_t(column)] = align;
    d_->restyleColumn(column);
}

ColumnList::Align ColumnList::columnAlignment(int column) const {
    return column >= 0 && column < ColumnCount() ? d_->align[size_t(column)] : Align::Default;
}

void ColumnList::setColumnEditable(int column, bool editable) {
    if (column < 0 || column >= ColumnCount()) return;
    d_->editable[size_t(column)] = editable;
    d_->restyleColumn(column);
}

bool ColumnList::columnEditable(int column) const {
    return column >= 0 && column < ColumnCount() && d_->editable[size_t(column)];
}

void ColumnList::AddRow(const std::vector<std::string>& cells) {
    const int row = d_->table->rowCount();
    d_->table->insertRow(row);
    for (int c = 0; c < d_->table->columnCount(); ++c) {
        // Every column gets a cell, so a short row ends in empty ones; texts past the last column
        // are dropped.
        QTableWidgetItem* item = d_->itemAt(row, c);
        if (size_t(c) < cells.size()) item->setText(QString::fromStdString(cells[size_t(c)]));
    }
}

void ColumnList::RemoveRow(int row) {
    if (row < 0 || row >= d_->table->rowCount()) return;
    d_->table->removeRow(row);
}

void ColumnList::DeleteAllRows() { d_->table->setRowCount(0); }

int ColumnList::ListCount() const { return d_->table->rowCount(); }

std::string ColumnList::Cell(int row, int column) const {
    if (row < 0 || row >= d_->table->rowCount()) return std::string();
    QTableWidgetItem* item = d_->table->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

void ColumnList::setCell(int row, int column, const std::string& text) {
    if (QTableWidgetItem* item = d_->itemAt(row, column)) item->setText(QString::fromStdString(text));
}

int ColumnList::ListIndex() const {
    // Reads the selection, not the current cell, so editCell does not change the answer.
    const QModelIndexList rows = d_->table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ColumnList::setListIndex(int row) {
    if (row < 0 || row >= d_->table->rowCount()) {
        d_->table->clearSelection();
        return;
    }
    d_->table->selectRow(row);
}

void ColumnList::setScrollPosition(int row) {
    QScrollBar* bar = d_->table->verticalScrollBar();
    // With 20 rows of which 8 fit, the bar ends at 12, so asking for row 15 gives 12. The inner
    // max keeps the upper bound from falling below 0, as std::clamp requires.
    bar->setValue(std::clamp(row, 0, std::max(0, bar->maximum())));
}

int ColumnList::ScrollPosition() const { return d_->table->verticalScrollBar()->value(); }

bool ColumnList::editCell(int row, int column) {
    QTableWidgetItem* item = d_->itemAt(row, column);
    if (!item || !columnEditable(column)) return false;
    // The edited cell becomes the current one (the selection stays), so that
    // moving elsewhere ends the edit as a click on the cell would.
    d_->table->selectionModel()->setCurrentIndex(d_->table->indexFromItem(item), QItemSelectionModel::NoUpdate);
    d_->table->editItem(item);
    return isEditing();
}

bool ColumnList::isEditing() const { return d_->table->editor() != nullptr; }
int ColumnList::editedRow() const { return isEditing() ? d_->table->editing.row() : -1; }
int ColumnList::editedColumn() const { return isEditing() ? d_->table->editing.column() : -1; }

void ColumnList::chooseRow(int row) {
    if (row < 0 || row >= d_->table->rowCount()) {
        d_->table->clearSelection();
        return;
    }
    // Making this cell current ends an edit open in another cell.
    d_->table->setCurrentCell(row, 0);
    d_->table->selectRow(row);
}

void ColumnList::typeInEditedCell(const std::string& text) {
    // Replaces the editor's text only; the cell takes it when the edit is committed. Without an
    // open line editor nothing happens.
    if (auto* line = qobject_cast<QLineEdit*>(d_->table->editor())) line->setText(QString::fromStdString(text));
}

void ColumnList::leaveEditedCell() {
    QWidget* editor = d_->table->editor();
    if (!editor) return;
    // What the item delegate does when its editor loses the focus.
    QAbstractItemDelegate* delegate = d_->table->itemDelegate();
    // Committing comes first because closing discards the editor; the second signal reaches
    // CellTable::closeEditor and so onCellLostFocus.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace plat
