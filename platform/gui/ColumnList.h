#pragma once
// A list of rows in several columns under a heading row, placed in a Window
// like the other developer-window controls (ConsoleControls.h). One row may
// be selected (or none); chosen columns are edited in place, and an edited
// cell tells its owner when it loses the focus, whether its text changed or
// not. Tests drive it through the user's entry points (chooseRow,
// typeInEditedCell, leaveEditedCell), offscreen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/ConsoleControls.h"

namespace plat {

class ColumnList : public Control {
public:
    enum class Align { Default, Left, Center, Right };

    ColumnList(Window& window, int left, int top, int width, int height);
    ~ColumnList() override;

    // The columns and their headings (the heading row shows them).
    void setColumns(const std::vector<std::string>& headings);
    int ColumnCount() const;
    std::string heading(int column) const;
    // Widths in pixels; the last column takes what is left of the list's width.
    void setColumnWidths(const std::vector<int>& pixels);
    int columnWidth(int column) const;
    void setColumnAlignment(int column, Align align);
    Align columnAlignment(int column) const;
    // Whether the cells of the column are edited in place.
    void setColumnEditable(int column, bool editable);
    bool columnEditable(int column) const;

    // Rows: cells beyond the columns are dropped, missing ones are empty.
    void AddRow(const std::vector<std::string>& cells);
    // Removes the row (the rows below move up); nothing outside the rows.
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    // "" outside the rows and columns.
    std::string Cell(int row, int column) const;
    void setCell(int row, int column, const std::string& text);

    // The selected row, -1 for none; setting -1 (or a row outside) selects none.
    int ListIndex() const;
    void setListIndex(int row);
    // The first visible row.
    void setScrollPosition(int row);
    int ScrollPosition() const;

    // Starts editing the cell in place (an editable column's cell only);
    // false when it cannot.
    bool editCell(int row, int column);
    // Whether a cell is being edited now, and which.
    bool isEditing() const;
    int editedRow() const;
    int editedColumn() const;

    // The selection changed (by the user or by code).
    std::function<void()> onChange;
    // An edited cell lost the focus: its new text is in the list already.
    std::function<void(int row, int column)> onCellLostFocus;

    // The user clicking a row (-1: clicking below the rows, selecting none).
    void chooseRow(int row);
    // The user typing into the edited cell, replacing its text.
    void typeInEditedCell(const std::string& text);
    // The edited cell losing the focus (the user clicking elsewhere).
    void leaveEditedCell();

private:
    struct ColumnImpl;
    std::unique_ptr<ColumnImpl> d_;
};

}  // namespace plat
