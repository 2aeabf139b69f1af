#pragma once

#include "forecaster/templates/change_group.h"

#include <QFont>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;

// What both template editors show alike: their fonts and captions, the fields that wear the colour of their state,
// and the rows of the change group.
namespace nuvra::forecaster {

/// The editors' sizes, in pixels: the default face is the small italic of the fields, the captions are a third
/// larger, in the same proportion as the forms' own 8.25 and 11.25 points.
inline constexpr int FieldPixels = 15;
inline constexpr int CaptionPixels = 20;
/// The height of a row of fields, so that rows stand apart while a column caption sits close above its field.
inline constexpr int FieldRowHeight = 36;

/// Times New Roman, or Liberation Serif where it is missing.
QFont editorFont(int pixelSize, bool italic, bool bold = false);

/// A row's caption, large and in the highlight colour.
QLabel* fieldCaption(const QString& text, const QString& name);
/// A caption over a column of fields, dark red.
QLabel* columnCaption(const QString& text, const QString& name);

/// A masked box as wide as its mask, in the colour of its state.
QLineEdit* maskedFieldFor(MaskedBox& box, const QString& name);
/// A tick box whose box is filled with its back colour, light yellow while it can be ticked and the button face while
/// it cannot; one without a colour keeps the style's.
QCheckBox* tickFor(Check& check, const QString& name);
/// A list in the colour of its state.
QComboBox* listFieldFor(Choice& choice, const QString& name);

/// Lays fields out in a grid, row by row: a large caption at the left of a row, small captions over the columns of the
/// row below them, each field at the left of its column. The captions are named as the elements of two arrays.
class FieldRows {
public:
    FieldRows(QGridLayout* grid, QString rowCaptions, QString columnCaptions, int row = 0);

    /// Starts a row with its caption in column 0.
    void caption(const QString& text);
    /// A row of small captions over the columns of the row that follows.
    void columnCaptions(std::initializer_list<std::pair<int, QString>> texts);
    void add(QWidget* field, int column, int span = 1);
    void add(QLayout* fields, int column, int span = 1);
    /// Goes on to the next row.
    void next() { ++m_row; }
    int row() const { return m_row; }

private:
    QGridLayout* m_grid;
    QString m_rowCaptions;
    QString m_columnCaptions;
    int m_row;
    int m_rowCaptionCount = 0;
    int m_columnCaptionCount = 0;
};

/// The rows of the change group into `grid`, which already stands in its window: captions in column 0, fields in 1
/// to 6 and each group's tick box in column 7, starting at row `row`. `period` is what the period row shows left of
/// its tick box; without one it shows the period box MaskEdBox(0). Returns the row after the last.
int addChangeGroup(QGridLayout* grid, int row, ChangeGroup& group, QLayout* period = nullptr);

} // namespace nuvra::forecaster
