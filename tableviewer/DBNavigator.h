#pragma once
// The record navigator: first, prior, next, last, insert, delete, edit, post, cancel and refresh on the
// data source's dataset, each button enabled only where its operation can run.
#include <QToolBar>

#include <array>
#include <functional>

class QAction;
class TDataSource;

class TDBNavigator : public QToolBar
{
    Q_OBJECT
public:
    enum class TButton : int
    {
        First = 0,
        Prior = 1,
        Next = 2,
        Last = 3,
        Insert = 4,
        Delete = 5,
        Edit = 6,
        Post = 7,
        Cancel = 8,
        Refresh = 9
    };
    static constexpr int kButtonCount = 10;

    explicit TDBNavigator(QWidget* parent = nullptr);

    void SetDataSource(TDataSource* source);
    // Runs before each button's operation (the grid hands over the text of an open cell editor).
    void SetBeforeAction(std::function<void()> beforeAction) { m_beforeAction = std::move(beforeAction); }
    // A button's action; its objectName is the button's name ("nbFirst" ... "nbRefresh").
    QAction* Button(TButton button) const { return m_buttons[static_cast<std::size_t>(button)]; }
    void Click(TButton button);

private:
    void UpdateButtons();

    TDataSource* m_source = nullptr;
    std::function<void()> m_beforeAction;
    std::array<QAction*, kButtonCount> m_buttons{};
};
