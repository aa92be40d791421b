#pragma once
// The Qt side of the Frontend seam: message boxes, input box, file dialogs, popups, the panel,
// and the controls of the current main window found by their object names.

#include <QPointer>
#include <functional>

#include "model/Frontend.h"
#include "model/ProgramState.h"

class QWidget;

namespace mesk {

class MainWindow;

class QtFrontend : public Frontend {
  public:
    explicit QtFrontend(ProgramState& state) : state_(state) {}

    // The main window whose map, labels and menus the rules address (null while none is open).
    void SetMainWindow(MainWindow* window) { main_ = window; }
    // Called to end the program; the application decides how.
    void SetEndProgramHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }

    void Message(const std::string& text, const std::string& title, MsgIcon icon) override;
    bool Ask(const std::string& text, const std::string& title, MsgIcon icon,
             bool defaultNo) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& preset) override;
    void Beep() override;

    void ClearMap() override;
    void RedrawWeb() override;
    void DrawNode(int16_t node) override;
    void ShowHint(int16_t node) override;
    void ShowLastClaims(int16_t player1Node, int16_t player2Node) override;

    void ShowCounts(const BoardCounts& counts, int16_t nodeCount) override;
    void ShowPlayers(const std::string& difficulty, const std::string& player1,
                     const std::string& player2) override;
    void ShowPlayerName(int16_t player, bool lit) override;

    void SetCaption(const std::string& text) override;
    void SetLabelText(const std::string& control, const std::string& text) override;
    void SetControlVisible(const std::string& control, bool visible) override;
    void SetMenuVisible(const std::string& menu, bool visible) override;
    void SetMenuChecked(const std::string& menu, bool checked) override;
    void SetMenuCaption(const std::string& menu, const std::string& caption) override;

    int16_t PopupNodeMenu() override;
    void PopupPrompt(const std::string& text) override;

    std::string OpenFileDialog(const FileDialogSettings& settings) override;
    std::string SaveFileDialog(const FileDialogSettings& settings) override;

    void SetBusyCursor(bool busy) override;

    void RunNewGameDialog() override;
    void ShowHallOfFame() override;

    void EndProgram() override;

  private:
    QWidget* DialogParent() const;
    std::string RunFileDialog(const FileDialogSettings& settings, bool save);

    ProgramState& state_;
    QPointer<MainWindow> main_;
    std::function<void()> endProgram_;
};

} // namespace mesk
