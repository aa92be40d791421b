#include "ui/TitleWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include "ui/HighDensityPicture.h"
#include "ui/Layout.h"
#include "ui/WindowPlacement.h"

namespace mesk {
namespace {

QLabel* YellowLabel(QWidget* parent, const char* name, const char* caption, QRect geometry,
                    const QFont& font) {
    auto* label = new QLabel(TitleWindow::tr(caption), parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label->setPalette(pal);
    return label;
}

// Command buttons with their picture above the caption.
QToolButton* TitleButton(QWidget* parent, const char* name, const char* caption, int left,
                         const QString& iconFile) {
    auto* button = new QToolButton(parent);
    button->setText(TitleWindow::tr(caption));
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(TwipsRect(left, 4500, 1275, 1035));
    if (!iconFile.isEmpty()) {
        QPixmap picture(iconFile);
        if (!picture.isNull()) {
            button->setIcon(QIcon(picture));
            button->setIconSize(QSize(32, 32));
        }
    }
    return button;
}

} // namespace

TitleWindow::TitleWindow(ProgramState& state, Frontend& fe, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      farewellSound_(state, fe) {
    setObjectName("frmMeskTitle");
    setWindowTitle(tr("Mesk"));
    setFixedSize(Twips(8865), Twips(6150));
    setFont(LayoutFont("MS Sans Serif", 8.25, true));
    FillBackground(this, QColor(0, 0, 255));
    setProperty(HelpTopicProperty, 300);
    const QString folder = QString::fromStdString(state.Paths.ProgramFolder);

    // Back to front: picture, labels, then the buttons above everything.
    auto* picture = new QLabel(this);
    picture->setObjectName("imgSpider");
    picture->move(Twips(-300), 0);
    // On a high-density screen the picture drawn for it (TITLE@2x.BMP), as sharp as the map.
    const QPixmap title = LoadPictureForRatio(folder + "/TITLE.BMP", devicePixelRatioF());
    if (!title.isNull()) { // a missing or unreadable picture leaves the blue background
        picture->resize(title.deviceIndependentSize().toSize());
        picture->setPixmap(title);
    }

    YellowLabel(this, "Label1", QT_TR_NOOP("Tolvane Software"), TwipsRect(0, 360, 8895, 1095),
                LayoutFont("MS Sans Serif", 48, true));
    YellowLabel(this, "Label2", QT_TR_NOOP("presents"), TwipsRect(-120, 1560, 8955, 555),
                LayoutFont("MS Sans Serif", 24, true));
    YellowLabel(this, "Label3", "M e s k", TwipsRect(0, 2700, 8895, 855),
                LayoutFont("Arial", 42, true));
    QLabel* version =
        YellowLabel(this, "lblVersion", "v 0.0", TwipsRect(5460, 3900, 1275, 255), font());
    thankYou_ =
        YellowLabel(this, "lblThankYou", QT_TR_NOOP("Thank you for playing Mesk !"),
                    TwipsRect(-420, 5580, 9255, 615), LayoutFont("MS Sans Serif", 24, true));
    thankYou_->hide();

    QToolButton* play =
        TitleButton(this, "cmdMain", QT_TR_NOOP("Play"), 2100, folder + "/MESK_ICON.BMP");
    QToolButton* builder =
        TitleButton(this, "cmdBuilder", QT_TR_NOOP("Builder"), 3780, folder + "/SPINNER_ICON.BMP");
    QToolButton* exit = TitleButton(this, "cmdExit", QT_TR_NOOP("Exit"), 5460, QString());
    exit->setFont(LayoutFont("MS Sans Serif", 13.5, true));
    setTabOrder(play, builder);
    setTabOrder(builder, exit);

    // The loading steps.
    builder->setText(tr("Spinner"));
    version->setText(QString("v ") + ProgramVersion);
    setWindowIcon(QIcon(folder + "/MESK_ICON.BMP"));
    CenterWindow(*this);

    // The farewell keeps the buttons live; a window opened then would be closed under the player
    // by the end of the program, without its closing steps.
    connect(play, &QToolButton::clicked, this, [this] {
        if (!leaving_) {
            emit PlayPressed();
        }
    });
    connect(builder, &QToolButton::clicked, this, [this] {
        if (!leaving_) {
            emit SpinnerPressed();
        }
    });
    connect(exit, &QToolButton::clicked, this, [this] { Exit(); });
    play->setFocus();
}

void TitleWindow::keyPressEvent(QKeyEvent* event) {
    // Tool buttons answer Space only; Enter presses the focused button as on any command button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QToolButton*>(focusWidget())) {
            button->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    // Closed by the desktop (a key or the task bar) rather than through Exit: the program is left
    // the one way it is ever left, with its farewell, instead of vanishing mid-step.
    event->ignore();
    if (!leaving_) {
        Exit();
    }
}

void TitleWindow::Exit() {
    // The buttons stay live during the farewell: Exit pressed again leaves the one farewell under
    // way to end the program, rather than start a second one.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    thankYou_->show();
    QTimer::singleShot(
        std::chrono::milliseconds(FarewellSeconds * second_), Qt::PreciseTimer, this, [this] {
            if (!farewellSound_.Play(state_.Sound.Exit, [this] { emit ExitFinished(); })) {
                emit ExitFinished();
            }
        });
}

} // namespace mesk
