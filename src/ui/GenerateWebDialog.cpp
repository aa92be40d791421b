/*
 * Builds the Generate Web dialog and runs it from the program state. Run seeds the dialog with the
 * editor's last choice and saves the new one on Ok. It then hands the choice to
 * GenerateWebCommand, or first runs GenerateFairWeb in a SearchWindow when only a fair web will
 * do. FairOutcome turns the search result into the window's closing sentence. ShowShape keeps the
 * node range, the density's use and Ok in step with the chosen shape. It also applies the map
 * size.
 */
#include "ui/GenerateWebDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <iterator>

#include "ui/CoreTexts.h"
#include "ui/Layout.h"
#include "ui/SearchWindow.h"
#include "ui/WindowPlacement.h"
#include "web/WebCommands.h"

namespace mesk {
namespace {

// This is the background colour given to the dialog, its labels and the checkbox through
// FillBackground.
const QColor Face(192, 192, 192);
// F1 in the fair search's window: the Spinner menu, where Generate Web is told of.
constexpr int FairHelpTopic = 210;

// The dialog's own font is bold, so each control sets this regular font itself or it would inherit
// bold.
QFont RegularFont() {
    return LayoutFont("MS Sans Serif", 8.25, false);
}

// Vertical centring is always added to the given alignment. A control passed in takes the caption
// as its accessible name, with every colon removed from a copy, so "Nodes:" becomes "Nodes".
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  Qt::Alignment align, QWidget* control = nullptr) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(RegularFont());
    label->setAlignment(align | Qt::AlignVCenter);
    FillBackground(label, Face);
    if (control) {
        // What a screen reader calls the control: its caption without the colon.
        control->setAccessibleName(QString(caption).remove(':'));
    }
    return label;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, QRect geometry, int low, int high) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setGeometry(geometry);
    spin->setFont(RegularFont());
    spin->setRange(low, high);
    return spin;
}

} // namespace

// Controls must exist before any value is set. ShowShape runs before the node count is set, so the
// count lands inside the shape's range.
GenerateWebDialog::GenerateWebDialog(const WebChoice& start, int mapWidth, int mapHeight,
                                     QWidget* parent, bool fairOnly)
    // A title bar and nothing else: the two buttons are the ways out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mapWidth_(mapWidth), mapHeight_(mapHeight) {
    setObjectName("frmGenerateWeb");
    setWindowTitle(tr("Generate Web"));
    setModal(true);
    setFont(LayoutFont("MS Sans Serif", 8.25, true));
    FillBackground(this, Face);
    setFixedSize(Twips(4755), Twips(3120));
    BuildControls();

    const std::vector<WebShapeInfo>& shapes = WebShapes();
    // The index stays 0, the first shape, when the saved shape is not listed. If a shape is listed
    // twice, the last match wins.
    int index = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].Shape == start.Shape) {
            index = static_cast<int>(i);
        }
    }
    cmbShape_->setCurrentIndex(index);
    ShowShape(index);
    spnNodes_->setValue(start.Nodes);
    spnDensity_->setValue(start.Density);
    // The seed is unsigned but the spin box holds an int. Capping it at the spin box's maximum
    // first keeps the cast in range.
    spnSeed_->setValue(static_cast<int>(std::min<uint32_t>(start.Seed, MaxWebSeed)));
    chkFair_->setChecked(fairOnly);
    // This is connected only after the first index is set, so ShowShape does not run twice while
    // the dialog is built.
    connect(cmbShape_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowShape(i); });
    CenterWindow(*this);
}

