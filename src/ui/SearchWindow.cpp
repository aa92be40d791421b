/*
 * Runs a search on a worker thread while the modal dialog's event loop stays live, and shows its
 * progress and outcome. A timer polls the atomics the thread shares with the window (progress and
 * done) every PollMs to move the bar; once the work has returned, the outcome callback runs on the
 * interface thread and Ok replaces Cancel. StopWork stops the timer, raises the stop flag and
 * joins the thread, and Run, Poll, reject and the destructor all go through it, so the thread
 * never outlives the members it writes.
 */
#include "ui/SearchWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Layout.h"
#include "ui/WindowPlacement.h"

namespace mesk {
namespace {

// Often enough for a bar that moves smoothly and an answer that shows at once.
constexpr int PollMs = 50;
// The bar counts thousandths of the total, so an int64 total far beyond int's range still maps
// onto the bar's int range.
constexpr int BarSteps = 1000;

} // namespace

SearchWindow::SearchWindow(const QString& title, const QString& doing, int helpTopic,
                           QWidget* parent)
    // A title bar and nothing else: the one button is the way out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmSearch");
    setWindowTitle(title);
    setModal(true);
    setProperty(HelpTopicProperty, helpTopic);
    setFont(LayoutFont("MS Sans Serif", 8.25, false));
    auto* layout = new QVBoxLayout(this);
    lblStatus_ = new QLabel(doing, this);
    lblStatus_->setObjectName("lblStatus");
    lblStatus_->setWordWrap(true);
    // Room for two sentences, so the window keeps its size when the outcome replaces the line.
    lblStatus_->setMinimumSize(Twips(5400), Twips(780));
    lblStatus_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus_);
    prgSearch_ = new QProgressBar(this);
    prgSearch_->setObjectName("prgSearch");
    prgSearch_->setRange(0, BarSteps);
    prgSearch_->setValue(0);
    prgSearch_->setAccessibleName(title);
    layout->addWidget(prgSearch_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdOk_ = new QPushButton(tr("Ok"), this);
    cmdOk_->setObjectName("cmdOk");
    // Hidden until ShowOutcome swaps it in for Cancel.
    cmdOk_->hide();
    for (QPushButton* button : {cmdCancel_, cmdOk_}) {
        button->setMinimumWidth(Twips(1095));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    // Enter presses the one button there is: Cancel while the search runs, Ok after.
    cmdCancel_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    // The window takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &SearchWindow::Poll);
}

SearchWindow::~SearchWindow() {
    StopWork();
}

bool SearchWindow::Run(int64_t total, Work work, std::function<QString()> outcome) {
    // A thread left from an earlier run is joined before the flags are reset, so it cannot set
    // done_ for this run.
    StopWork();
    // Keeps Poll's division away from zero: a total of 0 or less counts as 1.
    total_ = std::max<int64_t>(total, 1);
    outcome_ = std::move(outcome);
    finished_ = false;
    stop_ = false;
    done_ = false;
    progress_ = 0;
    worker_ = std::thread([this, work = std::move(work)] {
        work(stop_, progress_);
        done_ = true;
    });
    poll_.start();
    cmdCancel_->setFocus();
    CenterWindow(*this);
    exec();
    // Joins again once exec returns; after Ok the thread was already joined in Poll, so this
    // returns at once.
    StopWork();
    return finished_;
}

void SearchWindow::Poll() {
    if (!done_) {
        // With a total of 4000 and progress 1000, the bar shows 1000 * 1000 / 4000 = 250 steps, a
        // quarter; progress beyond the total stays at the full 1000.
        const int64_t step = std::clamp<int64_t>(progress_ * BarSteps / total_, 0, BarSteps);
        prgSearch_->setValue(static_cast<int>(step));
        return;
    }
    // The work has returned, so this join ends at once; finished_ is what makes Run return true.
    StopWork();
    finished_ = true;
    // With no outcome callback the status line is emptied.
    ShowOutcome(outcome_ ? outcome_() : QString());
}

void SearchWindow::ShowOutcome(const QString& text) {
    poll_.stop();
    prgSearch_->setValue(BarSteps);
    lblStatus_->setText(text);
    cmdCancel_->hide();
    cmdOk_->show();
    cmdOk_->setDefault(true);
    cmdOk_->setFocus();
}

void SearchWindow::reject() {
    StopWork();
    QDialog::reject();
}

void SearchWindow::StopWork() {
    poll_.stop();
    if (worker_.joinable()) {
        stop_ = true;
        worker_.join();
    }
}

} // namespace mesk
