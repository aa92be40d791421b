#include "services/qt/DnsSd.h"

#include <QSysInfo>

namespace mesk {

namespace {

// A line of the browser's is short; one far longer is not the browser's and is dropped.
constexpr qsizetype MaxLine = 4096;

// Ends a tool of ours at once: a withdrawn announcement must not outlive the hosting, and a
// browser nobody reads any more has nothing left to say.
void End(QProcess*& process) {
    if (process == nullptr) {
        return;
    }
    QProcess* p = process;
    process = nullptr;
    p->disconnect();
    if (p->state() != QProcess::NotRunning) {
        // SIGTERM lets avahi-publish withdraw the service itself; the daemon drops it anyway
        // once the tool is gone.
        p->terminate();
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        QObject::connect(p, &QProcess::errorOccurred, p, &QObject::deleteLater);
    } else {
        p->deleteLater();
    }
}

// A QProcess still running when it is destroyed is killed and waited for: fine at the end.
void EndNow(QProcess*& process) {
    if (process != nullptr) {
        process->disconnect();
    }
    if (process != nullptr && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(500)) {
            process->kill();
            process->waitForFinished(500);
        }
    }
    delete process;
    process = nullptr;
}

} // namespace

QString GameInstanceName(const QString& player, const QString& computer) {
    QString name = computer.isEmpty() ? player : QStringLiteral("%1 on %2").arg(player, computer);
    while (name.toUtf8().size() > 63) {
        name.chop(1);
    }
    return name;
}

GamePublisher::GamePublisher(QObject* parent) : QObject(parent) {}

GamePublisher::~GamePublisher() {
    EndNow(process_);
}

void GamePublisher::Publish(const QString& player, quint16 port) {
    Withdraw();
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // What the tool says is of no use to the player: a missing daemon just means no list.
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->start(QStringLiteral("avahi-publish"),
                    {QStringLiteral("--service"),
                     GameInstanceName(player, QSysInfo::machineHostName()),
                     QString::fromLatin1(LocalGameType), QString::number(port),
                     QStringLiteral("%1=%2").arg(QString::fromLatin1(LocalGameNameKey), player)});
}

void GamePublisher::Withdraw() {
    End(process_);
}

bool GamePublisher::Publishing() const {
    return process_ != nullptr && process_->state() != QProcess::NotRunning;
}

GameBrowser::GameBrowser(QObject* parent) : QObject(parent) {}

GameBrowser::~GameBrowser() {
    EndNow(process_);
}

void GameBrowser::Start() {
    Stop();
    process_ = new QProcess(this);
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyReadStandardOutput, this, &GameBrowser::ReadLines);
    // The browser runs until it is stopped: any end of its own means there is nothing to ask.
    connect(process_, &QProcess::finished, this, [this] { emit Unavailable(); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            emit Unavailable();
        }
    });
    process_->start(QStringLiteral("avahi-browse"),
                    {QStringLiteral("--parsable"), QStringLiteral("--resolve"),
                     QString::fromLatin1(LocalGameType)});
}

void GameBrowser::Stop() {
    End(process_);
    partial_.clear();
}

void GameBrowser::ReadLines() {
    if (process_ == nullptr) {
        return;
    }
    partial_ += process_->readAllStandardOutput();
    const auto before = list_.Games();
    qsizetype end = 0;
    while ((end = partial_.indexOf('\n')) >= 0) {
        const QByteArray line = partial_.left(end);
        partial_.remove(0, end + 1);
        list_.Read(std::string_view(line.constData(), static_cast<size_t>(line.size())));
    }
    if (partial_.size() > MaxLine) {
        partial_.clear();
    }
    if (list_.Games() != before) {
        emit GamesChanged();
    }
}

} // namespace mesk