void GenerateWebDialog::BuildControls() {
    const Qt::Alignment right = Qt::AlignRight;
    cmbShape_ = new QComboBox(this);
    MakeLabel(this, "lblShape", tr("Shape:"), TwipsRect(120, 180, 1575, 315), right, cmbShape_);
    cmbShape_->setObjectName("cmbShape");
    cmbShape_->setGeometry(TwipsRect(1800, 180, 1695, 315));
    cmbShape_->setFont(RegularFont());
    for (const WebShapeInfo& info : WebShapes()) {
        cmbShape_->addItem(CoreText(std::string(info.Name)));
    }

    // The 0 to 0 range is a placeholder that ShowShape replaces for the chosen shape.
    spnNodes_ = MakeSpin(this, "spnNodes", TwipsRect(1800, 660, 1095, 315), 0, 0);
    MakeLabel(this, "lblNodes", tr("Nodes:"), TwipsRect(120, 660, 1575, 315), right, spnNodes_);
    // This label names no control; ShowShape fills in its text.
    lblRange_ = MakeLabel(this, "lblRange", "", TwipsRect(3000, 660, 1635, 315), Qt::AlignLeft);

    spnDensity_ = MakeSpin(this, "spnDensity", TwipsRect(1800, 1140, 1095, 315), 0, MaxDensity);
    MakeLabel(this, "lblDensity", tr("Density of links:"), TwipsRect(120, 1140, 1575, 315), right,
              spnDensity_);
    // The suffix only changes what is shown; value() still returns the bare number.
    spnDensity_->setSuffix(" %");

    spnSeed_ = MakeSpin(this, "spnSeed", TwipsRect(1800, 1620, 1695, 315), 0, MaxWebSeed);
    MakeLabel(this, "lblSeed", tr("Seed:"), TwipsRect(120, 1620, 1575, 315), right, spnSeed_);

    // Its limit in the caption: beyond it most webs cannot be solved within the budget.
    chkFair_ = new QCheckBox(tr("Fair only (up to about %1 nodes)").arg(FairMostNodes), this);
    chkFair_->setObjectName("chkFair");
    chkFair_->setGeometry(TwipsRect(1800, 2040, 2835, 315));
    chkFair_->setFont(RegularFont());
    FillBackground(chkFair_, Face);

    cmdOk_ = new QPushButton(tr("Ok"), this);
    cmdOk_->setObjectName("cmdOk");
    cmdOk_->setGeometry(TwipsRect(1020, 2520, 1095, 435));
    cmdCancel_ = new QPushButton(tr("Cancel"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(TwipsRect(2640, 2520, 1095, 435));
    // Enter anywhere means Ok, Escape means Cancel, whichever control has the focus.
    cmdOk_->setAutoDefault(false);
    cmdCancel_->setAutoDefault(false);
    cmdOk_->setDefault(true);

    QWidget* order[] = {cmbShape_, spnNodes_, spnDensity_, spnSeed_, chkFair_, cmdOk_, cmdCancel_};
    // The widgets are chained pairwise: seven widgets give six calls, each linking one widget to
    // the next.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
    cmbShape_->setFocus();
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void GenerateWebDialog::ShowShape(int index) {
    // A current index of -1 (no selection) is read as the first shape.
    const WebShapeInfo& info = WebShapes()[static_cast<size_t>(std::max(index, 0))];
    const int most = MaxNodes(info.Shape, mapWidth_, mapHeight_);
    // Take MinNodes 4 with a map that allows 2: the range becomes 4 to 4, the spin box and Ok are
    // disabled, and the label reads "(too large for the map)".
    const bool fits = most >= info.MinNodes;
    // The count stays where it was when the new range holds it, else goes to the nearest end.
    spnNodes_->setRange(info.MinNodes, fits ? most : info.MinNodes);
    spnNodes_->setEnabled(fits);
    lblRange_->setText(fits ? tr("(%1 to %2)").arg(info.MinNodes).arg(most)
                            : tr("(too large for the map)"));
    // A disabled density still keeps its value, and Choice reads it all the same.
    spnDensity_->setEnabled(info.HasDensity);
    cmdOk_->setEnabled(fits);
}

WebChoice GenerateWebDialog::Choice() const {
    WebChoice choice;
    // The combo was filled in WebShapes order, so its index picks the same entry here.
    choice.Shape = WebShapes()[static_cast<size_t>(std::max(cmbShape_->currentIndex(), 0))].Shape;
    choice.Nodes = spnNodes_->value();
    choice.Density = spnDensity_->value();
    // The spin box's range starts at 0, so the cast back to unsigned never meets a negative value.
    choice.Seed = static_cast<uint32_t>(spnSeed_->value());
    return choice;
}

bool GenerateWebDialog::FairOnly() const {
    return chkFair_->isChecked();
}

// An error comes first. Next comes no fair web with every seed solved, where each one was too
// lopsided. Then no fair web with some seeds left unsolved. Last comes a found web, given as a
// range or an exact margin: Low -2 and High 1 read "between -2 and 1", while Low equal to High at
// -3 reads "blue wins by 3".
QString GenerateWebDialog::FairOutcome(const FairWeb& fair, uint32_t from) {
    if (!fair.Error.empty()) {
        return CoreText(fair.Error);
    }
    if (!fair.Found && fair.Unsettled == 0) {
        return tr("None of the %1 seeds from %2 on makes a fair web: each favours one side by "
                  "more than a point. Another shape, density or number of nodes may do.")
            .arg(fair.Tries)
            .arg(from);
    }
    if (!fair.Found) {
        return tr("No fair web among the %1 seeds from %2 on: %3 of them could not be solved "
                  "within the budget, as webs of more than about %4 nodes seldom can.")
            .arg(fair.Tries)
            .arg(from)
            .arg(fair.Unsettled)
            .arg(FairMostNodes);
    }
    if (fair.Low != fair.High) {
        return tr("Seed %1 makes a fair web: under best play red's total minus blue's lies "
                  "between %2 and %3.")
            .arg(fair.Seed)
            .arg(fair.Low)
            .arg(fair.High);
    }
    if (fair.Low > 0) {
        return tr("Seed %1 makes a fair web: red wins by %2 under best play.")
            .arg(fair.Seed)
            .arg(fair.Low);
    }
    if (fair.Low < 0) {
        return tr("Seed %1 makes a fair web: blue wins by %2 under best play.")
            .arg(fair.Seed)
            .arg(-fair.Low);
    }
    return tr("Seed %1 makes a fair web: a draw under best play.").arg(fair.Seed);
}

void GenerateWebDialog::Run(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent) {
    const std::vector<WebShapeInfo>& shapes = WebShapes();
    WebChoice last;
    // The saved index is clamped into the list, so an out-of-range value picks the first or last
    // shape.
    last.Shape = shapes[static_cast<size_t>(std::clamp(state.Editor.GenerateShape, 0,
                                                       static_cast<int>(shapes.size()) - 1))]
                     .Shape;
    last.Nodes = state.Editor.GenerateNodes;
    last.Density = state.Editor.GenerateDensity;
    last.Seed = state.Editor.GenerateSeed;
    GenerateWebDialog dialog(last, state.MapWidth, state.MapHeight, parent,
                             state.Editor.GenerateFair);
    // Cancel returns before anything is saved, so the editor's stored choice stays as it was.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    WebChoice choice = dialog.Choice();
    // The combo index is stored, not the shape value, because that is how the clamp above reads it
    // back.
    state.Editor.GenerateShape = dialog.cmbShape_->currentIndex();
    state.Editor.GenerateNodes = choice.Nodes;
    state.Editor.GenerateDensity = choice.Density;
    state.Editor.GenerateSeed = choice.Seed;
    state.Editor.GenerateFair = dialog.FairOnly();
    if (dialog.FairOnly()) {
        FairWeb fair;
        SearchWindow window(tr("Generate Web"),
                            tr("Looking for a fair web: seed after seed from %1, each web solved "
                               "exactly.")
                                .arg(choice.Seed),
                            FairHelpTopic, parent);
        const int width = state.MapWidth;
        const int height = state.MapHeight;
        // The work fills fair by reference; fair and from are locals that outlive window.Run,
        // where the outcome lambda reads them. The choice and map size are copied in.
        auto work = [&fair, choice, width, height](const std::atomic<bool>& stop,
                                                   std::atomic<int64_t>& progress) {
            fair = GenerateFairWeb(choice, width, height, &stop, &progress);
        };
        // The starting seed is kept apart because choice.Seed is replaced by the found seed below,
        // while the outcome text names where the search began.
        const uint32_t from = choice.Seed;
        // A cancelled search or one with no fair web ends here, but the choice saved above still
        // stands for the next opening.
        if (!window.Run(FairProgressEnd, work, [&] { return FairOutcome(fair, from); }) ||
            !fair.Found) {
            return;
        }
        // The next opening shows the seed that made the web.
        choice.Seed = fair.Seed;
        state.Editor.GenerateSeed = fair.Seed;
    }
    // On the fair path the choice carries the seed the search found; otherwise it carries the seed
    // typed in the dialog.
    GenerateWebCommand(state, fe, store, choice);
}

} // namespace mesk
