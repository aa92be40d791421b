#pragma once
// frmGenerateWeb: the Spinner's Generate Web dialog. It offers a shape, a node count within the
// shape's range on the map, a density of links, a seed and whether only a fair web will do, and
// hands the choice back; the web is made by the core (web/WebGenerator, game/FairWeb) once the
// dialog has closed with Ok.

#include <QDialog>

#include "game/FairWeb.h"
#include "model/FileStore.h"
#include "model/Frontend.h"
#include "model/ProgramState.h"
#include "web/WebGenerator.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace mesk {

class GenerateWebDialog : public QDialog {
    Q_OBJECT
  public:
    // start: the choice shown first (the last one of the run); the map's size sets each shape's
    // range of node counts.
    GenerateWebDialog(const WebChoice& start, int mapWidth, int mapHeight,
                      QWidget* parent = nullptr, bool fairOnly = false);

    WebChoice Choice() const;
    bool FairOnly() const;

    // The Spinner's Generate Web: the dialog with the run's last choice; on Ok the choice is
    // kept for the run and the web is made in place of the current one. Fair only first looks
    // for the seed in a search window, which names the seed it found (kept as the run's choice)
    // or says why there is none; Cancel there leaves the web as it was.
    static void Run(ProgramState& state, Frontend& fe, FileStore& store, QWidget* parent);

    // What the fair search came to, in one or two sentences; from: the seed it began at.
    static QString FairOutcome(const FairWeb& fair, uint32_t from);

  private:
    void BuildControls();
    // Sets the node count's range (and the density's use) for the shape at the index.
    void ShowShape(int index);

    int mapWidth_;
    int mapHeight_;
    QComboBox* cmbShape_ = nullptr;
    QSpinBox* spnNodes_ = nullptr;
    QLabel* lblRange_ = nullptr;
    QSpinBox* spnDensity_ = nullptr;
    QSpinBox* spnSeed_ = nullptr;
    QCheckBox* chkFair_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace mesk
