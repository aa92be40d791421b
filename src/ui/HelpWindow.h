#pragma once
// Our help viewer: shows the help file (HTML with one anchor "topicN" per topic number) and
// scrolls to the topic F1 asked for; it also shows the plain-text help files when the desktop has
// no viewer for them. One window serves the whole run.

#include <QString>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace mesk {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The run's help window, created at the first need.
    static HelpWindow& Shared();

    // Shows helpFile at `topic` (its top when the topic is 0) and brings the window forward.
    void ShowTopic(const QString& helpFile, int topic);
    // Shows a plain text file, read-only, for when no text viewer of the desktop can be started.
    void ShowTextFile(const QString& path);
    int CurrentTopic() const { return topic_; }
    QTextBrowser* Browser() const { return browser_; }

    static QString AnchorName(int topic) { return QStringLiteral("topic%1").arg(topic); }

  protected:
    // Escape closes the help, as it closes any viewer window.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowAboveModalWindows();

    QTextBrowser* browser_ = nullptr;
    int topic_ = 0;
};

} // namespace mesk
