#include "ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "services/Windows1252.h"
#include "ui/WindowPlacement.h"

namespace mesk {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmHelp");
    setWindowTitle(tr("MESK Help"));
    // Closing the help never counts as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName(tr("Help text"));
    browser_->setObjectName("txtHelp");
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

HelpWindow& HelpWindow::Shared() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
    }
    return *window;
}

void HelpWindow::ShowTextFile(const QString& path) {
    topic_ = 0;
    setWindowTitle(tr("MESK - %1").arg(QFileInfo(path).fileName()));
    QFile file(path);
    // The help texts are a few pages; a file far larger than that is not one of them.
    constexpr qint64 Limit = 4 * 1024 * 1024;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        browser_->setPlainText(
            tr("The file %1 could not be opened.").arg(QDir::toNativeSeparators(path)));
    } else {
        // The texts in other languages are UTF-8; the English ones may be old Windows text.
        const QByteArray bytes = file.read(Limit);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        browser_->setPlainText(utf8.hasError()
                                   ? QString::fromStdString(Windows1252ToUtf8(
                                         std::string(bytes.constData(), size_t(bytes.size()))))
                                   : text);
    }
    browser_->moveCursor(QTextCursor::Start);
    ShowAboveModalWindows();
    raise();
    activateWindow();
}

void HelpWindow::ShowTopic(const QString& helpFile, int topic) {
    setWindowTitle(tr("MESK Help"));
    topic_ = topic;
    const QFileInfo file(helpFile);
    if (!file.isFile() || !file.isReadable()) {
        // The viewer says so itself, as a help viewer would, rather than failing silently.
        browser_->setHtml(tr("<p>The help file <b>%1</b> could not be opened.</p>")
                              .arg(helpFile.toHtmlEscaped()));
    } else {
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        if (topic > 0) {
            url.setFragment(AnchorName(topic));
        }
        // The .hlp suffix says nothing to Qt: the file is HTML. Another topic of the file shown
        // goes through setSource too, which only scrolls there, so that the browser's own idea
        // of where it is (its source, Back and Forward) stays true.
        const bool sameFile =
            browser_->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
        if (!sameFile || (topic > 0 && browser_->source() != url)) {
            browser_->setSource(url, QTextDocument::HtmlResource);
        } else if (topic > 0) {
            browser_->scrollToAnchor(AnchorName(topic));
        } else {
            browser_->moveCursor(QTextCursor::Start);
            browser_->ensureCursorVisible();
        }
    }
    ShowAboveModalWindows();
    raise();
    activateWindow();
    if (topic > 0 && file.isFile()) {
        // The first layout of a freshly shown window moves the text: scroll once it has settled.
        QPointer<QTextBrowser> browser = browser_;
        const QString anchor = AnchorName(topic);
        QTimer::singleShot(0, browser_, [browser, anchor] {
            if (browser) {
                browser->scrollToAnchor(anchor);
            }
        });
    }
}

void HelpWindow::ShowAboveModalWindows() {
    // A window opened while a modal one (a dialog, a message box) is up would be blocked by it:
    // nobody could scroll, click or close the help until that window ended. Modal itself, the help
    // is the one that takes input until it is closed; opened from a plain window it blocks nothing.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != this) {
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (windowModality() != wanted) {
            hide(); // modality takes effect at the next show
            setWindowModality(wanted);
        }
    }
    if (!isVisible()) {
        // However large it was left, it opens whole on the screen it is shown on.
        FitOnScreen(*this);
    }
    show();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace mesk
