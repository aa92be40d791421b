/*
 * Gives the direct radio buttons of a frame arrow-key movement and a single Tab stop. Attach
 * creates a filter owned by the frame, so the filter lives exactly as long as the frame. The
 * filter watches the frame, to adopt buttons created later, and watches each adopted button, to
 * catch arrow keys. Arrow keys move the focus and the check together. UpdateTabStops runs again on
 * every toggle, so only the checked option, or the first one when none is checked, takes Tab
 * focus.
 */
#include "ui/OptionGroupKeys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QList>
#include <QRadioButton>

namespace mesk {
namespace {

QList<QRadioButton*> OptionsOf(QWidget* frame) {
    // Only direct children count, so options in a nested frame stay out of the group; a null frame
    // gives an empty list.
    return frame ? frame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)
                 : QList<QRadioButton*>{};
}

bool Reachable(const QRadioButton* option) {
    return option->isEnabled() && !option->isHidden();
}

} // namespace

OptionGroupKeys* OptionGroupKeys::Attach(QWidget* frame) {
    return new OptionGroupKeys(frame);
}

OptionGroupKeys::OptionGroupKeys(QWidget* frame) : QObject(frame), frame_(frame) {
    frame->installEventFilter(this);
    for (QRadioButton* option : OptionsOf(frame)) {
        Adopt(option);
    }
    UpdateTabStops();
}

void OptionGroupKeys::Adopt(QRadioButton* option) {
    // The mark stops a button that is seen both at attach time and again on ChildPolished from
    // being filtered and connected twice.
    if (option->property("optionGroupKeys").toBool()) {
        return;
    }
    option->setProperty("optionGroupKeys", true);
    option->installEventFilter(this);
    connect(option, &QRadioButton::toggled, this, [this] { UpdateTabStops(); });
}

void OptionGroupKeys::UpdateTabStops() {
    const QList<QRadioButton*> options = OptionsOf(frame_);
    bool anyChecked = false;
    for (const QRadioButton* option : options) {
        anyChecked = anyChecked || option->isChecked();
    }
    for (int i = 0; i < options.size(); ++i) {
        // With nothing checked the group is entered at its first option.
        const bool stop = anyChecked ? options[i]->isChecked() : i == 0;
        options[i]->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionGroupKeys::Step(QRadioButton* from, int direction) {
    const QList<QRadioButton*> options = OptionsOf(frame_);
    const auto count = options.size();
    const auto at = options.indexOf(from);
    if (at < 0) {
        return;
    }
    // Wraps around both ends: with 4 options, at 0 and direction -1, n = 1 gives ((0 - 1) % 4 + 4)
    // % 4 = 3. Since n < count, the walk never comes back to the starting option, and if none is
    // reachable nothing moves.
    for (qsizetype n = 1; n < count; ++n) {
        QRadioButton* next = options[((at + direction * n) % count + count) % count];
        if (Reachable(next)) {
            next->setFocus(Qt::OtherFocusReason);
            // A click, as the mouse would make: the choice moves with the focus.
            next->click();
            return;
        }
    }
}

bool OptionGroupKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_) {
        // An option made after the group was attached joins it once it is ready to be shown.
        if (event->type() == QEvent::ChildPolished) {
            if (auto* option =
                    qobject_cast<QRadioButton*>(static_cast<QChildEvent*>(event)->child())) {
                Adopt(option);
                UpdateTabStops();
            }
        }
        return false;
    }
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys with a modifier pass on untouched, so shortcuts still work; plain arrows are always
    // consumed, even when Step finds nowhere to go.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        Step(option, -1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Step(option, +1);
        return true;
    default:
        return false;
    }
}

} // namespace mesk
