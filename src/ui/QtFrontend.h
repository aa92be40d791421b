#pragma once
// The Qt side of the Frontend seam: message boxes, input box, file dialogs, popups, waits, and the
// controls of the current main window found by their object names.

#include <QPointer>
#include <chrono>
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
    // The clock that times the pauses. It must never step backwards (a wall clock set back
    // would stall a pause for as long); tests put a clock of their own in its place.
    using PauseClock = std::function<std::chrono::steady_clock::time_point()>;
    void SetPauseClock(PauseClock clock) { clock_ = std::move(clock); }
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

    void SetCaption(const std::string& text) override;
    void SetLabelText(const std::string& control, const std::string& text) override;
    void SetLabelColor(const std::string& control, int16_t paletteCode) override;
    int16_t LabelColor(const std::string& control) override;
    void SetControlVisible(const std::string& control, bool visible) override;
    void SetMenuVisible(const std::string& menu, bool visible) override;
    void SetMenuChecked(const std::string& menu, bool checked) override;
    void SetMenuCaption(const std::string& menu, const std::string& caption) override;

    int16_t PopupNodeMenu() override;
    void PopupPrompt(const std::string& text) override;

    std::string OpenFileDialog(const FileDialogSettings& settings) override;
    std::string SaveFileDialog(const FileDialogSettings& settings) override;

    void WaitSeconds(int16_t seconds) override;
    void WaitSecondsWorking(int16_t seconds,
                            const std::function<void(const std::atomic<bool>&)>& work,
                            const std::function<bool()>& stillWanted) override;
    void ProcessEvents() override;
    void SetBusyCursor(bool busy) override;

    void PlaySound(const std::string& file) override;

    void RunNewGameDialog() override;
    void ShowHallOfFame() override;

    void EndProgram() override;

  private:
    QWidget* DialogParent() const;
    std::string RunFileDialog(const FileDialogSettings& settings, bool save);

    ProgramState& state_;
    QPointer<MainWindow> main_;
    std::function<void()> endProgram_;
    PauseClock clock_ = [] { return std::chrono::steady_clock::now(); };
};

} // namespace mesk
