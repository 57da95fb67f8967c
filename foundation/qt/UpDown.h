#pragma once
// The up-down buttons beside a whole-number edit field: they step the field's value by an increment within
// limits and write it into the field, while the field still takes any text the engineer types (a spin
// box would refuse letters, and the form's own check of a typed thickness would never be seen).
#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget
{
    Q_OBJECT
public:
    TUpDown(QLineEdit* associate, const char* objectName, QWidget* parent);

    void SetLimits(int minimum, int maximum);
    void SetIncrement(int increment) { m_increment = increment; }
    // Writes the position into the field, as the up-down of the window's design did.
    void SetPosition(int position);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Position() const { return m_position; }
    int Increment() const { return m_increment; }

    // Runs after a button changed the field (the field's own change handler).
    void OnStep(std::function<void()> handler) { m_onStep = std::move(handler); }
    // The refusal, naming the limits, of a step from a value the field holds outside them. Once it is set,
    // such a step leaves the field as it is and throws platform::StratovaError with the text; without it,
    // the step goes to the nearest limit.
    void RefuseOutOfRange(std::function<std::string()> refusal) { m_refusal = std::move(refusal); }
    // One step up (+1) or down (-1) from the field's value, as a click on a button.
    void Step(int direction);

private:
    QLineEdit* m_associate;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_increment = 1;
    std::function<void()> m_onStep;
    std::function<std::string()> m_refusal;
};
