#pragma once
// Lays a window out so that none places its controls by hand: blocks of rows (label | field | unit),
// group boxes holding such rows, and rows of buttons. Qt's layouts give every label the width its text
// needs, so the window grows with the longer language instead of cutting texts.
#include "foundation/qt/LanguageForm.h"

#include <QSize>
#include <initializer_list>

class QGridLayout;
class QVBoxLayout;
class TNumberDisplay;
class TNumberField;

// Rows of three columns; the label column takes the spare width.
class TFormRows
{
public:
    explicit TFormRows(QGridLayout* grid);

    TFormRows& Row(const TNumberField& field);
    TFormRows& Row(const TNumberDisplay& display);
    // Any of the three may be null.
    TFormRows& Row(QWidget* label, QWidget* field, QWidget* unit = nullptr);
    // One control across the three columns.
    TFormRows& Wide(QWidget* control);

    QGridLayout* Grid() const { return m_grid; }

private:
    QGridLayout* m_grid;
    int m_row = 0;
};

class TFormLayout
{
public:
    // Lays the window out from top to bottom.
    explicit TFormLayout(TLanguageForm* window);

    // Rows straight on the window.
    TFormRows Rows();
    // A group box named objectName with rows inside; its title follows the text when one is given.
    TFormRows Group(const char* objectName, TFormText title = {});
    // A row of buttons or other controls; a null entry is a stretch, so {cancel, nullptr, ok} puts the
    // two at both ends and {nullptr, ok, nullptr} centres one.
    void Buttons(std::initializer_list<QWidget*> controls);
    // Any other control, across the window.
    void Add(QWidget* control);
    // For a window whose description fixes its size: that size, whatever its texts need.
    void KeepSize(QSize size);

    QVBoxLayout* Layout() const { return m_layout; }

private:
    TLanguageForm& m_window;
    QVBoxLayout* m_layout;
};
