#pragma once
// A front end with no window: no pauses, no sound, no questions (every question answers No).
// It keeps the last message so that a failed web load can be told on standard error, and its
// new-game dialog starts the game the command line describes.

#include <string>

#include "model/Frontend.h"
#include "model/ProgramState.h"

namespace mesk::replay {

class ConsoleFrontend : public Frontend {
  public:
    ConsoleFrontend(ProgramState& state, GameSetup setup, std::string webPath);

    std::string LastMessage;

    void Message(const std::string& text, const std::string&, MsgIcon) override {
        LastMessage = text;
    }
    bool Ask(const std::string&, const std::string&, MsgIcon, bool) override { return false; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    void Beep() override {}
    void ClearMap() override {}
    void RedrawWeb() override {}
    void DrawNode(int16_t) override {}
    void SetCaption(const std::string&) override {}
    void SetLabelText(const std::string&, const std::string&) override {}
    void SetLabelColor(const std::string&, int16_t) override {}
    int16_t LabelColor(const std::string&) override { return 0; }
    void SetControlVisible(const std::string&, bool) override {}
    void SetMenuVisible(const std::string&, bool) override {}
    void SetMenuChecked(const std::string&, bool) override {}
    void SetMenuCaption(const std::string&, const std::string&) override {}
    int16_t PopupNodeMenu() override { return 0; }
    void PopupPrompt(const std::string&) override {}
    std::string OpenFileDialog(const FileDialogSettings&) override { return ""; }
    std::string SaveFileDialog(const FileDialogSettings&) override { return ""; }
    void WaitSeconds(int16_t) override {}
    void ProcessEvents() override {}
    void SetBusyCursor(bool) override {}
    void PlaySound(const std::string&) override {}
    void RunNewGameDialog() override;
    void ShowHallOfFame() override {}
    // The replay never writes files.
    bool WriteFileAtomically(const std::string&, const std::string&) override { return false; }
    void EndProgram() override {}

  private:
    ProgramState& state_;
    GameSetup setup_;
    std::string webPath_;
};

} // namespace mesk::replay
