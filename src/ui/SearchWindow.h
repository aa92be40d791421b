#pragma once
// frmSearch: a long search of the rules, run on a thread of its own and watched in a small modal
// window: a line on what it works out, a progress bar, and Cancel. At the end the window tells
// the outcome and Ok takes Cancel's place. Cancel, Escape and closing the window's owner stop the
// search; it looks at its stop flag often, so the window never waits long for it.

#include <QDialog>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mesk {

class SearchWindow : public QDialog {
    Q_OBJECT
  public:
    // The search: it stops soon once stop is set, and keeps progress from 0 up to Run's total.
    using Work = std::function<void(const std::atomic<bool>& stop, std::atomic<int64_t>& progress)>;

    // doing: what the search works out, shown while it runs; helpTopic: F1's topic.
    SearchWindow(const QString& title, const QString& doing, int helpTopic,
                 QWidget* parent = nullptr);
    ~SearchWindow() override;
    SearchWindow(const SearchWindow&) = delete;
    SearchWindow& operator=(const SearchWindow&) = delete;

    // Shows the window modally while work runs beside the event loop. Once work is done, outcome
    // runs here on the interface thread and its text stays on show until Ok, Enter or Escape.
    // True when the search was done; false when it was cancelled or the window was closed first,
    // and then outcome never ran.
    bool Run(int64_t total, Work work, std::function<QString()> outcome);

    // The outcome in place of the progress, with Ok to close.
    void ShowOutcome(const QString& text);

    // Cancel, Escape and a close from outside: a search under way is stopped first.
    void reject() override;

  private:
    void Poll();
    void StopWork();

    QLabel* lblStatus_ = nullptr;
    QProgressBar* prgSearch_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QTimer poll_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::atomic<int64_t> progress_{0};
    int64_t total_ = 1;
    bool finished_ = false;
    std::function<QString()> outcome_;
};

} // namespace mesk
